#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QPlainTextEdit;
class SpellingMemory;

// Underlines the misspelt words of a plain text box, and only where the box shows them (with a
// screen's worth above and below): a long note is checked as it scrolls into view, so a keystroke
// costs the words on screen, not the note's length.
class ContentSpelling final : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    ContentSpelling(QPlainTextEdit &box, SpellingMemory &memory, const QTextCharFormat &misspelt);
    ~ContentSpelling() override;

    void setChecking(bool on);
    // Checks the shown text again (after a word was added to the dictionary).
    void recheck();

protected:
    void highlightBlock(const QString &text) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Positions of the document: what the box shows, and what is checked around it.
    struct Range
    {
        int from = 0;
        int to = -1;
        int shownFrom = 0;
        int shownTo = -1;
    };
    Range visibleRange();
    void scheduleVisibleCheck();
    void checkVisibleBlocks();
    template <typename Rehighlight> void quietly(Rehighlight rehighlight);

    QPlainTextEdit &m_box;
    SpellingMemory &m_memory;
    QTextCharFormat m_misspelt;
    bool m_checking = false;
    // The visible range, measured once for all the blocks one change rehighlights.
    Range m_visible;
    bool m_visibleKnown = false;
    bool m_checkScheduled = false;
};
