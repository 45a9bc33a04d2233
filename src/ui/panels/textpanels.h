#pragma once

#include "core/workflow/noteareastate.h"

#include <QtGlobal>

class Form1;
class QPlainTextEdit;
class SidePanelMotion;

// The quick-help and about panels: a read-only text in the box about1 over the note area, built
// anew at each opening, with OK alone to close it.
class TextPanels final
{
    Q_DISABLE_COPY_MOVE(TextPanels)

public:
    // The box about1 is built on the form.
    TextPanels(Form1 &form, SidePanelMotion &motion);

    void openHelpPanel() { openTextPanel(PanelMode::QuickHelp); }
    void openAboutPanel() { openTextPanel(PanelMode::About); }
    void closeHelpPanel() { closeTextPanel(PanelMode::QuickHelp); }
    void closeAboutPanel() { closeTextPanel(PanelMode::About); }

    QPlainTextEdit &textBox() const { return *m_about1; }

private:
    void openTextPanel(PanelMode mode);
    void closeTextPanel(PanelMode mode);

    SidePanelMotion &m_motion;
    QPlainTextEdit *m_about1;
};
