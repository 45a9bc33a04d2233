#pragma once

#include <QObject>

class NoteForm;
class Program;

// The properties window of the selected note (bt_content, the list menu's "P&roperties", F4 and
// Alt+Enter). It opens only while browsing with a note selected, shows the note's facts, and
// changes nothing. The right click on bt_content opens the data directory instead, in every mode.
class NoteProperties final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NoteProperties)

public:
    explicit NoteProperties(Program &program);
    ~NoteProperties() override;

    // Returns once the window has closed.
    void ShowNoteProperties();
    bool isOpen() const { return m_dialog != nullptr; }

private:
    void ok();

    Program &m_program;
    NoteForm *m_dialog = nullptr;
};
