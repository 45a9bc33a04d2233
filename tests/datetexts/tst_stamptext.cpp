/*
 * Tests how `StampDisplayText` turns a 14-digit stamp of year, month, day, hour, minute and second
 * into a long date and time in the given locale. A stamp of the wrong length gives the text
 * "(unknown)", while one of the right length with an impossible or non-digit field gives no text
 * at all. It also checks that `longTimeFormat` yields a trimmed format with no time zone field.
 * Finally it checks that `userTimeLocale` picks its locale from the environment variables in
 * priority order.
 */
#include "core/datetexts/stamptext.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The text of a stamp in the long formats of two regions, and the stamps that have no date.
class TestStampText final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void longFormats_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("stamp");
        QTest::addColumn<QString>("expected");
        QTest::newRow("us afternoon")
            << u"en_US"_s << u"19970625134805"_s << u"Wednesday, June 25, 1997 1:48:05\u0020PM"_s;
        QTest::newRow("us midnight") << u"en_US"_s << u"19970625000000"_s
                                     << u"Wednesday, June 25, 1997 12:00:00\u0020AM"_s;
        QTest::newRow("us noon") << u"en_US"_s << u"19970625120000"_s
                                 << u"Wednesday, June 25, 1997 12:00:00\u0020PM"_s;
        QTest::newRow("us september")
            << u"en_US"_s << u"20240905080910"_s << u"Thursday, September 5, 2024 8:09:10\u0020AM"_s;
        QTest::newRow("de afternoon")
            << u"de_DE"_s << u"19970625134805"_s << u"Mittwoch, 25. Juni 1997 13:48:05"_s;
        QTest::newRow("de midnight") << u"de_DE"_s << u"19970625000000"_s
                                     << u"Mittwoch, 25. Juni 1997 00:00:00"_s;
        QTest::newRow("de noon") << u"de_DE"_s << u"19970625120000"_s
                                 << u"Mittwoch, 25. Juni 1997 12:00:00"_s;
        QTest::newRow("de september")
            << u"de_DE"_s << u"20240905080910"_s << u"Donnerstag, 5. September 2024 08:09:10"_s;
        QTest::newRow("leap day") << u"de_DE"_s << u"20240229235959"_s
                                  << u"Donnerstag, 29. Februar 2024 23:59:59"_s;
    }
    void longFormats()
    {
        QFETCH(QString, locale);
        QFETCH(QString, stamp);
        QFETCH(QString, expected);
        const std::optional<QString> text = StampDisplayText(stamp, QLocale(locale));
        QVERIFY(text);
        // Newer locale data puts a narrow no-break space before AM and PM.
        QCOMPARE(QString(*text).replace(QChar(0x202F), QLatin1Char(' ')), expected);
    }

    void wrongLengthIsUnknown_data()
    {
        QTest::addColumn<QString>("stamp");
        QTest::newRow("empty") << QString();
        // Lengths just below and above fourteen characters, and even a fourteen-letter text of the
        // wrong length, all give "(unknown)" rather than no text.
        QTest::newRow("12 characters") << u"199706251348"_s;
        QTest::newRow("15 characters") << u"199706251348055"_s;
        QTest::newRow("13 letters") << u"not a stamp!!"_s;
    }
    void wrongLengthIsUnknown()
    {
        QFETCH(QString, stamp);
        QCOMPARE(StampDisplayText(stamp, QLocale(u"en_US"_s)), std::optional<QString>(u"(unknown)"_s));
    }

    void invalidDateHasNoText_data()
    {
        QTest::addColumn<QString>("stamp");
        QTest::newRow("month 13") << u"19971325134805"_s;
        QTest::newRow("month 00") << u"19970025134805"_s;
        QTest::newRow("day 32") << u"19970632134805"_s;
        // The day is checked against its month, so 30 February fails even though 30 is a valid day
        // number.
        QTest::newRow("february 30") << u"19970230134805"_s;
        QTest::newRow("hour 25") << u"19970625254805"_s;
        QTest::newRow("minute 60") << u"19970625136005"_s;
        QTest::newRow("letters") << u"1997062513480x"_s;
        // A plus sign inside a field must be rejected, even though a signed number would otherwise
        // parse.
        QTest::newRow("signed") << u"1997+625134805"_s;
        QTest::newRow("blanks") << u"              "_s;
    }
    void invalidDateHasNoText()
    {
        QFETCH(QString, stamp);
        QCOMPARE(StampDisplayText(stamp, QLocale(u"en_US"_s)), std::nullopt);
    }

    void longTimeHasNoTimeZone()
    {
        for (const QString &name : {u"en_US"_s, u"de_DE"_s, u"ja_JP"_s, u"fr_FR"_s}) {
            const QString format = longTimeFormat(QLocale(name));
            // The letter t in a Qt time format means the time zone, so its absence shows that the
            // zone was removed.
            QVERIFY2(!format.contains(QLatin1Char('t')), qPrintable(name + u": "_s + format));
            QVERIFY2(!format.isEmpty() && format == format.trimmed(), qPrintable(name));
        }
    }

    void userLocaleFollowsTheTimeCategory_data()
    {
        QTest::addColumn<QString>("all");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("expected");
        QTest::newRow("LC_TIME over LANG") << QString() << u"de_DE.UTF-8"_s << u"en_US.UTF-8"_s << u"de_DE"_s;
        QTest::newRow("LC_ALL over LC_TIME")
            << u"en_US.UTF-8"_s << u"de_DE.UTF-8"_s << QString() << u"en_US"_s;
        QTest::newRow("LANG alone") << QString() << QString() << u"de_DE.UTF-8"_s << u"de_DE"_s;
        QTest::newRow("nothing set") << QString() << QString() << QString() << u"C"_s;
    }
    void userLocaleFollowsTheTimeCategory()
    {
        QFETCH(QString, all);
        QFETCH(QString, time);
        QFETCH(QString, lang);
        QFETCH(QString, expected);
        const auto set = [](const char *name, const QString &value) {
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value.toUtf8());
        };
        set("LC_ALL", all);
        set("LC_TIME", time);
        set("LANG", lang);
        // `LC_ALL` overrides `LC_TIME`, which overrides `LANG`. The encoding suffix is dropped
        // from the name, and with nothing set the result is the C locale.
        QCOMPARE(userTimeLocale().name(), expected);
    }
};

QTEST_GUILESS_MAIN(TestStampText)
#include "tst_stamptext.moc"
