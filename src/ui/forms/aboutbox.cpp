/*
 * Builds the quick-help text box as a hidden child of the main form, read-only, wrapping at its
 * width and always showing a vertical scroll bar. It is coloured from the application palette's
 * button roles and handed to form.resetButtonsOnMouseMove.
 */
#include "ui/forms/aboutbox.h"

#include "ui/forms/form1.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPlainTextEdit>

QPlainTextEdit *buildAboutBox(Form1 &form)
{
    auto *box = new QPlainTextEdit(&form);
    box->setObjectName(QStringLiteral("about1"));
    box->setAccessibleName(QCoreApplication::translate("AboutBox", "Quick help"));
    box->setReadOnly(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    const QPalette system = QApplication::palette();
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, system.color(QPalette::Button));
    palette.setColor(QPalette::Text, system.color(QPalette::ButtonText));
    box->setPalette(palette);
    // The viewport would otherwise show the text-entry pointer over a box that cannot be typed in.
    box->viewport()->setCursor(Qt::ArrowCursor);
    box->hide();
    form.resetButtonsOnMouseMove(box);
    return box;
}
