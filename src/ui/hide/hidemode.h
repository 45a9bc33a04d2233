#pragma once

#include "core/hide/hidemodedriver.h"
#include "ui/hide/animationplayer.h"
#include "ui/hide/titlescan.h"

#include <QObject>

#include <functional>

class Clock;
class EventSounds;
class Form1;
class HideCanvas;
class Motion;
class NoteStore;
class RandomSource;
class Skin;
struct Settings;

// Hide mode in the main window: the drawing area in place of hiddenImage, the animations, the driver
// with the window's side of its protocol, and the title's scan line. The program wires bt_hide,
// bt_view, the title word, the date timer and the keys to the public operations.
class HideMode final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HideMode)

public:
    struct Parts
    {
        Form1 &form;
        // The emblem and the still pictures the animations draw.
        const Skin &skin;
        // hide_ani: whether hiding runs an animation at all.
        const Settings &settings;
        // The keyword notes that choose and shape the animations.
        const NoteStore &store;
        EventSounds &sounds;
        Motion &motion;
        RandomSource &random;
        Clock &clock;
        // Opens the side panel that leaving the animation was for.
        std::function<void(PanelMode panel)> openPanel;
    };

    explicit HideMode(Parts parts);

    // F5 while the notes show; bt_hide's click.
    void HideNotes() { m_driver.HideNotes(); }
    // Esc, and F5 while hidden; bt_view's click.
    void ViewNotes() { m_driver.ViewNotes(); }
    // F6; a click on the title word.
    void RequestNewAnimation() { m_driver.RequestNewAnimation(); }
    // F7.
    void cycleToNextAnimation() { m_driver.cycleToNextAnimation(); }
    // F8: wipes what the running animation has drawn.
    void wipe();

    // The end of the main window's load: the scan line's first sweep, and hidden notes when the
    // settings ask for them.
    void startWithWindow(bool hideAtStart);

    HideModeDriver &driver() { return m_driver; }
    HideCanvas &canvas() { return *m_canvas; }
    TitleScan &titleScan() { return m_scan; }

Q_SIGNALS:
    // The notes were covered (bt_view shows) or shown again.
    void notesHiddenChanged(bool hidden);

private:
    HideModeHooks windowHooks();
    void startHidden();

    Parts m_parts;
    HideCanvas *m_canvas;
    AnimationPlayer m_player;
    HideModeDriver m_driver;
    TitleScan m_scan;
};
