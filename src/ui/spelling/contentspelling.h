#pragma once

#include "core/spelling/wordspans.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QTextBlock>

class QPainter;
class QPlainTextEdit;
class QTextCharFormat;
class SpellingMemory;

// Underlines the misspelt words of a plain text box. The underlines are drawn by a see-through
// layer over the box rather than kept as formats of its text: a block whose formats change is laid
// out and painted again with everything the box shows, while a keystroke should cost one line.
// Only what the box shows is checked (with a screen's worth around it), and after an edit only the
// changed blocks, so a keystroke costs a line, not the note's length. The word being typed is left
// alone until the cursor leaves it: it is judged once it is finished.
class ContentSpelling final : public QObject
{
    Q_OBJECT

public:
    ContentSpelling(QPlainTextEdit &box, SpellingMemory &memory, const QTextCharFormat &misspelt);
    ~ContentSpelling() override;

    void setChecking(bool on);
    // Checks the shown text again (after a word was added to the dictionary).
    void recheck();
    // The words of the block underlined as misspelt, in the block's own positions.
    QList<WordSpan> misspeltWords(const QTextBlock &block) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Layer;
    // Document positions [start, end] of the word at the cursor while it is being typed.
    struct Typing
    {
        int start = -1;
        int end = -1;
    };

    void noteChange(int from, int removed, int added);
    void noteCursorMoved();
    void noteUpdate(const QRect &area, int scrolled);
    // Checks the part of the block around the document positions [from, to).
    void checkBlock(const QTextBlock &block, int from, int to);
    void scheduleVisibleCheck();
    void checkVisibleBlocks();
    void paintMarks(QPainter &painter, const QRect &area) const;
    void placeLayer();

    QPlainTextEdit &m_box;
    SpellingMemory &m_memory;
    QColor m_colour;
    QPointer<Layer> m_layer;
    bool m_checking = false;
    bool m_checkScheduled = false;
    // A key is being handled: the change it makes at the cursor is typing.
    bool m_keyTyping = false;
    // Marks of an earlier generation are out of date (the dictionary learnt a word).
    int m_generation = 0;
    // How many characters the box showed when last measured: the margin checked around an edit.
    int m_screenCharacters = 4096;
    Typing m_typing;
};
