/*
 * Recognizes the names of note files: an eight-character own name that starts with "quil",
 * optionally followed by Syncthing or Nextcloud conflict marks, with ".nte" as the extension.
 * isConflictCopyName takes the marks off the rest one by one through conflictMarkLength, until
 * nothing is left or no mark matches.
 */
#include "core/store/notefilenames.h"

#include <algorithm>

namespace {

constexpr qsizetype OwnNameLength = 8;
constexpr QLatin1StringView Extension(".nte");
constexpr QLatin1StringView SyncthingMark(".sync-conflict-");
constexpr QLatin1StringView NextcloudMark(" (conflicted copy ");

bool isLowerLetterOrDigit(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

bool isLetterDigitOrDash(QChar c)
{
    return isLowerLetterOrDigit(c) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           c == QLatin1Char('-');
}

bool isDigitSpaceOrDash(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(' ') || c == QLatin1Char('-');
}

// The length of the conflict mark at the start of rest, or 0 when none starts there. Syncthing's mark
// runs to the next mark or the end; the Nextcloud client's ends at its ")".
qsizetype conflictMarkLength(QStringView rest)
{
    if (rest.startsWith(SyncthingMark)) {
        // After ".sync-conflict-" the mark runs over letters, digits and dashes; a "." or a space
        // ends it, where the next mark may begin.
        const qsizetype end = std::find_if_not(rest.cbegin() + SyncthingMark.size(), rest.cend(),
                                               [](QChar c) { return isLetterDigitOrDash(c); }) -
                              rest.cbegin();
        // A bare ".sync-conflict-" with nothing after it is no mark.
        return end > SyncthingMark.size() ? end : 0;
    }
    if (rest.startsWith(NextcloudMark)) {
        const qsizetype close = rest.indexOf(QLatin1Char(')'));
        // A missing ")" (index -1) or a ")" right after the opening text leaves no stamp, so there
        // is no mark.
        if (close <= NextcloudMark.size())
            return 0;
        const QStringView stamp = rest.sliced(NextcloudMark.size(), close - NextcloudMark.size());
        // The stamp may hold only digits, spaces and dashes, as in "2026-12-14 101500"; the mark
        // then takes in its ")".
        return std::all_of(stamp.cbegin(), stamp.cend(), isDigitSpaceOrDash) ? close + 1 : 0;
    }
    return 0;
}

} // namespace

bool isOwnNoteFileBaseName(QStringView fileBaseName)
{
    // Only lower-case letters and digits may follow "quil", so "quilABCD" is no own name.
    return fileBaseName.size() == OwnNameLength && fileBaseName.startsWith(QLatin1String("quil")) &&
           std::all_of(fileBaseName.cbegin() + 4, fileBaseName.cend(), isLowerLetterOrDigit);
}

bool isConflictCopyName(QStringView fileBaseName)
{
    if (fileBaseName.size() <= OwnNameLength || !isOwnNoteFileBaseName(fileBaseName.first(OwnNameLength)))
        return false;
    QStringView rest = fileBaseName.sliced(OwnNameLength);
    while (!rest.isEmpty()) {
        const qsizetype mark = conflictMarkLength(rest);
        if (mark == 0)
            return false;
        rest = rest.sliced(mark);
    }
    return true;
}

bool isNoteFileBaseName(QStringView fileBaseName)
{
    return isOwnNoteFileBaseName(fileBaseName) || isConflictCopyName(fileBaseName);
}

bool isGivenNoteFileBaseName(QStringView fileBaseName)
{
    return isNoteFileBaseName(fileBaseName) &&
           std::all_of(fileBaseName.cbegin() + 4, fileBaseName.cbegin() + OwnNameLength,
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

std::optional<QString> noteFileBaseNameOf(QStringView fileName)
{
    if (!fileName.endsWith(Extension))
        return std::nullopt;
    const QStringView base = fileName.chopped(Extension.size());
    if (!isNoteFileBaseName(base))
        return std::nullopt;
    return base.toString();
}
