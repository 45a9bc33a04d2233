#pragma once

#include "core/fonts/fontrules.h"
#include "core/fonts/pendingfonts.h"

#include <QObject>
#include <QStringList>

#include <functional>

class EventSounds;
class FontForm;
class Form1;
class MessageBoxes;
class ProgramEnding;
class Skin;
struct Settings;

// The font dialog of the options panel: opens FontForm for one target, fills its face and size
// lists once it has unrolled (the hourglass showing, the window answering all the while), and on OK
// stores the choice into the target's pending font as the font rules decide. OK pressed before the
// lists are filled acts as Cancel. Also the "reset all" command, which puts every pending font back
// to the factory font after asking.
class FontDialog final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FontDialog)

public:
    // The face names a target's device offers, in the device's order.
    using FontSource = std::function<QStringList(FontTarget target)>;

    struct Parts
    {
        // The dialog stands over mainWindow, whose list and content box (and the settings' printing
        // font) give the fonts shown now.
        Form1 &mainWindow;
        const Skin &skin;
        const Settings &settings;
        EventSounds &sounds;
        MessageBoxes &messageBoxes;
        // The lists stop filling once the program is ending.
        const ProgramEnding &ending;
        // Where the face names come from; the desktop's font database when empty.
        FontSource fontSource;
    };

    explicit FontDialog(Parts parts);
    ~FontDialog() override;

    // Shows the dialog modally for the target; returns once it has closed. OK writes
    // pending[target], Cancel leaves it. Does nothing while the dialog is already open.
    void open(FontTarget target, PendingFonts &pending);
    // Asks whether to go back to the factory font; on OK every pending font becomes it.
    void resetAll(PendingFonts &pending);

    bool isOpen() const { return m_form != nullptr; }

private:
    void FillFontLists();
    bool fillFaces(const QStringList &offered);
    void ok();
    void cancel();
    ShownFont presentFont(FontTarget target) const;
    bool stillShown() const;

    Parts m_parts;
    FontForm *m_form = nullptr;
    PendingFonts *m_pending = nullptr;
    bool m_filled = false;
    bool m_handling = false;
};
