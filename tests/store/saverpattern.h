#pragma once

#include <QString>

// The content the store saver writes in round: its first line names the round, and its length
// changes from round to round, so a torn or mixed file cannot pass for a complete one.
inline QString saverContent(int round)
{
    const QString first = QStringLiteral("round %1\r\n").arg(round);
    return first +
           QStringLiteral("line of round %1 with caf\u00e9\r\n").arg(round).repeated(20 * (round % 50 + 1));
}

// The round whose content text is, or -1 when text is not exactly such a content.
inline int saverRoundOf(const QString &text)
{
    bool ok = false;
    const int round = text.section(QLatin1Char('\r'), 0, 0).section(QLatin1Char(' '), 1).toInt(&ok);
    return ok && round >= 0 && text == saverContent(round) ? round : -1;
}
