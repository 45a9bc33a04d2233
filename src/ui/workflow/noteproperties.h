#pragma once

#include <QObject>

class EventSounds;
class Form1;
class NoteForm;
class NoteStore;
class Skin;
class NoteAreaState;

// The properties window of the selected note (bt_content, the list menu's "P&roperties", F4 and
// Alt+Enter). It opens only while browsing with a note selected, shows the note's facts, and
// changes nothing.
class NoteProperties final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NoteProperties)

public:
    struct Parts
    {
        Form1 &mainWindow;
        const Skin &skin;
        const NoteStore &store;
        const NoteAreaState &noteArea;
        EventSounds &sounds;
    };

    explicit NoteProperties(Parts parts);
    ~NoteProperties() override;

    // Returns once the window has closed.
    void ShowNoteProperties();
    bool isOpen() const { return m_dialog != nullptr; }

private:
    void ok();

    Parts m_parts;
    NoteForm *m_dialog = nullptr;
};
