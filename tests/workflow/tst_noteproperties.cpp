/*
 * Opens the properties window of the selected note from each of its entries, reads its labels,
 * closes it with each accepted key and checks the main window around it. openAndClose is the core:
 * answerModal runs the command and, once a NoteForm is up, a callback records that it opened,
 * whether the main window was disabled and every label text, then closes it by key. Because the
 * callback runs inside the dialog's modal loop, all checks on what it saw happen after
 * openAndClose returns. Tests that need a different data directory replace m_run themselves. A
 * right click on bt_content opens the data directory through the recorded command launcher instead
 * of the window.
 */
#include "core/datetexts/stamptext.h"
#include "modalanswer.h"
#include "runningprogram.h"
#include "ui/forms/noteform.h"
#include "ui/skin/picturebutton.h"
#include "ui/workflow/noteproperties.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>

using namespace Qt::StringLiterals;

// The properties window of the selected note: how it opens, what it shows, how it closes, and the
// right click on bt_content.
class TestNoteProperties final : public QObject
{
    Q_OBJECT

    std::unique_ptr<RunningProgram> m_run;
    RunningProgram &run() { return *m_run; }

    // What the callback saw while the window was open; it is filled inside the modal loop and read
    // after it.
    struct Shown
    {
        bool opened = false;
        QStringList labels; // Label1(0) to Label1(10)
        // True when the main window was not enabled while the properties window was up.
        bool mainDisabled = false;
    };

    // Gives the command, reads the window that opens, and closes it with the key.
    Shown openAndClose(const std::function<void()> &command, Qt::Key closeKey = Qt::Key_K,
                       Qt::KeyboardModifiers closeModifiers = Qt::NoModifier)
    {
        Shown shown;
        answerModal<NoteForm>(command, [&shown, closeKey, closeModifiers, this](NoteForm &dialog) {
            shown.opened = true;
            // This is read while the dialog is showing, so it tells whether the properties window
            // blocks the main window.
            shown.mainDisabled = !run().form().isEnabled();
            for (int k = 0; k < NoteForm::LabelCount; ++k)
                shown.labels.append(dialog.label(k)->text());
            // The close key goes to the dialog itself; processEvents lets the close take effect
            // before answerModal returns.
            QTest::keyClick(&dialog, closeKey, closeModifiers);
            QCoreApplication::processEvents();
        });
        return shown;
    }

    // Sends the key to the main window's QWindow, then runs queued events so the command has acted
    // by the time this returns.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(run().form().windowHandle(), key, modifiers);
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void init()
    {
        m_run = std::make_unique<RunningProgram>();
        QVERIFY(run().loaded);
        run().addNotes({u"Garden"_s, u"Shopping"_s});
        run().select(1);
    }
    void cleanup() { m_run.reset(); }

    void opensFromEveryEntry_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("F4") << u"F4"_s;
        QTest::newRow("Alt+Enter") << u"Alt+Enter"_s;
        QTest::newRow("bt_content") << u"bt_content"_s;
        QTest::newRow("list menu") << u"list menu"_s;
    }
    void opensFromEveryEntry()
    {
        QFETCH(QString, entry);
        // The command captures entry by reference and runs inside openAndClose, while entry is
        // still alive as a local of this test.
        const std::function<void()> command = [&] {
            if (entry == u"F4")
                key(Qt::Key_F4);
            else if (entry == u"Alt+Enter")
                key(Qt::Key_Return, Qt::AltModifier);
            else if (entry == u"bt_content")
                QTest::mouseClick(run().c().bt_content, Qt::LeftButton, {}, QPoint(3, 3));
            else
                run().program->listOrdering().showListMenuAtPointer();
            QCoreApplication::processEvents();
        };
        // The menu is open while the command runs, so the timer is armed before it. After 50 ms
        // the timer finds the active popup and triggers its MnuProperties action.
        if (entry == u"list menu") {
            QTimer::singleShot(50, [] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                QVERIFY(menu);
                for (QAction *action : menu->actions()) {
                    if (action->objectName() == u"MnuProperties")
                        action->trigger();
                }
            });
        }
        const Shown shown = openAndClose(command);
        QTRY_VERIFY(shown.opened);
        QVERIFY(shown.mainDisabled);
        // Label 8 holds the selected note's subject.
        QCOMPARE(shown.labels.at(8), u"Shopping"_s);
        // The main window may be enabled again only after a delay; then the properties window must
        // report itself closed.
        QTRY_VERIFY(run().form().isEnabled());
        QVERIFY(!run().program->noteProperties().isOpen());
    }

    void showsTheNotesFacts()
    {
        const NoteRecord &record = run().program->store().collection().note(1);
        const Shown shown = openAndClose([this] { key(Qt::Key_F4); });
        QVERIFY(shown.opened);
        // Label 0 includes the number of notes, which is 2 from init.
        QCOMPARE(shown.labels.at(0),
                 u"Properties of the current selected note.\n (current number of notes: 2 / 400)"_s);
        QCOMPARE(shown.labels.at(7), u"Subject:"_s);
        QCOMPARE(shown.labels.at(1), u"Created:"_s);
        QCOMPARE(shown.labels.at(2), u"Modified:"_s);
        QCOMPARE(shown.labels.at(9), u"Location:"_s);
        QCOMPARE(shown.labels.at(3), u"Protection:"_s);
        // The dates are formatted as on the printed page, with the user's locale.
        QCOMPARE(shown.labels.at(4), *StampDisplayText(record.created, userTimeLocale()));
        QCOMPARE(shown.labels.at(5), *StampDisplayText(record.modified, userTimeLocale()));
        QVERIFY(!shown.labels.at(4).isEmpty());
        // The location is the data directory, followed by the note's file base name and .nte.
        QCOMPARE(shown.labels.at(10), run().directory() + record.fileBaseName + u".nte"_s);
        QCOMPARE(shown.labels.at(6), u"This note is NOT password protected."_s);
        // Opening the window must leave the record unchanged.
        QCOMPARE(run().program->store().collection().note(1), record);
    }

    void longTextsAreShortened()
    {
        QTemporaryDir base;
        // A data directory four long folder names deep makes the location too long for its label.
        const QString deep = base.path() + u"/a-folder-with-a-rather-long-name"_s.repeated(4) + u"/"_s;
        QVERIFY(QDir().mkpath(deep));
        // Replacing m_run discards the program init built; the new one uses the deep directory.
        m_run = std::make_unique<RunningProgram>(deep);
        QVERIFY(run().loaded);
        // A subject of 250 characters, too long for its label.
        run().addNotes({u"W"_s.repeated(250)});
        run().select(1);
        const Shown shown = openAndClose([this] { key(Qt::Key_F4); });
        QVERIFY(shown.opened);
        const QString subject = shown.labels.at(8);
        // The subject is cut at its end and marked with " ...". The location is cut at its front
        // and keeps its end, the file name.
        QVERIFY(subject.endsWith(u"W ..."_s));
        QVERIFY(subject.size() < 250);
        const QString location = shown.labels.at(10);
        QVERIFY(location.startsWith(u"..."_s));
        QVERIFY(location.endsWith(run().program->store().collection().note(1).fileBaseName + u".nte"_s));
        // The program is destroyed here, while base still exists; otherwise base would remove the
        // directory before cleanup destroyed the program.
        m_run.reset();
    }

    void closesWithItsKeys_data()
    {
        // Each close key, with or without Alt; Enter is sent as Key_Return.
        QTest::addColumn<int>("closeKey");
        QTest::addColumn<bool>("alt");
        QTest::newRow("K") << int(Qt::Key_K) << false;
        QTest::newRow("Alt+K") << int(Qt::Key_K) << true;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
        QTest::newRow("Enter") << int(Qt::Key_Return) << false;
        QTest::newRow("F9") << int(Qt::Key_F9) << false;
        QTest::newRow("F12") << int(Qt::Key_F12) << false;
        QTest::newRow("Alt+F4") << int(Qt::Key_F4) << true;
    }
    void closesWithItsKeys()
    {
        QFETCH(int, closeKey);
        QFETCH(bool, alt);
        const Shown shown = openAndClose([this] { key(Qt::Key_F4); }, Qt::Key(closeKey),
                                         alt ? Qt::AltModifier : Qt::NoModifier);
        QVERIFY(shown.opened);
        QTRY_VERIFY(run().form().isEnabled());
        QVERIFY(!run().program->noteProperties().isOpen());
        // No NoteForm may remain among the top-level widgets, hidden or not.
        for (QWidget *window : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<NoteForm *>(window));
    }

    void opensOnlyWhileBrowsingWithASelection()
    {
        // With no selection, neither F4 nor a left click on bt_content opens a modal window.
        run().c().List1->setCurrentRow(-1);
        key(Qt::Key_F4);
        QTest::mouseClick(run().c().bt_content, Qt::LeftButton, {}, QPoint(3, 3));
        QCoreApplication::processEvents();
        QVERIFY(!QApplication::activeModalWidget());
        run().select(1);
        // While a note is being edited, a left click on bt_content opens nothing either, and the
        // main window stays enabled.
        run().program->noteArea().startPendingAction(PendingAction::Editing);
        QTest::mouseClick(run().c().bt_content, Qt::LeftButton, {}, QPoint(3, 3));
        QCoreApplication::processEvents();
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(run().form().isEnabled());
    }

    void rightClickOpensTheDataDirectory_data()
    {
        // The pending action travels as an int and is cast back in the test.
        QTest::addColumn<int>("pending");
        QTest::newRow("browsing") << int(PendingAction::None);
        QTest::newRow("editing") << int(PendingAction::Editing);
    }
    void rightClickOpensTheDataDirectory()
    {
        QFETCH(int, pending);
        run().program->noteArea().startPendingAction(PendingAction(pending));
        QTest::mouseClick(run().c().bt_content, Qt::RightButton, {}, QPoint(3, 3));
        QCoreApplication::processEvents();
        // The right click opens the data directory and no modal window, both while browsing and
        // while editing.
        QCOMPARE(run().fakes.commandLauncher.opened, QStringList{run().directory()});
        QVERIFY(!QApplication::activeModalWidget());
        // The mark is taken: the next left click is an ordinary one.
        run().program->noteArea().endPendingAction();
        QVERIFY(openAndClose([this] {
                    QTest::mouseClick(run().c().bt_content, Qt::LeftButton, {}, QPoint(3, 3));
                    QCoreApplication::processEvents();
                }).opened);
        // The launcher still holds one entry: the later left click opened only the properties
        // window.
        QCOMPARE(run().fakes.commandLauncher.opened.size(), 1);
    }

    void okWaitsUntilTheWindowHasGrownOpen()
    {
        Shown shown;
        bool closedEarly = true;
        answerModal<NoteForm>([this] { key(Qt::Key_F4); },
                              [&](NoteForm &dialog) {
                                  shown.opened = true;
                                  // The window is cut to half height, as if it were still growing
                                  // open; K at that size must not close it.
                                  const int fullHeight = dialog.height();
                                  dialog.resize(dialog.width(), fullHeight / 2);
                                  QTest::keyClick(&dialog, Qt::Key_K);
                                  QCoreApplication::processEvents();
                                  closedEarly = !dialog.isVisible();
                                  // Back at full height, the same key closes it.
                                  dialog.resize(dialog.width(), fullHeight);
                                  QTest::keyClick(&dialog, Qt::Key_K);
                                  QCoreApplication::processEvents();
                              });
        QVERIFY(shown.opened);
        QVERIFY(!closedEarly);
        QTRY_VERIFY(run().form().isEnabled());
    }
};

QTEST_MAIN(TestNoteProperties)
#include "tst_noteproperties.moc"
