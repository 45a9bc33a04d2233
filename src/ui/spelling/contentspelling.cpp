#include "ui/spelling/contentspelling.h"

#include "core/spelling/spellingmemory.h"
#include "core/spelling/wordspans.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTimer>

namespace {

// The part of a block that was checked, in the block's own positions.
class CheckedSpan final : public QTextBlockUserData
{
public:
    CheckedSpan(qsizetype start, qsizetype end) : from(start), to(end) {}
    qsizetype from;
    qsizetype to;
};

} // namespace

ContentSpelling::ContentSpelling(QPlainTextEdit &box, SpellingMemory &memory, const QTextCharFormat &misspelt)
    : QSyntaxHighlighter(static_cast<QObject *>(nullptr)), m_box(box), m_memory(memory), m_misspelt(misspelt)
{
    connect(box.verticalScrollBar(), &QScrollBar::valueChanged, this, &ContentSpelling::scheduleVisibleCheck);
    connect(box.horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &ContentSpelling::scheduleVisibleCheck);
    // After every change, the blocks that came into view by it (a paste, a note loaded) get checked.
    connect(box.document(), &QTextDocument::contentsChange, this, &ContentSpelling::scheduleVisibleCheck);
    box.viewport()->installEventFilter(this);
    setDocument(box.document());
}

// QSyntaxHighlighter takes its formats off the document as it goes, which reports a change: by
// then this part of the object is gone and must hear nothing.
ContentSpelling::~ContentSpelling()
{
    if (QTextDocument *checked = document())
        disconnect(checked, nullptr, this, nullptr);
}

void ContentSpelling::setChecking(bool on)
{
    const bool checking = on && m_memory.hasDictionary();
    if (checking == m_checking)
        return;
    m_checking = checking;
    quietly([this] { rehighlight(); });
}

void ContentSpelling::recheck()
{
    quietly([this] { rehighlight(); });
}

// Underlines change no text, but QSyntaxHighlighter reports its new formats as a change of the
// document when it is asked to highlight again, and the box would take that for an edit.
template <typename Rehighlight> void ContentSpelling::quietly(Rehighlight rehighlight)
{
    const QSignalBlocker quiet(document());
    rehighlight();
}

bool ContentSpelling::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        scheduleVisibleCheck();
    return QSyntaxHighlighter::eventFilter(watched, event);
}

ContentSpelling::Range ContentSpelling::visibleRange()
{
    if (m_visibleKnown)
        return m_visible;
    const QRect area = m_box.viewport()->rect();
    const int top = m_box.cursorForPosition(area.topLeft()).position();
    const int bottom = m_box.cursorForPosition(area.bottomRight()).position();
    const int screen = std::max(bottom - top, 1);
    m_visible = {std::max(0, top - screen), bottom + screen, top, bottom};
    m_visibleKnown = true;
    // One measure serves every block rehighlighted before control returns to the event loop.
    QTimer::singleShot(0, this, [this] { m_visibleKnown = false; });
    return m_visible;
}

void ContentSpelling::highlightBlock(const QString &text)
{
    if (!m_checking) {
        setCurrentBlockUserData(nullptr);
        return;
    }
    const Range visible = visibleRange();
    const int blockStart = currentBlock().position();
    const qsizetype from = std::max(0, visible.from - blockStart);
    const qsizetype to = std::min<qsizetype>(text.size(), visible.to - blockStart);
    if (from > to) {
        setCurrentBlockUserData(nullptr);
        return;
    }
    for (const WordSpan &word : checkableWords(text, from, to)) {
        if (!m_memory.isCorrect(text.mid(word.start, word.length)))
            setFormat(int(word.start), int(word.length), m_misspelt);
    }
    setCurrentBlockUserData(new CheckedSpan(from, to));
}

void ContentSpelling::scheduleVisibleCheck()
{
    if (m_checkScheduled || !m_checking)
        return;
    m_checkScheduled = true;
    QTimer::singleShot(0, this, &ContentSpelling::checkVisibleBlocks);
}

void ContentSpelling::checkVisibleBlocks()
{
    m_checkScheduled = false;
    if (!m_checking)
        return;
    m_visibleKnown = false;
    // A block is checked again only when part of what is shown was left out, not for every
    // character the text around it moves by.
    const Range visible = visibleRange();
    for (QTextBlock block = document()->findBlock(visible.shownFrom);
         block.isValid() && block.position() <= visible.shownTo; block = block.next()) {
        const qsizetype from = std::max(0, visible.shownFrom - block.position());
        const qsizetype to = std::min<qsizetype>(block.length() - 1, visible.shownTo - block.position());
        const auto *checked = static_cast<const CheckedSpan *>(block.userData());
        if (!checked || checked->from > from || checked->to < to)
            quietly([this, &block] { rehighlightBlock(block); });
    }
}
