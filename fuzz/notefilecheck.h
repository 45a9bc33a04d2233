#pragma once

#include "core/files/textcodec.h"
#include "core/store/notefile.h"
#include "core/store/noterecord.h"
#include "core/store/scrambling.h"

#include <QString>

// Reads bytes as a note file the way loading and showing a note do, and checks what must hold for
// any input: the stored content unscrambles and scrambles back to itself, and a file written from
// what was read reads back the same. Returns what broke, or the empty text.
inline QString checkNoteFile(const QByteArray &bytes)
{
    const NoteFileHeader header = parseNoteFileHeader(bytes);
    if (header.isProtected && header.keyBlock.size() != KeyBlockLength)
        return QStringLiteral("key block of %1 bytes").arg(header.keyBlock.size());
    const QByteArray stored = storedContentOf(bytes);
    if (withCrLfLineEnds(stored) != stored)
        return QStringLiteral("stored content with a line end other than CR LF");

    QByteArray contentBytes = plainContentOf(stored).value_or(QByteArray());
    if (!stored.startsWith('!') && stored.size() >= KeyBlockLength) {
        contentBytes = UnscrambleContent(stored);
        if (contentBytes.size() != stored.size() - KeyBlockLength)
            return QStringLiteral("unscrambled content of the wrong length");
        if (ScrambleContent(stored.first(KeyBlockLength), contentBytes) != stored.sliced(KeyBlockLength))
            return QStringLiteral("scrambling does not give the stored content back");
    }

    const QString content = decodeText(contentBytes);
    const QByteArray rewritten =
        composeNoteFile(header.created, header.modified, header.subject, plainStoredContent(content));
    const NoteFileHeader reread = parseNoteFileHeader(rewritten);
    if (reread.format != NoteFileFormat::Current || reread.created != header.created ||
        reread.modified != header.modified || reread.subject != header.subject || reread.isProtected)
        return QStringLiteral("a rewritten file reads back another header");
    // A damaged key block may end between a CR and its LF; saving makes that lone line end CR LF.
    const QString expected = decodeText(withCrLfLineEnds(content.toUtf8()));
    if (decodeText(plainContentOf(storedContentOf(rewritten)).value_or(QByteArray())) != expected)
        return QStringLiteral("a rewritten file reads back another content");
    return {};
}
