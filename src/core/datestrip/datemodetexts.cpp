/*
 * Gives the options panel's caption and description for each date mode from one table indexed by
 * mode number. The texts are marked with QT_TRANSLATE_NOOP under the context "DateModes" and are
 * translated only when asked for, under that same context. A change to either side must keep the
 * two matching, or the translation is not found. The public functions check the mode before they
 * index the table.
 */
#include "core/datestrip/datemodetexts.h"

#include "core/datestrip/dateframe.h"

#include <QCoreApplication>

namespace {

struct DateModeText
{
    const char *caption;
    const char *description;
    const char *lead; // the date modes end with an example; the other modes have none
    // The example is appended as it stands, untranslated, after the translated lead.
    const char *example;
};

// The lead shared by the four plain date modes; the stardate mode has its own lead, which names
// the time as well.
constexpr const char *DateLead =
    QT_TRANSLATE_NOOP("DateModes", "Example: June 25, 1997 would be displayed as");

const DateModeText &dateModeText(int dateMode)
{
    static const DateModeText texts[DateModeCount] = {
        {QT_TRANSLATE_NOOP("DateModes", "Normal 1"),
         QT_TRANSLATE_NOOP("DateModes", "Current date, showing month, day, and year."), DateLead,
         "06-25.1997"},
        {QT_TRANSLATE_NOOP("DateModes", "Normal 1 - e"),
         QT_TRANSLATE_NOOP("DateModes", "Current date in European format, showing day, month, and year."),
         DateLead, "25.06.1997"},
        {QT_TRANSLATE_NOOP("DateModes", "Normal 2"),
         QT_TRANSLATE_NOOP("DateModes", "Current date, showing year, month, and day."), DateLead,
         "1997.0625"},
        {QT_TRANSLATE_NOOP("DateModes", "Normal 2 - e"),
         QT_TRANSLATE_NOOP("DateModes", "Current date in European, showing year, day, and month."), DateLead,
         "1997.2506"},
        {QT_TRANSLATE_NOOP("DateModes", "Stardate"),
         QT_TRANSLATE_NOOP(
             "DateModes",
             "Current date and time in stardate format, showing year, month, day, hour, and minute."),
         QT_TRANSLATE_NOOP("DateModes", "Example: June 25, 1997 at 01:48pm would be"), "70625.1348"},
        {QT_TRANSLATE_NOOP("DateModes", "App. stardate"),
         QT_TRANSLATE_NOOP(
             "DateModes", "Approximation of current \"future\" date displayed in stardate format.  An "
                          "example is 50713.9.  "
                          "40 plus the number of years since TNG started in 1987 makes up the first two "
                          "digits.  713 means "
                          "a date in the later half of a show's season.  9 hints that it's almost midnight."),
         nullptr, nullptr},
        {QT_TRANSLATE_NOOP("DateModes", "Random digits"),
         QT_TRANSLATE_NOOP(
             "DateModes",
             "Random digits will be displayed, and the digits will be updated every 1~2 seconds."),
         nullptr, nullptr},
    };
    // There is no bounds check here; callers pass only modes that knownMode accepts.
    return texts[dateMode];
}

bool knownMode(int dateMode)
{
    return dateMode >= 0 && dateMode < DateModeCount;
}

} // namespace

QString dateModeCaption(int dateMode)
{
    // An unknown mode gives the empty text rather than reading past the table.
    return knownMode(dateMode) ? QCoreApplication::translate("DateModes", dateModeText(dateMode).caption)
                               : QString();
}

QString dateModeDescription(int dateMode)
{
    if (!knownMode(dateMode))
        return {};
    const DateModeText &text = dateModeText(dateMode);
    QString description = QCoreApplication::translate("DateModes", text.description);
    // Modes 5 and 6 have no example, so their description is the translated text alone. Mode 0
    // gives its description, a blank line, the lead, a line feed and "06-25.1997".
    if (text.example) {
        description += QLatin1String("\n\n") + QCoreApplication::translate("DateModes", text.lead) +
                       QLatin1Char('\n') + QLatin1String(text.example);
    }
    return description;
}
