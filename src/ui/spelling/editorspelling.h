#pragma once

#include "core/spelling/spellingmemory.h"

#include <QObject>

#include <functional>
#include <memory>

class ContentSpelling;
class QContextMenuEvent;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class SpellChecker;
class SubjectSpelling;

// Spelling checked while typing in the content box and the subject box: misspelt words underlined
// in the skin's orange, and the boxes' context menus offer the dictionary's suggestions for the
// word under the pointer, "Add to Dictionary" and the switch that turns checking on and off. The
// dictionary is asked for once it is needed: when checking is wanted and a box shows text, when a
// box takes the focus, or when a menu opens (which waits for it).
class EditorSpelling final : public QObject
{
    Q_OBJECT

public:
    // switched: called with the new state when the user turns checking on or off in a menu.
    EditorSpelling(QPlainTextEdit &content, QLineEdit &subject, SpellChecker &checker,
                   std::function<void(bool)> switched);
    ~EditorSpelling() override;

    // Checking as the settings want it; it starts once the dictionary is loaded.
    void setChecking(bool on);
    bool isChecking() const { return m_checking; }
    const ContentSpelling &contentSpelling() const { return *m_contentSpelling; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void askForDictionary();
    void askIfTextShown();
    void showContentMenu(const QContextMenuEvent &event);
    void showSubjectMenu(const QContextMenuEvent &event);
    // Puts the suggestions and "Add to Dictionary" for the word before the menu's own items, and
    // the switch after them; runs the menu and what was chosen in it.
    void runMenu(QMenu &menu, const QString &word, bool replaceable, const QPoint &globalPosition,
                 const std::function<void(const QString &)> &replace);

    QPlainTextEdit &m_content;
    QLineEdit &m_subject;
    SpellChecker &m_checker;
    SpellingMemory m_memory;
    std::function<void(bool)> m_switched;
    std::unique_ptr<ContentSpelling> m_contentSpelling;
    std::unique_ptr<SubjectSpelling> m_subjectSpelling;
    bool m_wanted = false;
    bool m_checking = false;
    bool m_asked = false;
};
