/*
 * Turns "yyyymmddhhnnss" stamps into the user's long date and time text, using a time format
 * stripped of its time-zone field. The locale comes from the environment. digits reads each fixed
 * field and refuses anything but ASCII digits. The parsed parts must then form a valid QDate and
 * QTime.
 */
#include "core/datetexts/stamptext.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace {

constexpr int StampLength = 14;

// The field "t" (time zone) of a format, with the blank that separates it from the rest. Quoted
// text is kept as it stands.
QString withoutTimeZone(const QString &format)
{
    QString kept;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted || c != QLatin1Char('t')) {
            kept.append(c);
            continue;
        }
        // A run such as "tttt" counts as one field and goes as a whole.
        while (i + 1 < format.size() && format.at(i + 1) == QLatin1Char('t'))
            ++i;
        // The blank goes from before the field when there is one, else from after it, so "h:mm t"
        // and "t h:mm" both give "h:mm".
        if (kept.endsWith(QLatin1Char(' ')))
            kept.chop(1);
        else if (i + 1 < format.size() && format.at(i + 1) == QLatin1Char(' '))
            ++i;
    }
    return kept.trimmed();
}

std::optional<int> digits(const QString &stamp, int from, int count)
{
    bool ok = false;
    const QStringView part = QStringView(stamp).mid(from, count);
    for (const QChar c : part) {
        // toInt alone would take a leading sign such as "+1"; only ASCII digits pass here.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    const int value = part.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

QLocale userTimeLocale()
{
    for (const char *variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return QLocale(name);
    }
    // With none of the three variables set, the C locale's formats apply.
    return QLocale::c();
}

QString longTimeFormat(const QLocale &locale)
{
    return withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
}

QString longDateTimeText(QDate date, QTime time, const QLocale &locale)
{
    return locale.toString(date, QLocale::LongFormat) + QLatin1Char(' ') +
           locale.toString(time, longTimeFormat(locale));
}

std::optional<QString> StampDisplayText(const QString &stamp, const QLocale &locale)
{
    // A wrong length gives the translated "(unknown)" as a value; only a stamp of the right length
    // that fails below gives no value.
    if (stamp.size() != StampLength)
        return QCoreApplication::translate("StampText", "(unknown)");
    const auto year = digits(stamp, 0, 4);
    const auto month = digits(stamp, 4, 2);
    const auto day = digits(stamp, 6, 2);
    const auto hour = digits(stamp, 8, 2);
    const auto minute = digits(stamp, 10, 2);
    const auto second = digits(stamp, 12, 2);
    if (!year || !month || !day || !hour || !minute || !second)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    const QTime time(*hour, *minute, *second);
    // Fields made of valid digits may still name no date or time, such as month 13 or hour 24.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return longDateTimeText(date, time, locale);
}
