/*
 * Underlines misspelt words in a QLineEdit by sending it an input method event with an empty
 * commit string, whose format attributes mark each misspelt word. Every text change, finished
 * composition and read-only change schedules one underline pass on a zero-length timer. The pass
 * is skipped while a composition runs, and the filter ignores the event this class sends itself.
 */
#include "ui/spelling/subjectspelling.h"

#include "core/spelling/spellingmemory.h"
#include "core/spelling/wordspans.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTimer>

SubjectSpelling::SubjectSpelling(QLineEdit &box, SpellingMemory &memory, const QTextCharFormat &misspelt)
    : m_box(box), m_memory(memory), m_misspelt(misspelt)
{
    connect(&box, &QLineEdit::textChanged, this, &SubjectSpelling::scheduleCheck);
    box.installEventFilter(this);
}

void SubjectSpelling::setChecking(bool on)
{
    // Without a loaded dictionary, checking stays off whatever is asked.
    m_checking = on && m_memory.hasDictionary();
    recheck();
}

void SubjectSpelling::recheck()
{
    scheduleCheck();
}

bool SubjectSpelling::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::InputMethod && !m_sending) {
        m_composing = !static_cast<QInputMethodEvent *>(event)->preeditString().isEmpty();
        if (!m_composing)
            scheduleCheck();
    } else if (event->type() == QEvent::ReadOnlyChange) {
        scheduleCheck();
    }
    return QObject::eventFilter(watched, event);
}

void SubjectSpelling::scheduleCheck()
{
    if (m_checkScheduled)
        return;
    m_checkScheduled = true;
    // Not from inside the box's own change: the formats go to it once its text has settled.
    QTimer::singleShot(0, this, &SubjectSpelling::underline);
}

void SubjectSpelling::underline()
{
    m_checkScheduled = false;
    // A read-only box takes no input method events; the subject is edited only in a writable one.
    if (m_composing || m_box.isReadOnly())
        return;
    const QString text = m_box.text();
    QList<QInputMethodEvent::Attribute> formats;
    // When checking is off, the format list stays empty, and sending it clears any underlines left
    // from before.
    if (m_checking) {
        // Attribute positions count from the cursor.
        const int cursor = m_box.cursorPosition();
        // Positions are relative to the cursor: a word at 4 of length 5, with the cursor at 10,
        // gives an attribute starting at -6.
        for (const WordSpan &word : checkableWords(text, 0, text.size())) {
            if (!m_memory.isCorrect(text.mid(word.start, word.length)))
                formats.append({QInputMethodEvent::TextFormat, int(word.start) - cursor, int(word.length),
                                QVariant::fromValue(QTextFormat(m_misspelt))});
        }
    }
    QInputMethodEvent event(QString(), formats);
    m_sending = true;
    QCoreApplication::sendEvent(&m_box, &event);
    m_sending = false;
}
