/*
 * Checks the setting text parsers and the list-print number form with Qt Test tables. Each _data
 * slot builds rows that its paired slot fetches by column name, so renaming a column means
 * changing both. convertsText turns each optional result into text, with "-" for no value, so one
 * table covers the bool and int16 parsers together. printsIntegers and printsSingles compare the
 * exact padded output, and printedSinglesReadBack feeds printed floats back through settingNumber.
 */
#include "core/settings/listprint.h"
#include "core/settings/settingconversions.h"

#include <QTest>

#include <cfloat>

// Stored texts to values, and numbers to the list-print form the file keeps them in.
class TestSettingConversions final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void convertsText_data();
    void convertsText();
    void printsIntegers_data();
    void printsIntegers();
    void printsSingles_data();
    void printsSingles();
    void printedSinglesReadBack();
};

// bool and int16 results as text, "-" for no conversion.
void TestSettingConversions::convertsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("asBool");
    QTest::addColumn<QString>("asInt16");

    // Each row is named by its own input text, so the empty input gets an empty row name.
    auto row = [](const char *text, const char *asBool, const char *asInt16) {
        QTest::newRow(text) << QString::fromUtf8(text) << QString::fromUtf8(asBool)
                            << QString::fromUtf8(asInt16);
    };
    row("true", "true", "-");
    row("FaLsE", "false", "-");
    row("maybe", "-", "-");
    row("", "-", "-");
    // Any number other than zero reads as true, so -0.0 is false and 0.4 is true, while the int16
    // value is the rounded number.
    row("0", "false", "0");
    row("-0.0", "false", "0");
    row("1", "true", "1");
    row("-7", "true", "-7");
    row("0.4", "true", "0");
    row("9.75", "true", "10");
    // These three rows fix how half-way values round, to the even neighbour: 2.5 gives 2, 3.5
    // gives 4 and -2.5 gives -2.
    row("2.5", "true", "2");
    row("3.5", "true", "4");
    row("-2.5", "true", "-2");
    row("+4", "true", "4");
    row(".5", "true", "0");
    row("5.", "true", "5");
    row("1e3", "true", "1000");
    row("2.5E-1", "true", "0");
    row("32767", "true", "32767");
    row("32767.4", "true", "32767");
    // Range is checked after rounding. 32767.5 rounds to 32768, one past the int16 maximum, so it
    // has no int16 value, while -32768.5 rounds to the even -32768 and stays in range.
    row("32767.5", "true", "-");
    row("-32768", "true", "-32768");
    row("-32768.5", "true", "-32768");
    row("-32769", "true", "-");
    row("70000", "true", "-");
    // From here on no text gives any value: 1e400 is beyond a double, and infinity, NaN,
    // separators, hex, trailing letters, a lone exponent, point or sign, inner spaces and
    // non-ASCII digits are all refused.
    row("1e400", "-", "-");
    row("inf", "-", "-");
    row("nan", "-", "-");
    row("1,000", "-", "-");
    row("0x10", "-", "-");
    row("12abc", "-", "-");
    row("1e", "-", "-");
    row(".", "-", "-");
    row("-", "-", "-");
    row("1 2", "-", "-");
    row("\xD9\xA3", "-", "-"); // an Arabic-Indic digit
}

void TestSettingConversions::convertsText()
{
    QFETCH(QString, text);
    QFETCH(QString, asBool);
    QFETCH(QString, asInt16);

    const std::optional<bool> boolean = settingBool(text);
    QCOMPARE(boolean ? QString::fromLatin1(*boolean ? "true" : "false") : QStringLiteral("-"), asBool);
    const std::optional<int> number = settingInt16(text);
    QCOMPARE(number ? QString::number(*number) : QStringLiteral("-"), asInt16);
}

void TestSettingConversions::printsIntegers_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");
    // Integers end with one space and start with a space where a minus sign would go, so -5 prints
    // as "-5 " and INT_MIN prints in full.
    QTest::newRow("zero") << 0 << QStringLiteral(" 0 ");
    QTest::newRow("mode") << 3 << QStringLiteral(" 3 ");
    QTest::newRow("negative") << -5 << QStringLiteral("-5 ");
    QTest::newRow("large") << 9000 << QStringLiteral(" 9000 ");
    QTest::newRow("lowest") << INT_MIN << QStringLiteral("-2147483648 ");
}

void TestSettingConversions::printsIntegers()
{
    QFETCH(int, value);
    QFETCH(QString, expected);
    QCOMPARE(listPrintNumber(value), expected);
}

void TestSettingConversions::printsSingles_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");
    auto row = [](const char *name, float value, const char *expected) {
        QTest::newRow(name) << value << QString::fromLatin1(expected);
    };
    // Singles print with at most seven significant digits and no zero before the point, and
    // negative zero prints as plain 0.
    row("zero", 0.0f, " 0 ");
    row("negative zero", -0.0f, " 0 ");
    row("whole", 10.0f, " 10 ");
    row("font size", 9.75f, " 9.75 ");
    row("twips", 1440.0f, " 1440 ");
    row("negative twips", -1200.0f, "-1200 ");
    row("fraction", 8.25f, " 8.25 ");
    row("below one", 0.5f, " .5 ");
    row("negative below one", -0.5f, "-.5 ");
    row("single precision", 0.1f, " .1 ");
    row("third", 1.0f / 3.0f, " .3333333 ");
    row("seven digits", 1234.567f, " 1234.567 ");
    // 12345.678 has eight significant digits and rounds to 12345.68. 99999999 rounds at seven
    // digits up to 1E+08, once the trailing zeros are dropped.
    row("rounded to seven", 12345.678f, " 12345.68 ");
    row("largest plain", 9999999.0f, " 9999999 ");
    row("rounds up to exponent", 99999999.0f, " 1E+08 ");
    // Exponent form is used from 1E+07 upward and below .0001, with a signed two-digit exponent.
    row("exponent", 10000000.0f, " 1E+07 ");
    row("exponent with digits", 12345678.0f, " 1.234568E+07 ");
    row("smallest plain", 0.0001f, " .0001 ");
    row("small exponent", 0.000015f, " 1.5E-05 ");
    row("float max", FLT_MAX, " 3.402823E+38 ");
    // Values with no finite form print as 0.
    row("infinity", std::numeric_limits<float>::infinity(), " 0 ");
    row("not a number", std::numeric_limits<float>::quiet_NaN(), " 0 ");
}

void TestSettingConversions::printsSingles()
{
    QFETCH(float, value);
    QFETCH(QString, expected);
    QCOMPARE(listPrintNumber(value), expected);
}

void TestSettingConversions::printedSinglesReadBack()
{
    for (const float value : {0.5f, -0.5f, 9.75f, 1234.567f, 1.5e-5f, 12345678.0f}) {
        // trimmed() strips the padding spaces before parsing, and the check compares the result as
        // a float.
        const std::optional<double> back = settingNumber(listPrintNumber(value).trimmed());
        QVERIFY(back);
        QCOMPARE(float(*back), value);
    }
}

QTEST_GUILESS_MAIN(TestSettingConversions)
#include "tst_settingconversions.moc"
