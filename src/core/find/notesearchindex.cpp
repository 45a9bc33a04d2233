/*
 * Folds every note's subject and readable text once, in note order, then answers each find by
 * testing those stored entries; notesHolding reads nothing from the notes again.
 */
#include "core/find/notesearchindex.h"

#include "core/find/searchfolding.h"
#include "core/store/notecollection.h"

NoteSearchIndex::NoteSearchIndex(const NoteCollection &notes, const TextReader &readText)
{
    m_notes.reserve(notes.count());
    for (int n = 1; n <= notes.count(); ++n) {
        const NoteRecord &record = notes.note(n);
        FoldedNote folded{foldedForSearch(record.subject), {}};
        // Protected or unreadable notes keep an empty text, so only their subject can match.
        if (!record.isProtected) {
            if (const std::optional<QString> text = readText(n))
                folded.text = foldedForSearch(*text);
        }
        m_notes.append(folded);
    }
}

QList<int> NoteSearchIndex::notesHolding(const QStringList &words, int unlockedNote,
                                         QStringView unlockedFoldedText) const
{
    QList<int> holding;
    // unlockedNote 0 matches no n, so the stored text is used throughout.
    for (int n = 1; n <= count(); ++n) {
        const FoldedNote &note = m_notes[n - 1];
        const QStringView text = n == unlockedNote ? unlockedFoldedText : QStringView(note.text);
        if (holdsEveryWord(words, note.subject, text))
            holding.append(n);
    }
    return holding;
}
