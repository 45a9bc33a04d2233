#pragma once

#include <QObject>

class Program;

// The Print button and its key: prints the selected note on the default printer after a question,
// refuses a protected note that is not unlocked, and reports the end or the printer's failure.
class NotePrinting final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotePrinting)

public:
    explicit NotePrinting(Program &program);
    ~NotePrinting() override;

    void Print();
    // Prints the selected note without asking; false when the printer failed (reported).
    bool PrintNotePage();

private:
    Program &m_program;
    bool m_printing = false;
};
