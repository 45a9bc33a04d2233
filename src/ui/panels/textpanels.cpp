/*
 * Puts the quick-help or about text into one shared read-only box over the note area. Opening
 * hands the panel motion two steps: one picks the mode's text, the other fills the box, moves it
 * to the start and shows it on top. Closing hides and empties the box.
 */
#include "ui/panels/textpanels.h"

#include "core/panels/paneltexts.h"
#include "ui/forms/aboutbox.h"
#include "ui/motion/sidepanelmotion.h"

#include <QPlainTextEdit>
#include <QScrollBar>

TextPanels::TextPanels(Form1 &form, SidePanelMotion &motion) : m_motion(motion), m_about1(buildAboutBox(form))
{
}

void TextPanels::openTextPanel(PanelMode mode)
{
    QString text;
    m_motion.openPanel(
        mode, {[&text, mode] { text = mode == PanelMode::QuickHelp ? quickHelpText() : aboutText(); },
               [this, &text] {
                   m_about1->setPlainText(text);
                   m_about1->moveCursor(QTextCursor::Start);
                   m_about1->verticalScrollBar()->setValue(0);
                   m_about1->raise();
                   m_about1->show();
               }});
}

void TextPanels::closeTextPanel(PanelMode mode)
{
    m_motion.closePanel(mode, [this] {
        m_about1->hide();
        m_about1->clear();
    });
}
