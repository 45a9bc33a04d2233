/*
 * Saves, loads and deletes an editor draft as a JSON object holding the data directory, the note,
 * the subject and the text. The path is fixed when the DraftFile is built.
 */
#include "core/drafts/notedraft.h"

#include "core/startup/machinelocal.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString DataDirectoryKey = QStringLiteral("dataDirectory");
const QString NoteKey = QStringLiteral("note");
const QString SubjectKey = QStringLiteral("subject");
const QString TextKey = QStringLiteral("text");

} // namespace

// stateDirectory is joined without a separator, so it must end in "/".
DraftFile::DraftFile(const QString &stateDirectory, const QString &dataDirectory)
    : m_stateDirectory(stateDirectory), m_dataDirectory(dataDirectory),
      m_path(stateDirectory + QStringLiteral("draft-%1.json").arg(dataDirectoryKey(dataDirectory)))
{
}

WriteResult DraftFile::write(const NoteDraft &draft) const
{
    // A state directory that cannot be made private stops the write before any file is made.
    if (const QString problem = preparePrivateDirectory(m_stateDirectory); !problem.isEmpty())
        return {false, problem};
    // The data directory is named for whoever finds the file; the name alone is a hash.
    const QJsonObject object{{DataDirectoryKey, m_dataDirectory},
                             {NoteKey, draft.noteFile},
                             {SubjectKey, draft.subject},
                             {TextKey, draft.text}};
    return writeFileSafely(m_path, QJsonDocument(object).toJson());
}

std::optional<NoteDraft> DraftFile::read() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    const QJsonObject object = document.object();
    // Invalid JSON, or a subject or text that is not a string, gives no draft; a missing note name
    // reads as empty, which means a new note.
    if (!document.isObject() || !object.value(SubjectKey).isString() || !object.value(TextKey).isString())
        return std::nullopt;
    return NoteDraft{object.value(NoteKey).toString(), object.value(SubjectKey).toString(),
                     object.value(TextKey).toString()};
}

void DraftFile::remove() const
{
    // The removal's result is not looked at, so a draft that was never written is no error.
    QFile::remove(m_path);
}
