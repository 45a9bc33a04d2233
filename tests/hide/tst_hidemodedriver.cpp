/*
 * Drives HideModeDriver with a seeded random source, a scripted animation runner and hooks that
 * only append to a log. The test then checks three things: that log, the animation numbers the
 * runner recorded, and the driver's restart marker. The runner plays no frames. During each
 * non-still animation it calls whilePlaying, where a test acts as the user would (view the notes,
 * ask for a new animation, open a panel), and run returns once that call ends. Date timer ticks
 * are simulated by calling onDateTimerTick directly, so every restart starts at a point the test
 * chooses. init builds a fresh driver before each test, and cleanup fails any test that left an
 * animation unstopped.
 */
#include "core/hide/animationrunner.h"
#include "core/hide/hidemodedriver.h"
#include "services/mersennerandom.h"

#include <QHash>
#include <QStringList>
#include <QTest>

#include <functional>

namespace {

// Plays nothing: records each animation and runs what the user does while it plays. A real frame
// loop only ends when stopped, so a run that nobody stopped is counted.
class ScriptedRunner final : public AnimationRunner
{
public:
    // Records the number, then hands control to whilePlaying while isRunning() is true, for every
    // number except 11. 11 is the still picture: whilePlaying is not called, nothing is counted as
    // unstopped, and run returns true, while every other number returns false. m_stopped is reset
    // at each start, so a stop requested during an earlier run does not count for this one.
    bool run(int number) override
    {
        runs.append(number);
        m_running = true;
        m_stopped = false;
        const bool still = number == 11;
        if (!still) {
            if (whilePlaying)
                whilePlaying(number);
            if (!m_stopped)
                ++unstoppedRuns;
        }
        m_running = false;
        return still;
    }
    void requestStop() override
    {
        // Counts every request, repeats within one run included; only m_stopped decides whether
        // the current run counts as stopped.
        m_stopped = true;
        ++stopRequests;
    }
    bool isRunning() const override { return m_running; }
    // Counted so a test can check that the still picture is cleared once before the next animation
    // starts.
    void clearArea() override { ++clears; }

    QList<int> runs;
    // Set by each test. If it is left empty, every non-still run ends unstopped and cleanup fails.
    std::function<void(int)> whilePlaying;
    int unstoppedRuns = 0;
    int stopRequests = 0;
    int clears = 0;

private:
    bool m_running = false;
    bool m_stopped = false;
};

// Builds the expected log from Latin-1 literals so that QCOMPARE can match it entry by entry
// against m_log.
QStringList steps(std::initializer_list<const char *> items)
{
    QStringList list;
    for (const char *item : items)
        list.append(QString::fromLatin1(item));
    return list;
}

} // namespace

class TestHideModeDriver final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void hideRunsAnAnimationAndViewBringsTheNotesBack();
    void secondHideClickDoesNothing();
    void hideAnimationOff();
    void newAnimationStartsOnTheNextTick();
    void tenThousandRestarts();
    void stillPictureRestartsOnTheNextTick();
    void panelWhileHiddenKeepsTheNotesHidden();
    void forcedAnimationComesFirstAfterEachHide();
    void cycleStepsThroughAllSeventeen();
    void viewBetweenLoopAndTickShowsTheNotesAtOnce();
    void viewWhileARestartWindsDownWins();
    void startUpWithHiddenNotesKeepsThePresets();

private:
    HideModeDriver &driver() { return *m_driver; }
    void hideWithStopBy(const std::function<void()> &userAction);
    // The user presses (F6 or F7) during every animation and on every still picture, and the date
    // timer ticks, until `count` animations have played.
    void pressUntil(qsizetype count, void (HideModeDriver::*press)());

    // Seeded in init, so the driver's random choices are the same on every test run.
    MersenneRandom m_random;
    ScriptedRunner m_runner;
    QStringList m_log;
    QHash<QString, QString> m_keywords;
    bool m_animationEnabled = true;
    // Set by the stash hook from notesHidden() at the moment the note area is stashed.
    bool m_notesHiddenAtStash = false;
    // Hooks capture this and dereference m_driver. The driver is assigned in init before any hook
    // can run, and it is reset in cleanup before the runner it refers to.
    std::unique_ptr<HideModeDriver> m_driver;
};

void TestHideModeDriver::init()
{
    m_random.seed(42);
    // Reassigning clears the previous test's recorded runs, counters, run state and whilePlaying.
    // The driver is rebuilt below around the same runner object.
    m_runner = ScriptedRunner();
    m_log.clear();
    m_keywords.clear();
    m_animationEnabled = true;
    HideModeHooks hooks;
    hooks.readKeyword = [this](const QString &keyword) { return m_keywords.value(keyword); };
    hooks.hideAnimationEnabled = [this] { return m_animationEnabled; };
    hooks.playSoundEvent = [this](SoundEvent event) {
        m_log.append(QStringLiteral("sound %1").arg(int(event)));
    };
    hooks.enableMainButtons = [this](bool on) {
        m_log.append(on ? QStringLiteral("buttons on") : QStringLiteral("buttons off"));
    };
    // Besides logging, this hook clicks HideNotes again while the driver is inside its hide
    // transition. As a result, every test that hides also checks that a nested click starts no
    // second hide.
    hooks.stashNoteArea = [this] {
        m_notesHiddenAtStash = m_driver->notesHidden();
        m_log.append(QStringLiteral("stash"));
        m_driver->HideNotes(); // a second click during the hide transition
    };
    hooks.restoreNoteArea = [this] { m_log.append(QStringLiteral("restore")); };
    hooks.pause = [this](int ms) { m_log.append(QStringLiteral("pause %1").arg(ms)); };
    hooks.showViewButton = [this](bool hidden) {
        m_log.append(hidden ? QStringLiteral("bt_view") : QStringLiteral("bt_hide"));
    };
    hooks.openPanel = [this](PanelMode panel) { m_log.append(QStringLiteral("panel %1").arg(int(panel))); };
    m_driver = std::make_unique<HideModeDriver>(m_runner, m_random, hooks);
}

void TestHideModeDriver::cleanup()
{
    // Every animation that played must have been stopped from inside whilePlaying; a real frame
    // loop would otherwise never return.
    QCOMPARE(m_runner.unstoppedRuns, 0);
    m_driver.reset();
}

void TestHideModeDriver::hideWithStopBy(const std::function<void()> &userAction)
{
    // The action runs inside each non-still animation, so it has to end the play (view, panel or
    // restart request), or cleanup fails.
    m_runner.whilePlaying = [userAction](int) { userAction(); };
    driver().HideNotes();
}

void TestHideModeDriver::pressUntil(qsizetype count, void (HideModeDriver::*press)())
{
    // Each animation presses again while it plays, so after each run the marker is StartRequested
    // and one tick starts exactly one more animation. The still picture (11) never calls
    // whilePlaying, so the loop presses for it before ticking. For example, with count 3 right
    // after a hide, runs holds 1 entry and the loop ticks twice.
    m_runner.whilePlaying = [this, press](int) { (driver().*press)(); };
    while (m_runner.runs.size() < count) {
        if (driver().stillPictureShown())
            (driver().*press)();
        QCOMPARE(driver().restartMarker(), HideModeDriver::RestartMarker::StartRequested);
        driver().onDateTimerTick();
    }
}

void TestHideModeDriver::hideRunsAnAnimationAndViewBringsTheNotesBack()
{
    hideWithStopBy([this] {
        QVERIFY(driver().notesHidden());
        QVERIFY(driver().viewButtonShown());
        QVERIFY(!driver().hideBusy());
        driver().ViewNotes();
    });
    // The expected log holds one hide sequence and one view sequence: the stash hook's nested
    // HideNotes adds no entries. The marker ends at None because nothing asked for a restart.
    QCOMPARE(m_runner.runs.size(), 1);
    QVERIFY(m_runner.runs.first() >= 1 && m_runner.runs.first() <= 11);
    QVERIFY(!driver().notesHidden());
    QVERIFY(!driver().viewButtonShown());
    QCOMPARE(m_log, steps({"buttons off", "sound 0", "stash", "pause 300", "buttons on", "bt_view", "sound 1",
                           "buttons off", "restore", "bt_hide", "buttons on"}));
    QCOMPARE(driver().restartMarker(), HideModeDriver::RestartMarker::None);
}

void TestHideModeDriver::secondHideClickDoesNothing()
{
    // The stash hook clicks again during the transition; this one clicks while the animation plays.
    hideWithStopBy([this] {
        // A nested hide while the animation plays is ignored, and ViewNotes then ends the play.
        driver().HideNotes();
        driver().ViewNotes();
    });
    QCOMPARE(m_runner.runs.size(), 1);
    QCOMPARE(m_log.count(QStringLiteral("sound 0")), 1);
}

void TestHideModeDriver::hideAnimationOff()
{
    // With the option off, hiding still hides the notes but runs nothing. The restart, cycle and
    // tick calls then find no animation to replace.
    m_animationEnabled = false;
    driver().HideNotes();
    QVERIFY(m_runner.runs.isEmpty());
    QVERIFY(driver().notesHidden());
    QCOMPARE(driver().currentAnimation(), AnimationChooser::NoAnimation);

    driver().RequestNewAnimation();
    driver().cycleToNextAnimation();
    driver().onDateTimerTick();
    QVERIFY(m_runner.runs.isEmpty());
    QVERIFY(!m_log.contains(QStringLiteral("sound 13")));

    driver().ViewNotes();
    QVERIFY(!driver().notesHidden());
    // The view path still ends by enabling the main buttons, although no animation played.
    QVERIFY(m_log.endsWith(QStringLiteral("buttons on")));
}

void TestHideModeDriver::newAnimationStartsOnTheNextTick()
{
    // The marker goes None, then RestartPending while the loop winds down, then StartRequested
    // once run returns, then None once a tick starts the replacement.
    int playing = 0;
    m_runner.whilePlaying = [&](int) {
        if (++playing == 1) {
            // Two quick presses: the second finds the restart under way and is ignored.
            driver().RequestNewAnimation();
            driver().RequestNewAnimation();
            QCOMPARE(driver().restartMarker(), HideModeDriver::RestartMarker::RestartPending);
            // A tick while the loop winds down starts nothing.
            driver().onDateTimerTick();
        } else {
            driver().ViewNotes();
        }
    };
    driver().HideNotes();
    QCOMPARE(m_runner.runs.size(), 1);
    QCOMPARE(m_log.count(QStringLiteral("sound 13")), 1);
    QCOMPARE(driver().restartMarker(), HideModeDriver::RestartMarker::StartRequested);
    QVERIFY(driver().notesHidden());

    driver().onDateTimerTick();
    QCOMPARE(m_runner.runs.size(), 2);
    // The replacement is never the animation it replaces.
    QVERIFY(m_runner.runs.at(1) != m_runner.runs.at(0));
    QCOMPARE(driver().restartMarker(), HideModeDriver::RestartMarker::None);
    QVERIFY(!driver().notesHidden());
    // With the notes shown and nothing requested, a tick starts nothing.
    driver().onDateTimerTick();
    QCOMPARE(m_runner.runs.size(), 2);
}

void TestHideModeDriver::tenThousandRestarts()
{
    m_runner.whilePlaying = [this](int) { driver().RequestNewAnimation(); };
    driver().HideNotes();
    pressUntil(10000, &HideModeDriver::RequestNewAnimation);
    // Across ten thousand seeded choices, every number stays in 1..11 and no run repeats the
    // number just before it.
    for (qsizetype i = 0; i < m_runner.runs.size(); ++i) {
        const int number = m_runner.runs.at(i);
        QVERIFY2(number >= 1 && number <= 11, qPrintable(QString::number(number)));
        QVERIFY(i == 0 || number != m_runner.runs.at(i - 1));
    }
}

void TestHideModeDriver::stillPictureRestartsOnTheNextTick()
{
    // Setting keyword "ani" to "11" forces the first animation to be the still picture, whose run
    // returns at once.
    m_keywords.insert(QStringLiteral("ani"), QStringLiteral("11"));
    driver().HideNotes();
    QCOMPARE(m_runner.runs, QList<int>{11});
    QVERIFY(driver().stillPictureShown());

    driver().RequestNewAnimation();
    // No loop is running, so the request goes straight to StartRequested without RestartPending.
    QCOMPARE(driver().restartMarker(), HideModeDriver::RestartMarker::StartRequested);
    const int clearsBefore = m_runner.clears;
    m_runner.whilePlaying = [this](int) { driver().ViewNotes(); };
    driver().onDateTimerTick();
    // The tick clears the still picture once, then starts an animation other than 11.
    QCOMPARE(m_runner.clears, clearsBefore + 1);
    QCOMPARE(m_runner.runs.size(), 2);
    QVERIFY(m_runner.runs.at(1) != 11);
    QVERIFY(!driver().notesHidden());
}

void TestHideModeDriver::panelWhileHiddenKeepsTheNotesHidden()
{
    // Leaving for the Options panel ends the play but keeps the notes hidden and the view button
    // shown.
    hideWithStopBy([this] { driver().LeaveHideAnimation(PanelMode::Options); });
    QVERIFY(m_log.endsWith(QStringLiteral("panel %1").arg(int(PanelMode::Options))));
    QVERIFY(driver().notesHidden());
    QVERIFY(driver().viewButtonShown());

    // With the panel open no animation plays, so there is nothing to replace.
    driver().RequestNewAnimation();
    QCOMPARE(driver().restartMarker(), HideModeDriver::RestartMarker::None);
    QVERIFY(!m_log.contains(QStringLiteral("sound 13")));

    // Closing the panel brings an animation back.
    m_runner.whilePlaying = [this](int) { driver().ViewNotes(); };
    // RunHideAnimation, called as when the panel closes, starts a fresh animation.
    driver().RunHideAnimation();
    QCOMPARE(m_runner.runs.size(), 2);
    QVERIFY(!driver().notesHidden());
}

void TestHideModeDriver::forcedAnimationComesFirstAfterEachHide()
{
    m_keywords.insert(QStringLiteral("ani"), QStringLiteral("5"));
    // With "ani" set to "5", each of 20 hides starts with 5, and the following restart picks a
    // different number.
    for (int hide = 0; hide < 20; ++hide) {
        const qsizetype first = m_runner.runs.size();
        m_runner.whilePlaying = [this](int) { driver().RequestNewAnimation(); };
        driver().HideNotes();
        pressUntil(first + 3, &HideModeDriver::RequestNewAnimation);
        QCOMPARE(m_runner.runs.at(first), 5);
        QVERIFY(m_runner.runs.at(first + 1) != 5);
        driver().ViewNotes();
        QVERIFY(!driver().notesHidden());
    }
}

void TestHideModeDriver::cycleStepsThroughAllSeventeen()
{
    m_keywords.insert(QStringLiteral("ani"), QStringLiteral("3"));
    m_runner.whilePlaying = [this](int) { driver().cycleToNextAnimation(); };
    driver().HideNotes();
    m_keywords.insert(QStringLiteral("ani"), QStringLiteral("8")); // read only at a hide click
    pressUntil(19, &HideModeDriver::cycleToNextAnimation);
    // Starting at 3, each press steps one up and 17 wraps to 1. That gives fifteen runs 3..17,
    // then 1, 2, 3 and 4, nineteen in all. Run 11 is the still picture, which pressUntil presses
    // for outside whilePlaying.
    QCOMPARE(m_runner.runs, (QList<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 1, 2, 3, 4}));
}

void TestHideModeDriver::viewBetweenLoopAndTickShowsTheNotesAtOnce()
{
    hideWithStopBy([this] { driver().RequestNewAnimation(); });
    // The request ended the loop. ViewNotes before the tick cancels the pending start, so the tick
    // afterwards starts nothing.
    QCOMPARE(driver().restartMarker(), HideModeDriver::RestartMarker::StartRequested);
    driver().ViewNotes();
    QVERIFY(!driver().notesHidden());
    QVERIFY(m_log.endsWith(QStringLiteral("buttons on")));
    driver().onDateTimerTick();
    QCOMPARE(m_runner.runs.size(), 1);
}

void TestHideModeDriver::viewWhileARestartWindsDownWins()
{
    hideWithStopBy([this] {
        driver().RequestNewAnimation();
        driver().ViewNotes();
    });
    QVERIFY(!driver().notesHidden());
    // Viewing in the same play as the request clears the marker, so no later tick restarts.
    QCOMPARE(driver().restartMarker(), HideModeDriver::RestartMarker::None);
    driver().onDateTimerTick();
    QCOMPARE(m_runner.runs.size(), 1);
}

void TestHideModeDriver::startUpWithHiddenNotesKeepsThePresets()
{
    // Marks the notes hidden before the first hide click. The hide still stashes the area and
    // plays, and the stash hook already sees notesHidden() as true.
    driver().presetNotesHidden();
    hideWithStopBy([this] { driver().ViewNotes(); });
    QVERIFY(m_notesHiddenAtStash);
    QCOMPARE(m_runner.runs.size(), 1);
    QVERIFY(!driver().notesHidden());
}

QTEST_GUILESS_MAIN(TestHideModeDriver)
#include "tst_hidemodedriver.moc"
