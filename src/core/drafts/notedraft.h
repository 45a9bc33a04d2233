#pragma once

#include "core/files/safefile.h"

#include <QString>

#include <optional>

// What the note editor held: the note it edits, by its file base name (empty for a new note), and the
// subject and text as typed.
struct NoteDraft
{
    QString noteFile;
    QString subject;
    QString text;

    bool operator==(const NoteDraft &) const = default;
};

// The draft of one data directory: the typed text of an open editor, kept on this machine alone (in
// the state directory, named after the data directory's real path) so that a crash, a kill or a
// power cut loses nothing typed, and no sync tool carries it to another machine.
class DraftFile final
{
public:
    // stateDirectory ends in "/" and need not exist yet; dataDirectory must exist.
    DraftFile(const QString &stateDirectory, const QString &dataDirectory);

    const QString &path() const { return m_path; }

    // Replaces the draft atomically; the file has mode 0600 in a directory of mode 0700.
    WriteResult write(const NoteDraft &draft) const;
    // The draft, or nothing when there is none or it cannot be read; one that cannot be read is kept.
    std::optional<NoteDraft> read() const;
    void remove() const;

private:
    QString m_stateDirectory;
    QString m_dataDirectory;
    QString m_path;
};
