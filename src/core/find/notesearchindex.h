#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

class NoteCollection;

// The folded subjects and texts of every note, made when the find box opens, so that each key typed
// there searches memory rather than 400 files. A protected note is kept by its subject alone: its
// text is never asked for, so it is never held here, scrambled or in the clear.
class NoteSearchIndex final
{
public:
    // readText(n) gives the text of note n, an unprotected note, or nothing when it cannot be read.
    using TextReader = std::function<std::optional<QString>(int n)>;

    NoteSearchIndex(const NoteCollection &notes, const TextReader &readText);

    int count() const { return int(m_notes.size()); }

    // The notes, 1-based and in order, whose subject or text holds every one of the folded words.
    // The text of an unlocked protected note is never in the index; its folded text can be given
    // here for the one search.
    QList<int> notesHolding(const QStringList &words, int unlockedNote = 0,
                            QStringView unlockedFoldedText = {}) const;

private:
    struct FoldedNote
    {
        QString subject;
        QString text;
    };

    QList<FoldedNote> m_notes;
};
