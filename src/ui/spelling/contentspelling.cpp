#include "ui/spelling/contentspelling.h"

#include "core/spelling/spellingmemory.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTextCharFormat>
#include <QTextLayout>
#include <QTimer>

#include <utility>

namespace {

// What a block was checked for: its misspelt words within the part of it that was checked, in the
// block's own positions.
class BlockMarks final : public QTextBlockUserData
{
public:
    BlockMarks(int checkedGeneration, qsizetype start, qsizetype end, QList<WordSpan> words)
        : generation(checkedGeneration), from(start), to(end), misspelt(std::move(words))
    {
    }
    int generation;
    qsizetype from;
    qsizetype to;
    QList<WordSpan> misspelt;
};

const BlockMarks *marksOf(const QTextBlock &block, int generation)
{
    const auto *marks = dynamic_cast<const BlockMarks *>(block.userData());
    return marks && marks->generation == generation ? marks : nullptr;
}

// The height of the wave under a word, and the length of one of its periods.
constexpr qreal WaveHeight = 2;
constexpr qreal WavePeriod = 4;

void drawWave(QPainter &painter, qreal left, qreal right, qreal y)
{
    QPainterPath wave(QPointF(left, y));
    bool up = true;
    for (qreal x = left; x < right; x += WavePeriod / 2) {
        const qreal next = std::min(x + WavePeriod / 2, right);
        wave.quadTo((x + next) / 2, up ? y - WaveHeight : y + WaveHeight, next, y);
        up = !up;
    }
    painter.drawPath(wave);
}

} // namespace

// Paints the marks over the box's text; it takes no input and shows nothing of its own.
class ContentSpelling::Layer final : public QWidget
{
public:
    Layer(QWidget &parent, const ContentSpelling &spelling) : QWidget(&parent), m_spelling(spelling)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("spellingMarks"));
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        m_spelling.paintMarks(painter, event->rect());
    }

private:
    const ContentSpelling &m_spelling;
};

ContentSpelling::ContentSpelling(QPlainTextEdit &box, SpellingMemory &memory, const QTextCharFormat &misspelt)
    : m_box(box), m_memory(memory), m_colour(misspelt.underlineColor())
{
    m_layer = new Layer(box, *this);
    m_layer->hide();
    placeLayer();
    // Connected before the box's own layout hears of a change, so that the marks of a changed
    // block are ready when it is painted.
    connect(box.document(), &QTextDocument::contentsChange, this, &ContentSpelling::noteChange);
    connect(&box, &QPlainTextEdit::cursorPositionChanged, this, &ContentSpelling::noteCursorMoved);
    // Scrolling, lines that wrap differently, a note loaded: whatever repaints all the box shows
    // may show blocks not checked yet.
    connect(&box, &QPlainTextEdit::updateRequest, this, &ContentSpelling::noteUpdate);
    box.viewport()->installEventFilter(this);
    box.installEventFilter(this);
}

ContentSpelling::~ContentSpelling()
{
    delete m_layer.data();
}

void ContentSpelling::setChecking(bool on)
{
    const bool checking = on && m_memory.hasDictionary();
    if (checking == m_checking)
        return;
    m_checking = checking;
    m_typing = {};
    m_layer->setVisible(checking);
    recheck();
}

void ContentSpelling::recheck()
{
    ++m_generation;
    scheduleVisibleCheck();
    m_layer->update();
}

QList<WordSpan> ContentSpelling::misspeltWords(const QTextBlock &block) const
{
    const BlockMarks *marks = marksOf(block, m_generation);
    return m_checking && marks ? marks->misspelt : QList<WordSpan>{};
}

bool ContentSpelling::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_box) {
        // What a key or an input method changes is typed; a note loaded or a paste from a menu is not.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod) {
            m_keyTyping = true;
            QTimer::singleShot(0, this, [this] { m_keyTyping = false; });
        }
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::Show) {
        placeLayer();
        scheduleVisibleCheck();
    }
    return QObject::eventFilter(watched, event);
}

void ContentSpelling::placeLayer()
{
    m_layer->setGeometry(m_box.viewport()->geometry());
    m_layer->raise();
}

void ContentSpelling::noteChange(int from, int removed, int added)
{
    Q_UNUSED(removed);
    if (!m_checking)
        return;
    QTextDocument &document = *m_box.document();
    const QTextBlock first = document.findBlock(from);
    const QTextBlock last = document.findBlock(from + added);
    // Typed at the cursor: the word there is being written.
    const int cursor = m_box.textCursor().position();
    m_typing = {};
    if (m_keyTyping && cursor == from + added && last.isValid()) {
        const WordSpan word = checkableWordAt(last.text(), cursor - last.position());
        if (word.length > 0)
            m_typing = {last.position() + int(word.start), last.position() + int(word.start + word.length)};
    }
    // The blocks between the first and the last are new and have no marks yet: they are checked
    // when they are shown.
    checkBlock(first, from, from + added);
    if (last != first)
        checkBlock(last, from, from + added);
}

void ContentSpelling::noteCursorMoved()
{
    const int cursor = m_box.textCursor().position();
    if (m_typing.start < 0 || (m_typing.start <= cursor && cursor <= m_typing.end))
        return;
    const Typing left = std::exchange(m_typing, {});
    const QTextBlock block = m_box.document()->findBlock(left.start);
    if (!block.isValid())
        return;
    checkBlock(block, left.start, left.end);
    const int last = block.position() + block.length() - 1;
    QTextCursor start(block);
    start.setPosition(std::min(left.start, last));
    QTextCursor end(block);
    end.setPosition(std::min(left.end, last));
    const int top = m_box.cursorRect(start).top();
    const int bottom = m_box.cursorRect(end).bottom() + int(WaveHeight) + 1;
    m_layer->update(0, top, m_layer->width(), bottom - top + 1);
}

void ContentSpelling::noteUpdate(const QRect &area, int scrolled)
{
    if (scrolled != 0 || area.contains(m_box.viewport()->rect()))
        scheduleVisibleCheck();
}

void ContentSpelling::checkBlock(const QTextBlock &block, int from, int to)
{
    if (!m_checking || !block.isValid())
        return;
    const QString text = block.text();
    const int start = block.position();
    const qsizetype checkedFrom = std::clamp<qsizetype>(from - m_screenCharacters - start, 0, text.size());
    const qsizetype checkedTo = std::clamp<qsizetype>(to + m_screenCharacters - start, 0, text.size());
    QList<WordSpan> misspelt;
    for (const WordSpan &word : checkableWords(text, checkedFrom, checkedTo)) {
        const int wordStart = start + int(word.start);
        if (wordStart <= m_typing.end && m_typing.start <= wordStart + int(word.length))
            continue;
        if (!m_memory.isCorrect(text.mid(word.start, word.length)))
            misspelt.append(word);
    }
    QTextBlock(block).setUserData(new BlockMarks(m_generation, checkedFrom, checkedTo, std::move(misspelt)));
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
    const QRect area = m_box.viewport()->rect();
    const int top = m_box.cursorForPosition(area.topLeft()).position();
    const int bottom = m_box.cursorForPosition(area.bottomRight()).position();
    m_screenCharacters = std::max(bottom - top, 1);
    bool marked = false;
    for (QTextBlock block = m_box.document()->findBlock(top); block.isValid() && block.position() <= bottom;
         block = block.next()) {
        // A block is checked again only when part of what is shown was left out.
        const qsizetype from = std::max(0, top - block.position());
        const qsizetype to = std::min<qsizetype>(block.length() - 1, bottom - block.position());
        const BlockMarks *marks = marksOf(block, m_generation);
        if (!marks || marks->from > from || marks->to < to) {
            checkBlock(block, std::max(top, block.position()),
                       std::min(bottom, block.position() + block.length()));
            marked = true;
        }
    }
    if (marked)
        m_layer->update();
}

void ContentSpelling::paintMarks(QPainter &painter, const QRect &area) const
{
    if (!m_checking)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_colour, 1));
    for (QTextBlock block = m_box.cursorForPosition(area.topLeft()).block(); block.isValid();
         block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (!layout || layout->lineCount() == 0)
            break;
        // Where the block's first line is drawn, in the box's viewport.
        const QRect first = m_box.cursorRect(QTextCursor(block));
        const QTextLine firstLine = layout->lineAt(0);
        const QPointF origin(first.left() - firstLine.cursorToX(0), first.top() - firstLine.y());
        if (origin.y() > area.bottom())
            break;
        const BlockMarks *marks = marksOf(block, m_generation);
        if (!marks)
            continue;
        for (const WordSpan &word : marks->misspelt) {
            const auto end = int(word.start + word.length);
            // A word wrapped over lines is underlined on each.
            for (int position = int(word.start); position < end;) {
                const QTextLine line = layout->lineForTextPosition(position);
                if (!line.isValid())
                    break;
                const int lineEnd = std::min(end, line.textStart() + line.textLength());
                const qreal baseline = origin.y() + line.y() + line.ascent();
                drawWave(painter, origin.x() + line.cursorToX(position), origin.x() + line.cursorToX(lineEnd),
                         baseline + WaveHeight);
                position = std::max(lineEnd, position + 1);
            }
        }
    }
}
