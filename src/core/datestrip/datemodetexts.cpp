#include "core/datestrip/datemodetexts.h"

#include "core/datestrip/dateframe.h"

namespace {

struct DateModeText
{
    const char *caption;
    const char *description;
    const char *lead; // the date modes end with an example; the other modes have none
    const char *example;
};

constexpr const char *DateLead = "Example: June 25, 1997 would be displayed as";

const DateModeText &dateModeText(int dateMode)
{
    static const DateModeText texts[DateModeCount] = {
        {"Normal 1", "Current date, showing month, day, and year.", DateLead, "06-25.1997"},
        {"Normal 1 - e", "Current date in European format, showing day, month, and year.", DateLead,
         "25.06.1997"},
        {"Normal 2", "Current date, showing year, month, and day.", DateLead, "1997.0625"},
        {"Normal 2 - e", "Current date in European, showing year, day, and month.", DateLead, "1997.2506"},
        {"Stardate", "Current date and time in stardate format, showing year, month, day, hour, and minute.",
         "Example: June 25, 1997 at 01:48pm would be", "70625.1348"},
        {"App. stardate",
         "Approximation of current \"future\" date displayed in stardate format.  An example is 50713.9.  "
         "40 plus the number of years since TNG started in 1987 makes up the first two digits.  713 means "
         "a date in the later half of a show's season.  9 hints that it's almost midnight.",
         nullptr, nullptr},
        {"Random digits",
         "Random digits will be displayed, and the digits will be updated every 1~2 seconds.", nullptr,
         nullptr},
    };
    return texts[dateMode];
}

bool knownMode(int dateMode)
{
    return dateMode >= 0 && dateMode < DateModeCount;
}

} // namespace

QString dateModeCaption(int dateMode)
{
    return knownMode(dateMode) ? QString::fromLatin1(dateModeText(dateMode).caption) : QString();
}

QString dateModeDescription(int dateMode)
{
    if (!knownMode(dateMode))
        return {};
    const DateModeText &text = dateModeText(dateMode);
    QString description = QString::fromLatin1(text.description);
    if (text.example) {
        description += QLatin1String("\n\n") + QLatin1String(text.lead) + QLatin1Char('\n') +
                       QLatin1String(text.example);
    }
    return description;
}
