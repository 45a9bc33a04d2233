#pragma once

#include "ui/motion/sidepanelmotion.h"
#include "ui/panels/optionspanel.h"
#include "ui/panels/textpanels.h"

#include <QObject>

class EventSounds;
class Form1;
class HideMode;
class Motion;
class NoteAreaTransitions;
class NoteAreaState;

// The three side panels behind bt_op, bt_help and bt_about: their clicks (nothing while busy; over
// hidden notes the hide animation is left first, and hide mode opens the panel once it has
// stopped), and the hide animation's return when a panel closes over hidden notes. OK and Cancel
// of the note area reach an open panel through options() and textPanels().
class SidePanels final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SidePanels)

public:
    // noteArea's busy flag keeps the buttons from acting; options is handed to the options panel.
    SidePanels(Form1 &form, Motion &motion, NoteAreaTransitions &transitions, const NoteAreaState &noteArea,
               EventSounds &sounds, HideMode &hideMode, OptionsPanel::Parts options);

    OptionsPanel &options() { return m_options; }
    TextPanels &textPanels() { return m_text; }

private:
    void panelButtonClicked(PanelMode mode);
    void openPanel(PanelMode mode);

    Form1 &m_form;
    Motion &m_mainMotion;
    const NoteAreaState &m_noteArea;
    EventSounds &m_sounds;
    HideMode &m_hideMode;
    SidePanelMotion m_motion;
    OptionsPanel m_options;
    TextPanels m_text;
};
