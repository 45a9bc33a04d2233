/*
 * Checks the font rules without any window. The rules covered are stripping foundry tags from
 * family names, testing a typed face against the offered faces, turning a typed size into a stored
 * whole point size, and choosing a face and size that fall back to what the target shows. Each
 * data function feeds rows to the test of the same name, and the face cases use the fixed Offered
 * list.
 */
#include "core/fonts/fontrules.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestFontRules final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plainFamilyNames_data();
    void plainFamilyNames();
    void fontAvailable_data();
    void fontAvailable();
    void availabilityLetsTheWindowAnswerBeforeEachComparison();
    void chosenSize_data();
    void chosenSize();
    void chosenFontFallsBackToWhatTheTargetShows_data();
    void chosenFontFallsBackToWhatTheTargetShows();
};

namespace {
// Three faces, so a search that compares against all of them yields three times.
const QStringList Offered = {u"DejaVu Sans"_s, u"DejaVu Serif"_s, u"Liberation Mono"_s};
}

void TestFontRules::plainFamilyNames_data()
{
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<QStringList>("plain");

    QTest::newRow("untagged") << QStringList{u"DejaVu Sans"_s, u"Noto Sans"_s}
                              << QStringList{u"DejaVu Sans"_s, u"Noto Sans"_s};
    // Tags are dropped, and names that become equal merge into one, kept at the first place. A tag
    // with a space inside, "[URW ]", goes too.
    QTest::newRow("one family of two foundries")
        << QStringList{u"Bitstream Charter"_s, u"C059 [UKWN]"_s, u"C059 [urw]"_s, u"D050000L [URW ]"_s,
                       u"D050000L [urw]"_s}
        << QStringList{u"Bitstream Charter"_s, u"C059"_s, u"D050000L"_s};
    // A bracket inside a name, or a name that is only a bracket, is kept.
    QTest::newRow("brackets inside a name stay")
        << QStringList{u"Odd [x] Face"_s, u"[only]"_s} << QStringList{u"Odd [x] Face"_s, u"[only]"_s};
}

void TestFontRules::plainFamilyNames()
{
    QFETCH(QStringList, families);
    QFETCH(QStringList, plain);
    QCOMPARE(::plainFamilyNames(families), plain);
}

void TestFontRules::fontAvailable_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("trimmed");

    QTest::newRow("exact") << u"DejaVu Serif"_s << true << u"DejaVu Serif"_s;
    QTest::newRow("other case, spaces around") << u"  dejavu SANS \t"_s << true << u"dejavu SANS"_s;
    QTest::newRow("misspelt") << u"DejaVu Sams"_s << false << u"DejaVu Sams"_s;
    QTest::newRow("part of a name") << u"DejaVu"_s << false << u"DejaVu"_s;
    QTest::newRow("empty") << u"   "_s << false << QString();
    QTest::newRow("foundry tag") << u"DejaVu Serif [urw]"_s << true << u"DejaVu Serif"_s;
}

// FontAvailable trims the typed name in place and drops a trailing tag, then matches whole names
// regardless of case, so "DejaVu" alone is no match. A source with no fonts offers nothing.
void TestFontRules::fontAvailable()
{
    QFETCH(QString, typed);
    QFETCH(bool, available);
    QFETCH(QString, trimmed);

    QCOMPARE(FontAvailable(Offered, typed), available);
    QCOMPARE(typed, trimmed);
    QString any = u"DejaVu Sans"_s;
    QVERIFY2(!FontAvailable({}, any), "a source without fonts offers none");
}

// The callback runs once before each comparison. "Liberation Mono" is the third offered face, and
// a miss also compares against all three.
void TestFontRules::availabilityLetsTheWindowAnswerBeforeEachComparison()
{
    int yields = 0;
    QString name = u"Liberation Mono"_s;
    QVERIFY(FontAvailable(Offered, name, [&yields] { ++yields; }));
    QCOMPARE(yields, 3);
    name = u"Nothing"_s;
    yields = 0;
    QVERIFY(!FontAvailable(Offered, name, [&yields] { ++yields; }));
    QCOMPARE(yields, 3);
}

// Sizes are trimmed, clamped to 4..55 and rounded half to even. Text that is no number, or is
// empty, keeps the present size, itself rounded half to even, so 8.5 gives 8.
void TestFontRules::chosenSize_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("present");
    QTest::addColumn<int>("stored");

    QTest::newRow("a listed size") << u"12"_s << 9.0 << 12;
    QTest::newRow("above the range") << u"70"_s << 9.0 << 55;
    QTest::newRow("below the range") << u"3"_s << 9.0 << 4;
    QTest::newRow("half to even, down") << u"10.5"_s << 9.0 << 10;
    QTest::newRow("half to even, up") << u"11.5"_s << 9.0 << 12;
    QTest::newRow("spaces around") << u" 14 "_s << 9.0 << 14;
    QTest::newRow("a word keeps the present size") << u"large"_s << 9.0 << 9;
    QTest::newRow("empty keeps the present size") << QString() << 11.0 << 11;
    QTest::newRow("present size rounded, half to even") << u"big"_s << 8.5 << 8;
}

void TestFontRules::chosenSize()
{
    QFETCH(QString, typed);
    QFETCH(double, present);
    QFETCH(int, stored);

    QCOMPARE(chosenFontSize(typed, present), stored);
}

void TestFontRules::chosenFontFallsBackToWhatTheTargetShows_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("storedFace");
    QTest::addColumn<int>("storedSize");

    QTest::newRow("offered face, typed size")
        << u" liberation mono "_s << u"20"_s << u"liberation mono"_s << 20;
    QTest::newRow("face nobody offers") << u"Comic Sans"_s << u"20"_s << u"Shown Face"_s << 20;
    QTest::newRow("nothing usable") << u""_s << u"x"_s << u"Shown Face"_s << 10;
}

void TestFontRules::chosenFontFallsBackToWhatTheTargetShows()
{
    QFETCH(QString, face);
    QFETCH(QString, size);
    QFETCH(QString, storedFace);
    QFETCH(int, storedSize);

    // The target shows "Shown Face" at 9.75. An unoffered face falls back to that face, and an
    // unusable size falls back to 9.75 rounded, which is 10.
    const PendingFont chosen = chosenFont(Offered, face, size, {u"Shown Face"_s, 9.75});
    QCOMPARE(chosen, (PendingFont{storedFace, storedSize}));
}

QTEST_GUILESS_MAIN(TestFontRules)
#include "tst_fontrules.moc"
