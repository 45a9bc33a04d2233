#pragma once

#include "ui/motion/sidepanelmotion.h"
#include "ui/panels/optionspanel.h"
#include "ui/panels/textpanels.h"
#include "ui/workflow/noteworkflow.h"

#include <QObject>

class Program;

// The three side panels behind bt_op, bt_help and bt_about: their clicks (nothing while busy; over
// hidden notes the hide animation is left first, and hide mode opens the panel once it has
// stopped), what OK and Cancel mean while a panel is open, and the hide animation's return when a
// panel closes over hidden notes.
class SidePanels final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SidePanels)

public:
    explicit SidePanels(Program &program);

    // OK and Cancel of the note area act on an open panel through these.
    void addWorkflowHooks(NoteWorkflow::Hooks &hooks);

    OptionsPanel &options() { return m_options; }
    TextPanels &textPanels() { return m_text; }

private:
    void panelButtonClicked(PanelMode mode);
    void openPanel(PanelMode mode);

    Program &m_program;
    SidePanelMotion m_motion;
    OptionsPanel m_options;
    TextPanels m_text;
};
