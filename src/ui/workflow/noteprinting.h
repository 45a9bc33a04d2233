#pragma once

#include <QObject>

class Clock;
class EventSounds;
class Form1;
class MessageBoxes;
class NoteStore;
class NoteWorkflow;
class Printing;
struct Settings;

// The Print button and its key: prints the selected note on the default printer after a question,
// refuses a protected note that is not unlocked, and reports the end or the printer's failure.
class NotePrinting final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotePrinting)

public:
    struct Parts
    {
        Form1 &form;
        const NoteStore &store;
        const Settings &settings;
        // Shows the selection's message pictures and gives the note's text.
        NoteWorkflow &workflow;
        EventSounds &sounds;
        MessageBoxes &messageBoxes;
        Printing &printing;
        const Clock &clock;
    };

    explicit NotePrinting(Parts parts);
    ~NotePrinting() override;

    void Print();
    // Prints the selected note without asking; false when the printer failed (reported).
    bool PrintNotePage();

private:
    Parts m_parts;
    bool m_printing = false;
};
