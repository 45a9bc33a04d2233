#pragma once

#include <QObject>
#include <QTextCharFormat>

class QLineEdit;
class SpellingMemory;

// Underlines the misspelt words of a one-line box. QLineEdit has no text formats of its own; it
// takes them from an input method, as the formats of text being composed, and keeps them on its
// text. The underlines are handed over that way, with nothing composed, after every change of the
// text; while an input method composes a word, the box is left to it.
class SubjectSpelling final : public QObject
{
    Q_OBJECT

public:
    SubjectSpelling(QLineEdit &box, SpellingMemory &memory, const QTextCharFormat &misspelt);

    void setChecking(bool on);
    // Checks the text again (after a word was added to the dictionary).
    void recheck();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scheduleCheck();
    void underline();

    QLineEdit &m_box;
    SpellingMemory &m_memory;
    QTextCharFormat m_misspelt;
    bool m_checking = false;
    bool m_composing = false;
    bool m_sending = false;
    bool m_checkScheduled = false;
};
