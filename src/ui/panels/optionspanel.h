#pragma once

#include "core/fonts/pendingfonts.h"
#include "core/settings/optionchoices.h"
#include "ui/forms/optioncontrols.h"

#include <QObject>

#include <functional>

class DateStrip;
class Form1;
class MessageBoxes;
class MinimizeAndTray;
class SettingsFileWriter;
class SidePanelMotion;
class SoundTable;
struct Settings;

// The options panel: nine check boxes, the sound assignments, the three note fonts and the date
// format, all worked on as copies while the panel is open. OK applies and stores them at once;
// Cancel drops them, and the next opening loads them afresh.
class OptionsPanel final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OptionsPanel)

public:
    // The dialogs the panel opens, wired by whoever owns them. An unset hook leaves its button
    // without an effect.
    struct Hooks
    {
        // The font dialog for one target, editing that target's pending font.
        std::function<void(FontTarget target, PendingFonts &fonts)> openFontDialog;
        // "&reset all...": asks, and puts the factory font into every pending font.
        std::function<void(PendingFonts &fonts)> resetFonts;
        // "C&hange Sounds": the sound dialog, editing the sound table's working column.
        std::function<void(SoundTable &sounds)> openSoundDialog;
    };

    // What the options panel alone works on, besides the window and its motion.
    struct Parts
    {
        Settings &settings;
        SettingsFileWriter &settingsWriter;
        SoundTable &soundTable;
        MessageBoxes &messageBoxes;
        // Takes the chosen date format at once.
        DateStrip &dateStrip;
        // Adds or removes the tray icon as "Minimize to Tray" asks.
        MinimizeAndTray &tray;
        Hooks hooks;
    };

    OptionsPanel(Form1 &form, SidePanelMotion &panelMotion, Parts parts);

    void openOptionsPanel();
    // OK: the options take effect and are stored, then the panel closes.
    void applyOptions();
    // Closes the panel; what was not applied is dropped.
    void closeOptionsPanel();

    // The "Sound Effect" box as it is ticked now: OK plays its sound by it.
    bool soundEffectTicked() const;
    const PendingFonts &pendingFonts() const { return m_pendingFonts; }
    const OptionControls &controls() const { return m_controls; }

private:
    void wireControls();
    void load();
    void showDateDescription(int dateMode);
    void setFramesVisible(bool visible);
    void boxClicked(OptionBox box);
    void tellFullScreenNotice();
    void tellNoTray();
    OptionChoices choices() const;
    void applyFonts();

    Form1 &m_form;
    SidePanelMotion &m_panelMotion;
    Parts m_parts;
    OptionControls m_controls;
    PendingFonts m_pendingFonts;
    bool m_noTrayTold = false;
};
