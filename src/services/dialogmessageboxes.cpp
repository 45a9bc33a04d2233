#include "services/dialogmessageboxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>

namespace {

QMessageBox::Icon toQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton toQt(MessageAnswer answer)
{
    switch (answer) {
    case MessageAnswer::Ok:
        return QMessageBox::Ok;
    case MessageAnswer::Cancel:
        return QMessageBox::Cancel;
    case MessageAnswer::Yes:
        return QMessageBox::Yes;
    case MessageAnswer::No:
        return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

QMessageBox::StandardButtons toQt(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return QMessageBox::Ok;
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

MessageAnswer fromQt(int button, MessageButtons buttons)
{
    switch (button) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    default:
        // Closed without a button (Esc, window close): the box's escape answer.
        return buttons == MessageButtons::Ok      ? MessageAnswer::Ok
               : buttons == MessageButtons::YesNo ? MessageAnswer::No
                                                  : MessageAnswer::Cancel;
    }
}

} // namespace

// The window a box belongs to: the dialog open on top, whether or not the window system has given
// it the keyboard yet, else the active window. Right after a box closes no window is active until
// the window manager hands the keyboard back, and a box opened then (the next of two in a row)
// belongs to the window the last box stood over: a box of no window would leave the keyboard to the
// window manager when it closes.
QWidget *DialogMessageBoxes::ownerWindow() const
{
    if (QWidget *dialog = QApplication::activeModalWidget())
        return dialog;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    QWidget *last = m_lastOwner.data();
    return last && last->isVisible() ? last : nullptr;
}

MessageAnswer DialogMessageBoxes::ask(const MessageBoxRequest &request)
{
    const QPointer<QWidget> owner = ownerWindow();
    m_lastOwner = owner;
    QMessageBox box(toQt(request.icon), request.title, request.text, toQt(request.buttons), owner);
    box.setDefaultButton(toQt(request.defaultButton));
    // The buttons carry the program's own words, so that they speak its language.
    const std::pair<QMessageBox::StandardButton, QString> captions[] = {
        {QMessageBox::Ok, QCoreApplication::translate("MessageBoxes", "OK")},
        {QMessageBox::Cancel, QCoreApplication::translate("MessageBoxes", "Cancel")},
        {QMessageBox::Yes, QCoreApplication::translate("MessageBoxes", "&Yes")},
        {QMessageBox::No, QCoreApplication::translate("MessageBoxes", "&No")},
    };
    for (const auto &[standard, caption] : captions) {
        if (QAbstractButton *button = box.button(standard))
            button->setText(caption);
    }
    const int button = box.exec();
    // The keyboard goes back to the window the box stood over: with no window manager running,
    // nothing else would give it back, and the keys typed next would be lost.
    if (QWidget *const window = owner.data(); window && window->isVisible())
        window->activateWindow();
    return fromQt(button, request.buttons);
}
