#pragma once

#include "ui/motion/sidepanelmotion.h"
#include "ui/panels/optionspanel.h"
#include "ui/panels/textpanels.h"

#include <QObject>

#include <functional>

class EventSounds;
class Form1;
class HideMode;
class Motion;
class NoteAreaTransitions;
class NoteAreaState;

// The three side panels behind bt_op, bt_help and bt_about: their clicks, wired by the program
// (nothing while busy; over hidden notes the hide animation is left first, and hide mode opens the
// panel once it has stopped). OK and Cancel of the note area reach an open panel through options() and
// textPanels().
class SidePanels final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SidePanels)

public:
    struct Parts
    {
        Form1 &form;
        Motion &motion;
        NoteAreaTransitions &transitions;
        const NoteAreaState &noteArea; // its busy flag keeps the buttons from acting
        EventSounds &sounds;
        HideMode &hideMode;
        OptionsPanel::Parts options;
        std::function<void()> panelClosed; // runs once a panel has closed and the note area is back
    };

    explicit SidePanels(Parts parts);

    OptionsPanel &options() { return m_options; }
    TextPanels &textPanels() { return m_text; }
    // The click of the panel's button.
    void panelButtonClicked(PanelMode mode);
    // Opens the panel of mode over the note area (hide mode calls it once its animation stopped).
    void openPanel(PanelMode mode);

private:
    Form1 &m_form;
    Motion &m_mainMotion;
    const NoteAreaState &m_noteArea;
    EventSounds &m_sounds;
    HideMode &m_hideMode;
    SidePanelMotion m_motion;
    OptionsPanel m_options;
    TextPanels m_text;
};
