/*
 * Tests of hide mode, run against the whole program. Each test calls start, which writes a
 * settings file into a fresh temporary data directory, launches RunningProgram and scripts every
 * random draw to 0.35, so animation numbers and waits come out fixed. The tests then click the
 * hide, view and title controls and check which widgets are visible, along with the hide driver's
 * current animation, restart marker and hidden flag. Conditions and actions passed to whenReady
 * let a test look and click while the canvas is up. init makes a new directory for each test, and
 * cleanup destroys the program.
 */
#include "runningprogram.h"
#include "ui/hide/hidecanvas.h"
#include "ui/hide/hidemode.h"
#include "ui/skin/picturebutton.h"
#include "whenready.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>

#include <functional>

namespace {

// A snapshot of which note-area widgets were visible at one moment. A callback can fill it while
// the canvas is up, and the test asserts on it after the event loop has moved on.
struct NoteAreaSeen
{
    bool listShown = false;
    bool contentShown = false;
    bool hideButtonShown = false;
    bool viewButtonShown = false;
    bool canvasShown = false;
};

// Uses isVisible, so a widget counts as hidden when any of its ancestors is hidden, not only when
// the widget itself is.
NoteAreaSeen look(RunningProgram &running)
{
    const Form1Controls &c = running.c();
    return {c.List1->isVisible(), c.Text1->isVisible(), c.bt_hide->isVisible(), c.bt_view->isVisible(),
            running.program->hideMode().canvas().isVisible()};
}

// A control of the main window, found before the test holds the program.
QWidget *mainWindowChild(MainControl id)
{
    // Returns the first Form1 among the top-level windows, or nullptr before the main window
    // exists; notesHiddenAtStart's condition checks for null before it dereferences.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<Form1 *>(window))
            return form->control(id);
    }
    return nullptr;
}

} // namespace

class TestHideMode final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void hideButtonPlaysAnAnimationAndViewButtonEndsIt();
    void newAndNextAnimationsStartFromTheDateTimer();
    void withoutHideAnimationTheAreaStaysEmpty();
    void notesHiddenAtStart();
    void scanLineSweepsAndTitleDoubleClickSwitchesIt();

private:
    // By default the hide animation is on; tests pass other settings lines to change this.
    RunningProgram &start(const QByteArray &settingsLines = "hide_ani=yes\r\n");

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<RunningProgram> m_running;
};

void TestHideMode::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestHideMode::cleanup()
{
    m_running.reset();
}

RunningProgram &TestHideMode::start(const QByteArray &settingsLines)
{
    // Written before RunningProgram is constructed so the program reads these options when it
    // starts; the lines sit under an [Options] section with CRLF endings.
    QFile settings(dataDirOf(*m_dir) + QStringLiteral("quillbox.ini"));
    if (settings.open(QIODevice::WriteOnly))
        settings.write("[Options]\r\n" + settingsLines);
    settings.close();
    m_running = std::make_unique<RunningProgram>(dataDirOf(*m_dir));
    // Every draw 0.35: the first animation of a hide is 1 + int(0.35 * 11) = 4.
    m_running->fakes.random.script({0.35});
    return *m_running;
}

void TestHideMode::hideButtonPlaysAnAnimationAndViewButtonEndsIt()
{
    RunningProgram &running = start();
    QVERIFY(running.loaded);
    QVERIFY(QTest::qWaitForWindowExposed(&running.form()));
    HideModeDriver &driver = running.program->hideMode().driver();
    NoteAreaSeen during;
    // Stays 0 if the callback never ran, so the comparison with 4 also fails when the canvas never
    // appeared.
    int animation = 0;
    whenReady([&] { return running.program->hideMode().canvas().isVisible(); },
              [&] {
                  during = look(running);
                  animation = driver.currentAnimation();
                  // A second hide click while hidden does nothing.
                  QTest::mouseClick(running.c().bt_hide, Qt::LeftButton);
                  QTest::mouseClick(running.c().bt_view, Qt::LeftButton);
              });
    // The hide click comes after whenReady has been given its condition, so the callback can act
    // while the animation is still on screen.
    QTest::mouseClick(running.c().bt_hide, Qt::LeftButton);
    QCoreApplication::processEvents();

    QCOMPARE(animation, 4);
    QVERIFY(!during.listShown);
    QVERIFY(!during.contentShown);
    QVERIFY(!during.hideButtonShown);
    QVERIFY(during.viewButtonShown);
    QVERIFY(during.canvasShown);

    // Waits, because the view click made in the callback takes effect through later events.
    QTRY_VERIFY(!driver.notesHidden());
    const NoteAreaSeen after = look(running);
    QVERIFY(after.listShown);
    QVERIFY(after.contentShown);
    QVERIFY(after.hideButtonShown);
    QVERIFY(!after.viewButtonShown);
    QVERIFY(!after.canvasShown);
    // An enabled add button shows that the browsing state's commands are back after viewing.
    QVERIFY(running.c().bt_add->isEnabled());
}

void TestHideMode::newAndNextAnimationsStartFromTheDateTimer()
{
    RunningProgram &running = start();
    QVERIFY(running.loaded);
    HideMode &hideMode = running.program->hideMode();
    HideModeDriver &driver = hideMode.driver();
    QList<int> played;
    // F6 (here a click on the title word) twice: one restart, not two.
    whenReady([&] { return driver.currentAnimation() == 4 && hideMode.canvas().isVisible(); },
              [&] {
                  played.append(driver.currentAnimation());
                  QTest::mouseClick(running.c().title1, Qt::LeftButton);
                  hideMode.RequestNewAnimation();
              });
    QTest::mouseClick(running.c().bt_hide, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(driver.restartMarker(), HideModeDriver::RestartMarker::StartRequested);
    QVERIFY(driver.notesHidden());

    // The restart draws again without the animation just shown; F7 then steps to the next one.
    whenReady([&] { return driver.currentAnimation() == 5 && hideMode.canvas().isVisible(); },
              [&] {
                  played.append(driver.currentAnimation());
                  hideMode.cycleToNextAnimation();
              });
    whenReady([&] { return driver.currentAnimation() == 6 && hideMode.canvas().isVisible(); },
              [&] {
                  played.append(driver.currentAnimation());
                  hideMode.wipe();
                  hideMode.ViewNotes();
              });
    // A long timeout, because the three animations play one after another before the notes come
    // back.
    QTRY_COMPARE_WITH_TIMEOUT(played.size(), 3, 10000);
    QTRY_VERIFY(!driver.notesHidden());
    QCOMPARE(played, (QList<int>{4, 5, 6}));
    QVERIFY(running.c().List1->isVisible());
}

void TestHideMode::withoutHideAnimationTheAreaStaysEmpty()
{
    RunningProgram &running = start("hide_ani=no\r\n");
    QVERIFY(running.loaded);
    HideMode &hideMode = running.program->hideMode();
    // With the animation off, hiding only hides the list; the canvas stays hidden and
    // RequestNewAnimation leaves the marker at None.
    hideMode.HideNotes();
    QVERIFY(hideMode.driver().notesHidden());
    QVERIFY(!hideMode.canvas().isVisible());
    QVERIFY(running.c().List1->isHidden());
    hideMode.RequestNewAnimation();
    QCOMPARE(hideMode.driver().restartMarker(), HideModeDriver::RestartMarker::None);
    hideMode.ViewNotes();
    QVERIFY(!hideMode.driver().notesHidden());
    QVERIFY(!running.c().List1->isHidden());
}

void TestHideMode::notesHiddenAtStart()
{
    // The hide starts from the event loop as soon as the window is up, before start() returns.
    bool canvasShown = false;
    // Starts true so that the check after start passes only if the callback saw the list hidden.
    bool listShown = true;
    // whenReady is set up before start because the hide begins before start returns; the condition
    // checks for null because the window may not exist yet.
    whenReady(
        [] {
            return mainWindowChild(MainControl::hiddenImage) &&
                   mainWindowChild(MainControl::hiddenImage)->isVisible();
        },
        [&] {
            canvasShown = true;
            listShown = mainWindowChild(MainControl::List1)->isVisible();
            QTest::mouseClick(mainWindowChild(MainControl::bt_view), Qt::LeftButton);
        });
    RunningProgram &running = start("hide_ani=yes\r\nhide_start=yes\r\n");
    QVERIFY(running.loaded);
    HideMode &hideMode = running.program->hideMode();
    QTRY_VERIFY(canvasShown);
    QVERIFY(!listShown);
    QTRY_VERIFY(!hideMode.driver().notesHidden());

    // Showing the notes gives the browsing state.
    const Form1Controls &c = running.c();
    for (QWidget *shown : std::initializer_list<QWidget *>{c.List1, c.Text1, c.panel1, c.panel2, c.corner1,
                                                           c.corner2, c.h_bar1, c.h_bar2, c.bt_hide})
        QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
    for (QWidget *hidden : std::initializer_list<QWidget *>{c.Text2, c.bt_ok, c.bt_cancel, c.msg_max,
                                                            c.msg_select, c.msg_del, c.bt_view})
        QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
}

void TestHideMode::scanLineSweepsAndTitleDoubleClickSwitchesIt()
{
    RunningProgram &running = start();
    QVERIFY(running.loaded);
    QWidget *scan = running.c().scan1;
    QTimer &timer = running.program->hideMode().titleScan().timer();
    QVERIFY(timer.isActive());
    // The first wait uses FirstIntervalMs; once the line appears, the timer has switched to the
    // sweep interval.
    QCOMPARE(timer.interval(), TitleScan::FirstIntervalMs);
    QTRY_VERIFY_WITH_TIMEOUT(scan->isVisible(), 3000);
    QCOMPARE(timer.interval(), TitleScan::SweepIntervalMs);
    QTRY_VERIFY_WITH_TIMEOUT(scan->y() > 20, 3000);
    // The sweep ends below 48 pixels; the line waits at 8 pixels for 4000 + int(0.35 * 10000) ms.
    QTRY_VERIFY_WITH_TIMEOUT(scan->isHidden(), 5000);
    QCOMPARE(scan->y(), 8);
    // With the 0.35 draw, the wait is 4000 + 3500 = 7500 ms.
    QCOMPARE(timer.interval(), 7500);

    // Double-clicking the title toggles the scan: the first stops the timer, and the second
    // restarts it at the sweep interval with the line shown.
    QTest::mouseDClick(running.c().title1, Qt::LeftButton);
    QTRY_VERIFY(!timer.isActive());
    QTest::mouseDClick(running.c().title1, Qt::LeftButton);
    QTRY_VERIFY(timer.isActive());
    QCOMPARE(timer.interval(), TitleScan::SweepIntervalMs);
    QVERIFY(scan->isVisible());
}

QTEST_MAIN(TestHideMode)
#include "tst_hidemode.moc"
