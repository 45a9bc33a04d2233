/*
 * Runs spell checking for a note's content box and subject line, which share one spelling memory
 * and are underlined by ContentSpelling and SubjectSpelling. Checking is on only when wanted and a
 * dictionary is present; the dictionary is asked for once, when a box gains focus or holds text
 * while checking is wanted. Both boxes' context menus gain suggestions, Add to Dictionary and a
 * Check Spelling toggle.
 */
#include "ui/spelling/editorspelling.h"

#include "core/seams/spellchecker.h"
#include "core/spelling/wordspans.h"
#include "ui/spelling/contentspelling.h"
#include "ui/spelling/subjectspelling.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>

using namespace Qt::StringLiterals;

namespace {

// At most six suggestions lead the menu, however many the memory offers.
constexpr int MaxSuggestions = 6;

// The orange of the OPTIONS button: it stands out on the boxes' black and apart from their green
// text.
QTextCharFormat misspeltFormat()
{
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    format.setUnderlineColor(QColor(0xff, 0x9a, 0x2e));
    return format;
}

} // namespace

EditorSpelling::EditorSpelling(QPlainTextEdit &content, QLineEdit &subject, SpellChecker &checker,
                               std::function<void(bool)> switched)
    : m_content(content), m_subject(subject), m_checker(checker), m_memory(checker),
      m_switched(std::move(switched)),
      m_contentSpelling(std::make_unique<ContentSpelling>(content, m_memory, misspeltFormat())),
      m_subjectSpelling(std::make_unique<SubjectSpelling>(subject, m_memory, misspeltFormat()))
{
    // The viewport gets the content box's context-menu events and the box its focus; the subject
    // line gets both.
    content.viewport()->installEventFilter(this);
    content.installEventFilter(this);
    subject.installEventFilter(this);
    // Text appearing without focus, such as a loaded note, still asks for the dictionary so
    // underlines can show.
    connect(&content, &QPlainTextEdit::textChanged, this, &EditorSpelling::askIfTextShown);
    connect(&subject, &QLineEdit::textChanged, this, &EditorSpelling::askIfTextShown);
}

EditorSpelling::~EditorSpelling() = default;

void EditorSpelling::setChecking(bool on)
{
    m_wanted = on;
    // Wanted and effective states are kept apart, so a wish made before the dictionary loads takes
    // effect when it does.
    m_checking = on && m_memory.hasDictionary();
    m_contentSpelling->setChecking(m_checking);
    m_subjectSpelling->setChecking(m_checking);
    askIfTextShown();
}

void EditorSpelling::askForDictionary()
{
    if (m_asked)
        return;
    m_asked = true;
    // On arrival checking follows the wanted state as it stands then, not as it was when asked.
    m_checker.whenDictionaryLoaded(this, [this] { setChecking(m_wanted); });
}

void EditorSpelling::askIfTextShown()
{
    if (m_wanted && (!m_content.document()->isEmpty() || !m_subject.text().isEmpty()))
        askForDictionary();
}

bool EditorSpelling::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && (watched == &m_content || watched == &m_subject))
        askForDictionary();
    if (event->type() == QEvent::ContextMenu) {
        const auto &menuEvent = *static_cast<QContextMenuEvent *>(event);
        if (watched == m_content.viewport()) {
            showContentMenu(menuEvent);
            return true;
        }
        if (watched == &m_subject) {
            showSubjectMenu(menuEvent);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void EditorSpelling::showContentMenu(const QContextMenuEvent &event)
{
    const std::unique_ptr<QMenu> menu(m_content.createStandardContextMenu(event.pos()));
    const QTextCursor clicked = m_content.cursorForPosition(event.pos());
    const QTextBlock block = clicked.block();
    // The word under the click, not at the text cursor, is the one judged; an empty span gives an
    // empty word and no spelling entries.
    const WordSpan span = checkableWordAt(block.text(), clicked.positionInBlock());
    const QString word = block.text().mid(span.start, span.length);
    runMenu(*menu, word, !m_content.isReadOnly(), event.globalPos(),
            [this, block, span, word](const QString &by) {
                QTextCursor edit(m_content.document());
                edit.setPosition(block.position() + int(span.start));
                edit.setPosition(block.position() + int(span.start + span.length), QTextCursor::KeepAnchor);
                // The text may have changed while the menu was open.
                if (edit.selectedText() == word)
                    edit.insertText(by);
            });
}

void EditorSpelling::showSubjectMenu(const QContextMenuEvent &event)
{
    const std::unique_ptr<QMenu> menu(m_subject.createStandardContextMenu());
    const QString text = m_subject.text();
    const WordSpan span = checkableWordAt(text, m_subject.cursorPositionAt(event.pos()));
    runMenu(*menu, text.mid(span.start, span.length), !m_subject.isReadOnly(), event.globalPos(),
            [this, text, span](const QString &by) {
                // Any change to the subject while the menu was open cancels the replacement.
                if (m_subject.text() != text)
                    return;
                // In "Buy appels now" the span 4,6 is selected and replaced by the chosen
                // suggestion.
                m_subject.setSelection(int(span.start), int(span.length));
                m_subject.insert(by);
            });
}

void EditorSpelling::runMenu(QMenu &menu, const QString &word, bool replaceable, const QPoint &globalPosition,
                             const std::function<void(const QString &)> &replace)
{
    // Rarely still loading by now: a box showed no text and had no focus before.
    askForDictionary();
    m_checker.waitForDictionary();
    // Without a dictionary the box's standard menu runs unchanged, with no toggle.
    if (!m_memory.hasDictionary()) {
        menu.exec(globalPosition);
        return;
    }
    QAction *const first = menu.actions().value(0);
    QList<QAction *> suggestions;
    QAction *add = nullptr;
    // Spelling entries appear only for a non-empty misspelt word while checking; a read-only box
    // gets Add to Dictionary but no suggestions.
    if (m_checking && !word.isEmpty() && !m_memory.isCorrect(word)) {
        QList<QAction *> spelling;
        if (replaceable) {
            for (const QString &suggestion : m_memory.suggestions(word).mid(0, MaxSuggestions)) {
                // Ampersands are doubled so the menu shows them rather than reading mnemonics; the
                // plain word goes in the data.
                auto *offer = new QAction(QString(suggestion).replace(QLatin1Char('&'), u"&&"_s), &menu);
                offer->setData(suggestion);
                suggestions.append(offer);
            }
            spelling = suggestions;
            if (suggestions.isEmpty()) {
                auto *none = new QAction(tr("No Suggestions"), &menu);
                none->setEnabled(false);
                spelling.append(none);
            }
        }
        add = new QAction(tr("Add to Dictionary"), &menu);
        spelling.append(add);
        // Inserted before the standard first action, followed by a separator, so the spelling
        // entries head the menu.
        menu.insertActions(first, spelling);
        menu.insertSeparator(first);
    }
    menu.addSeparator();
    QAction *const toggle = menu.addAction(tr("Check Spelling"));
    toggle->setCheckable(true);
    toggle->setChecked(m_checking);

    // Acted on once the menu is closed and gone from the call stack.
    QAction *const chosen = menu.exec(globalPosition);
    if (!chosen)
        return;
    if (chosen == toggle) {
        // This also sets the wanted state, so a later focus or loaded dictionary does not turn
        // checking back on.
        setChecking(!m_checking);
        if (m_switched)
            m_switched(m_checking);
    } else if (chosen == add) {
        // Both boxes are rechecked, as the word may be marked in either.
        m_memory.addToPersonalWords(word);
        m_contentSpelling->recheck();
        m_subjectSpelling->recheck();
    } else if (suggestions.contains(chosen)) {
        replace(chosen->data().toString());
    }
}
