#pragma once

#include "core/sound/soundevent.h"

#include <QObject>

#include <memory>

class EventSounds;
class Form1;
class MessageBoxes;
class Skin;
class SndForm;
class SndForm2;
class SoundTable;

// The sound dialog of the options panel: SndForm edits the working column of the sound table, one
// event at a time; its OK keeps the working files as the snapshot, its Cancel goes back to the
// snapshot. Play and Stop (and the browser's Test and Stop) play whatever the sound option says.
// Auto assign fills nine sounds' events from the desktop's sound theme; Browse opens the file
// browser SndForm2, which lives until the sound dialog closes and keeps its place meanwhile.
class SoundDialog final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SoundDialog)

public:
    struct Parts
    {
        // The dialog stands over mainWindow.
        Form1 &mainWindow;
        const Skin &skin;
        EventSounds &sounds;
        MessageBoxes &messageBoxes;
    };

    explicit SoundDialog(Parts parts);
    ~SoundDialog() override;

    // Shows the dialog modally; returns once it has closed. Does nothing while it is already open.
    void open(SoundTable &table);

    bool isOpen() const { return m_form != nullptr; }

private:
    void selectEvent(int row);
    void fileEdited(const QString &text);
    void autoAssign();
    void browse();
    void ok();
    void cancel();
    void browserOk();
    void browserCancel();
    SoundEvent selectedEvent() const;

    Parts m_parts;
    SoundTable *m_table = nullptr;
    SndForm *m_form = nullptr;
    std::unique_ptr<SndForm2> m_browser;
    bool m_handling = false;
    bool m_browserHandling = false;
};
