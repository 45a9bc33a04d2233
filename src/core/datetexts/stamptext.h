#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include <optional>

// The locale whose date and time formats the user chose: LC_ALL, else LC_TIME, else LANG.
QLocale userTimeLocale();

// The locale's long time format without its time-zone field ("h:mm:ss AP t" gives "h:mm:ss AP").
QString longTimeFormat(const QLocale &locale);

// A date and a time in the locale's long formats, joined by one blank.
QString longDateTimeText(QDate date, QTime time, const QLocale &locale);

// A stamp "yyyymmddhhnnss" in the locale's long date and long time formats: "(unknown)" for a text
// that is not 14 characters long, nothing for 14 characters that are no valid date and time.
std::optional<QString> StampDisplayText(const QString &stamp, const QLocale &locale);
