/*
 * Builds the sound dialog's controls at twips places scaled by the widget's logical DPI and
 * exposes them through accessors for a controller to wire. buildControls must run before
 * placeDialogButtons, which reads the event list's top. fitTexts runs last, so it sees every
 * caption.
 */
#include "ui/forms/sndform.h"

#include "core/layout/twipsscale.h"
#include "core/sound/soundevent.h"
#include "ui/forms/selectallonfocus.h"
#include "ui/skin/textfit.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

SndForm::SndForm(const Skin &skin, const FrameOptions &options, QWidget *opener)
    : DialogFrame(DialogKind::Sound, skin, options, opener)
{
    setObjectName(QStringLiteral("SndForm"));
    buildControls();
    placeDialogButtons(m_events->y());
    fitTexts(this);
}

SndForm::~SndForm() = default;

void SndForm::buildControls()
{
    const auto scale = TwipsScale::fromDpi(logicalDpiX(), logicalDpiY());
    // Converts one twips rectangle into this widget's pixels and applies it to the control.
    const auto place = [&](QWidget *control, int left, int top, int width, int height) {
        control->setGeometry(scale.toPixels(QRect(left, top, width, height)));
    };
    QPalette captions = palette();
    captions.setColor(QPalette::WindowText, Qt::cyan);
    QFont bold = font();
    bold.setBold(true);

    // Only the event caption is bold; both captions use the cyan palette.
    auto *eventCaption = new QLabel(tr("Event:"), this);
    eventCaption->setObjectName(QStringLiteral("Label1_0"));
    eventCaption->setFont(bold);
    eventCaption->setPalette(captions);
    place(eventCaption, 600, 720, 3135, 240);

    m_events = new QListWidget(this);
    m_events->setObjectName(QStringLiteral("List1"));
    m_events->addItems(soundEventNames());
    m_events->setAccessibleName(tr("Event"));
    place(m_events, 600, 960, 3135, 1620);

    auto *fileCaption = new QLabel(tr("Sound File:"), this);
    fileCaption->setObjectName(QStringLiteral("Label1_1"));
    fileCaption->setPalette(captions);
    place(fileCaption, 600, 2805, 3135, 240);

    m_file = new QLineEdit(this);
    m_file->setObjectName(QStringLiteral("Text1"));
    m_file->setAccessibleName(tr("Sound File"));
    // The filter's parent is the edit, so it is deleted with the edit and no pointer to it is
    // kept.
    new SelectAllOnFocus(m_file);
    place(m_file, 600, 3045, 3135, 285);

    // Creates a push button with its object name and caption and places it; the ampersand in a
    // caption marks its shortcut letter.
    const auto button = [&](const QString &name, const QString &caption, QRect twips) {
        auto *pushButton = new QPushButton(caption, this);
        pushButton->setObjectName(name);
        place(pushButton, twips.x(), twips.y(), twips.width(), twips.height());
        return pushButton;
    };
    m_play = button(QStringLiteral("Command2_0"), tr("&Play"), {3960, 1900, 860, 300});
    m_stop = button(QStringLiteral("Command2_1"), tr("&Stop"), {3960, 2280, 860, 300});
    m_browse = button(QStringLiteral("Command3"), tr("&Browse ..."), {3960, 3040, 860, 300});
    m_autoAssign = button(QStringLiteral("Command4"), tr("&Auto assign ..."), {5880, 3045, 1335, 300});
}

void SndForm::showFile(const QString &path)
{
    m_file->setText(path);
    // end(false) moves the caret to the end without selecting, so a long path is scrolled to show
    // its end.
    m_file->end(false);
}
