/*
 * Checks how AnimationChooser picks the animation for each hide, and the two keyword parsers that
 * feed it numbers. Random choices are made thousands of times from a seeded MersenneRandom to show
 * they stay in range, never repeat back to back and reach every number. A number set by
 * setForcedAnimation is used by one choice and then reads as -1. requestCycle steps one past the
 * current animation and wraps after 17, and passing false to chooseNext gives NoAnimation while
 * the forced number stays in place. The keyword tests map note text to an integer, or to -1 or a
 * default when the text is rejected.
 */
#include "core/hide/animationchooser.h"
#include "core/hide/keywordnumbers.h"
#include "services/mersennerandom.h"

#include <QSet>
#include <QTest>

class TestAnimationChoice final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomChoiceKeepsItsRules_data();
    void randomChoiceKeepsItsRules();
    void forcedAnimationCountsOnce();
    void cycleStepsThroughAllInOrder();
    void disabledAnimationChoosesNone();
    void choiceEndsWhateverTheGeneratorAnswers();
    void forcedAnimationKeyword_data();
    void forcedAnimationKeyword();
    void starCountKeyword_data();
    void starCountKeyword();
};

void TestAnimationChoice::randomChoiceKeepsItsRules_data()
{
    QTest::addColumn<int>("forced");
    QTest::addColumn<int>("highest");
    // Forced -1 means no keyword, so random choices cover 1 to 11; forced 0 widens them to all 17
    // numbers.
    QTest::newRow("default: 1 to 11") << -1 << 11;
    QTest::newRow("ani 0: all seventeen") << 0 << 17;
}

void TestAnimationChoice::randomChoiceKeepsItsRules()
{
    QFETCH(int, forced);
    QFETCH(int, highest);
    MersenneRandom random;
    random.seed(20240315);
    AnimationChooser chooser;
    QSet<int> seen;
    int previous = 0;
    // Ten thousand choices are enough to meet every number, so the set's size at the end shows
    // full coverage, with the range check below ruling out strays.
    for (int restart = 0; restart < 10000; ++restart) {
        // The keyword note is read again at every hide; 0 keeps the whole range open.
        chooser.setForcedAnimation(forced);
        const int number = chooser.chooseNext(random, true);
        QVERIFY2(number >= 1 && number <= highest, qPrintable(QString::number(number)));
        // previous starts at 0, which is never a valid number, so the first choice passes this
        // check.
        QVERIFY2(number != previous, qPrintable(QStringLiteral("%1 twice at %2").arg(number).arg(restart)));
        seen.insert(number);
        previous = number;
    }
    QCOMPARE(seen.size(), highest);
}

void TestAnimationChoice::forcedAnimationCountsOnce()
{
    MersenneRandom random;
    random.seed(7);
    AnimationChooser chooser;
    for (int hide = 0; hide < 50; ++hide) {
        // One choice consumes the forced number, so it is set again before each hide.
        chooser.setForcedAnimation(5);
        QCOMPARE(chooser.chooseNext(random, true), 5);
        QCOMPARE(chooser.forcedAnimation(), -1);
        // Restarts within the same hide are random again, and never 5 straight after 5.
        const int restart = chooser.chooseNext(random, true);
        // With the forced value gone, restarts come from the default range 1 to 11.
        QVERIFY(restart != 5 && restart >= 1 && restart <= 11);
    }
    // A forced animation beyond the random range comes too.
    chooser.setForcedAnimation(15);
    QCOMPARE(chooser.chooseNext(random, true), 15);
}

void TestAnimationChoice::cycleStepsThroughAllInOrder()
{
    MersenneRandom random;
    random.seed(11);
    AnimationChooser chooser;
    chooser.requestCycle();
    // With no current animation yet, a cycle starts at 1.
    QCOMPARE(chooser.chooseNext(random, true), 1); // from no animation yet
    for (int expected = 2; expected <= 17; ++expected) {
        chooser.requestCycle();
        QCOMPARE(chooser.chooseNext(random, true), expected);
        // A cycle request covers one choice only and is cleared by it.
        QVERIFY(!chooser.cycleRequested());
    }
    chooser.requestCycle();
    // After 17 the cycle wraps back to 1.
    QCOMPARE(chooser.chooseNext(random, true), 1);

    // A forced choice from the keyword note wins over the cycle once, then the cycle goes on from it.
    chooser.setForcedAnimation(9);
    chooser.requestCycle();
    QCOMPARE(chooser.chooseNext(random, true), 9);
    chooser.requestCycle();
    QCOMPARE(chooser.chooseNext(random, true), 10);
}

void TestAnimationChoice::disabledAnimationChoosesNone()
{
    MersenneRandom random;
    AnimationChooser chooser;
    chooser.setForcedAnimation(4);
    // With animation off the choice is NoAnimation and the forced number is not consumed.
    QCOMPARE(chooser.chooseNext(random, false), AnimationChooser::NoAnimation);
    QCOMPARE(chooser.currentAnimation(), AnimationChooser::NoAnimation);
    QCOMPARE(chooser.forcedAnimation(), 4); // kept for when animation is switched on again
    chooser.requestCycle();
    // The kept forced number wins over the cycle, and the cycle then steps on from it to 5.
    QCOMPARE(chooser.chooseNext(random, true), 4);
    chooser.requestCycle();
    QCOMPARE(chooser.chooseNext(random, true), 5);
}

// A generator stuck on one answer must not trap the choice in a loop (a test fake answers that way).
void TestAnimationChoice::choiceEndsWhateverTheGeneratorAnswers()
{
    // Answers 0.5 to every draw, so any retry in the chooser meets the same value each time.
    class StuckRandom final : public RandomSource
    {
    public:
        void seed(quint64) override {}
        double next() override { return 0.5; }
    } random;
    AnimationChooser chooser;
    const int first = chooser.chooseNext(random, true);
    const int second = chooser.chooseNext(random, true);
    // Even when every draw is the same, consecutive choices must still differ.
    QVERIFY(first != second);
    QVERIFY(chooser.chooseNext(random, true) != second);
}

void TestAnimationChoice::forcedAnimationKeyword_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty") << QString() << -1;
    QTest::newRow("word") << QStringLiteral("five") << -1;
    QTest::newRow("zero: any") << QStringLiteral("0") << 0;
    QTest::newRow("one") << QStringLiteral("1") << 1;
    QTest::newRow("seventeen") << QStringLiteral("17") << 17;
    QTest::newRow("fraction cut down") << QStringLiteral("5.9") << 5;
    QTest::newRow("17.9 cut down") << QStringLiteral("17.9") << 17;
    QTest::newRow("eighteen") << QStringLiteral("18") << -1;
    QTest::newRow("negative") << QStringLiteral("-1") << -1;
    // Fractions are floored, not cut toward zero, so -0.5 becomes -1 and is rejected instead of
    // becoming 0.
    QTest::newRow("small negative fraction floors below 0") << QStringLiteral("-0.5") << -1;
    QTest::newRow("blanks around") << QStringLiteral(" 3 ") << 3;
    // Exponent notation is accepted and blanks around the number are ignored; only 0 to 17 pass,
    // and anything else, including nan, inf and huge values, gives -1.
    QTest::newRow("exponent") << QStringLiteral("1e1") << 10;
    QTest::newRow("not a number") << QStringLiteral("nan") << -1;
    QTest::newRow("infinite") << QStringLiteral("inf") << -1;
    QTest::newRow("huge") << QStringLiteral("1e300") << -1;
}

void TestAnimationChoice::forcedAnimationKeyword()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(forcedAnimationFromKeyword(text), expected);
}

void TestAnimationChoice::starCountKeyword_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    // Empty or non-numeric text gives the default of 47 stars; numbers are floored and then
    // clamped to 10..256, so 3 gives 10, 300 and 1e300 give 256, and 99.9 gives 99.
    QTest::newRow("none") << QString() << 47;
    QTest::newRow("word") << QStringLiteral("many") << 47;
    QTest::newRow("above 256") << QStringLiteral("300") << 256;
    QTest::newRow("below 10") << QStringLiteral("3") << 10;
    QTest::newRow("negative") << QStringLiteral("-40") << 10;
    QTest::newRow("in range") << QStringLiteral("100") << 100;
    QTest::newRow("fraction") << QStringLiteral("99.9") << 99;
    QTest::newRow("huge") << QStringLiteral("1e300") << 256;
}

void TestAnimationChoice::starCountKeyword()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(starCountFromKeyword(text), expected);
}

QTEST_GUILESS_MAIN(TestAnimationChoice)
#include "tst_animationchoice.moc"
