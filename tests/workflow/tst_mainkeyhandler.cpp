#include "runningprogram.h"
#include "ui/forms/lockform.h"
#include "ui/skin/picturebutton.h"
#include "ui/workflow/mainkeyhandler.h"
#include "ui/workflow/protectiondialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

#include <memory>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(KeyAction)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

// What the main window shows, set up the way the note workflow and the panels leave it.
enum class WindowState
{
    Browsing,
    Editing,
    DeleteConfirm,
    OptionsPanel,
    HelpPanel,
    NotesHidden,
};

// Records the keys a control receives, to prove the handler passes every key on.
class KeyRecorder final : public QObject
{
public:
    QList<int> keys;

private:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys.append(static_cast<QKeyEvent *>(event)->key());
        return false;
    }
};

} // namespace

Q_DECLARE_METATYPE(WindowState)

class TestMainKeyHandler final : public QObject
{
    Q_OBJECT

    std::unique_ptr<RunningProgram> m_fixture;
    // A keyboard of the test's own over the running program's window, in place of the program's.
    std::unique_ptr<MainKeyHandler> m_ownKeys;
    QList<KeyAction> m_ran;
    bool m_notesHidden = false;

    Program &program() { return *m_fixture->program; }
    const Form1Controls &controls() { return program().form().controls(); }

    // The program's keyboard steps aside for one with the given actions (the rest as a handler
    // starts: each button key clicks its button) and manual.
    void useOwnKeys(std::map<KeyAction, MainKeyHandler::Hook> hooks, const QString &manualPath = {})
    {
        qApp->removeEventFilter(&program().keys());
        m_ownKeys = std::make_unique<MainKeyHandler>(MainKeyHandler::Parts{
            .form = program().form(),
            .noteArea = program().noteArea(),
            .launcher = m_fixture->fakes.commandLauncher,
            .messageBoxes = m_fixture->fakes.messageBoxes,
            .hooks = std::move(hooks),
            .notesHidden = [this] { return m_notesHidden; },
            .manualPath = manualPath,
        });
    }

    void recordEveryAction()
    {
        std::map<KeyAction, MainKeyHandler::Hook> hooks;
        for (int action = int(KeyAction::None) + 1; action <= int(KeyAction::MoveToLast); ++action)
            hooks[KeyAction(action)] = [this, action] { m_ran.append(KeyAction(action)); };
        useOwnKeys(std::move(hooks));
    }

    // A key, and then the command it started, which runs once the key's event has returned.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(program().form().windowHandle(), Qt::Key(key), modifiers);
        QCoreApplication::processEvents();
    }

    void enterState(WindowState state)
    {
        const Form1Controls &c = controls();
        NoteAreaState &area = program().noteArea();
        switch (state) {
        case WindowState::Browsing:
            break;
        case WindowState::Editing:
            c.bt_ok->show();
            c.bt_cancel->show();
            c.List1->hide();
            c.panel1->hide();
            area.startPendingAction(PendingAction::Editing);
            break;
        case WindowState::DeleteConfirm:
            c.bt_ok->show();
            c.bt_cancel->show();
            area.startPendingAction(PendingAction::DeleteConfirm);
            break;
        case WindowState::OptionsPanel:
            c.bt_ok->show();
            c.bt_cancel->show();
            c.List1->hide();
            area.openPanel(PanelMode::Options);
            break;
        case WindowState::HelpPanel:
            c.bt_ok->show();
            c.List1->hide();
            area.openPanel(PanelMode::QuickHelp);
            break;
        case WindowState::NotesHidden:
            c.bt_hide->hide();
            c.bt_view->show();
            c.List1->hide();
            m_notesHidden = true;
            break;
        }
    }

private Q_SLOTS:
    void init()
    {
        m_ran.clear();
        m_notesHidden = false;
        m_fixture = std::make_unique<RunningProgram>();
        QVERIFY(m_fixture->loaded);
        m_fixture->addNotes({u"Second"_s, u"First"_s});
        m_fixture->c().List1->setCurrentRow(-1);
    }
    void cleanup()
    {
        m_ownKeys.reset();
        m_fixture.reset();
    }

    void commonKeysPerState_data();
    void commonKeysPerState();
    void altLettersReachTheirHooks_data();
    void altLettersReachTheirHooks();
    void everyKeyStillReachesTheFocusedControl();
    void altKeysNeverType();
    void buttonKeysRunTheButtonsClick();
    void wiredActions();
    void keysWhileBusy();
    void f1OpensAnExistingManual();
    void commandsRunOnceTheKeyHasReturned();
    void keysTypedAheadActInTheirOrder();
    void moveKeysNeverReachTheList_data();
    void moveKeysNeverReachTheList();
};

void TestMainKeyHandler::commonKeysPerState_data()
{
    QTest::addColumn<WindowState>("state");
    QTest::addColumn<int>("key");
    QTest::addColumn<KeyAction>("action");
    const struct
    {
        const char *name;
        WindowState state;
        KeyAction enter, esc, f9, f12;
    } rows[] = {
        {"browsing", WindowState::Browsing, KeyAction::None, KeyAction::None, KeyAction::None,
         KeyAction::None},
        {"editing", WindowState::Editing, KeyAction::None, KeyAction::Cancel, KeyAction::Ok,
         KeyAction::Cancel},
        {"delete confirmation", WindowState::DeleteConfirm, KeyAction::Ok, KeyAction::Cancel, KeyAction::Ok,
         KeyAction::Cancel},
        {"options panel", WindowState::OptionsPanel, KeyAction::Ok, KeyAction::Cancel, KeyAction::Ok,
         KeyAction::Cancel},
        {"quick help panel", WindowState::HelpPanel, KeyAction::Ok, KeyAction::Ok, KeyAction::Ok,
         KeyAction::Ok},
        {"notes hidden", WindowState::NotesHidden, KeyAction::None, KeyAction::ViewNotes, KeyAction::None,
         KeyAction::None},
    };
    for (const auto &row : rows) {
        const std::pair<const char *, std::pair<int, KeyAction>> keys[] = {
            {"Enter", {Qt::Key_Return, row.enter}},
            {"Esc", {Qt::Key_Escape, row.esc}},
            {"F9", {Qt::Key_F9, row.f9}},
            {"F12", {Qt::Key_F12, row.f12}},
        };
        for (const auto &[keyName, keyAndAction] : keys) {
            QTest::addRow("%s, %s", row.name, keyName)
                << row.state << keyAndAction.first << keyAndAction.second;
        }
    }
}

void TestMainKeyHandler::commonKeysPerState()
{
    QFETCH(WindowState, state);
    QFETCH(int, key);
    QFETCH(KeyAction, action);
    recordEveryAction();
    enterState(state);
    press(key);
    const QList<KeyAction> expected =
        action == KeyAction::None ? QList<KeyAction>() : QList<KeyAction>{action};
    QCOMPARE(m_ran, expected);
}

void TestMainKeyHandler::altLettersReachTheirHooks_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<KeyAction>("action");
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    QTest::newRow("Alt+A") << int(Qt::Key_A) << alt << KeyAction::Add;
    QTest::newRow("Ctrl+Alt+E") << int(Qt::Key_E) << (alt | Qt::ControlModifier) << KeyAction::Edit;
    QTest::newRow("Alt+D") << int(Qt::Key_D) << alt << KeyAction::Delete;
    QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                  << KeyAction::Delete;
    QTest::newRow("Alt+L") << int(Qt::Key_L) << alt << KeyAction::Lock;
    QTest::newRow("Alt+S") << int(Qt::Key_S) << alt << KeyAction::DateButton;
    QTest::newRow("Alt+X") << int(Qt::Key_X) << alt << KeyAction::EndButton;
    QTest::newRow("Alt+F4") << int(Qt::Key_F4) << alt << KeyAction::CloseProgram;
    QTest::newRow("Alt+H") << int(Qt::Key_H) << alt << KeyAction::QuickHelp;
    QTest::newRow("Alt+Up") << int(Qt::Key_Up) << alt << KeyAction::MoveUp;
    QTest::newRow("F3") << int(Qt::Key_F3) << Qt::KeyboardModifiers() << KeyAction::SubjectSearch;
    QTest::newRow("Ctrl+F") << int(Qt::Key_F) << Qt::KeyboardModifiers(Qt::ControlModifier)
                            << KeyAction::FindInNotes;
    QTest::newRow("F2") << int(Qt::Key_F2) << Qt::KeyboardModifiers() << KeyAction::ListMenu;
    QTest::newRow("Alt+K while browsing") << int(Qt::Key_K) << alt << KeyAction::None;
    QTest::newRow("plain A") << int(Qt::Key_A) << Qt::KeyboardModifiers() << KeyAction::None;
}

void TestMainKeyHandler::altLettersReachTheirHooks()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(KeyAction, action);
    recordEveryAction();
    controls().List1->setFocus();
    press(key, modifiers);
    const QList<KeyAction> expected =
        action == KeyAction::None ? QList<KeyAction>() : QList<KeyAction>{action};
    QCOMPARE(m_ran, expected);
}

void TestMainKeyHandler::everyKeyStillReachesTheFocusedControl()
{
    recordEveryAction();
    KeyRecorder recorder;
    QPlainTextEdit *text1 = controls().Text1;
    text1->installEventFilter(&recorder);
    text1->setFocus();
    // Text1 ignores F-keys, so they travel on to its parents; the handler must act once only.
    press(Qt::Key_A, Qt::AltModifier);
    press(Qt::Key_F3);
    QCOMPARE(m_ran, (QList<KeyAction>{KeyAction::Add, KeyAction::SubjectSearch}));
    QCOMPARE(recorder.keys, (QList<int>{Qt::Key_Alt, Qt::Key_A, Qt::Key_F3}));

    // After every key, matched or not, the buttons show their normal faces.
    program().form().highlightButton(SkinButton::Add, ButtonFace::Lit);
    QCOMPARE(controls().bt_add->face(), ButtonFace::Lit);
    press(Qt::Key_Q);
    QCOMPARE(controls().bt_add->face(), ButtonFace::Normal);
}

void TestMainKeyHandler::altKeysNeverType()
{
    // An Alt key is a command: the control that had the focus learns of it but never types its
    // letter, not even into the box a command has just given the focus to.
    controls().List1->setFocus();
    press(Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(controls().Text2->hasFocus());
    press(Qt::Key_Q, Qt::AltModifier);
    controls().Text1->setFocus();
    press(Qt::Key_W, Qt::AltModifier);
    press(Qt::Key_W);
    QCOMPARE(controls().Text2->text(), QString());
    QCOMPARE(controls().Text1->toPlainText(), u"w"_s);
}

void TestMainKeyHandler::buttonKeysRunTheButtonsClick()
{
    // Only the key's signal counts here: the shutdown it runs is tested on its own, and would end
    // this test program's event loops.
    QObject::disconnect(&program().form(), &Form1::exitRequested, nullptr, nullptr);
    QSignalSpy add(controls().bt_add, &PictureButton::clicked);
    QSignalSpy lock(controls().bt_lock, &PictureButton::clicked);
    QSignalSpy exit(&program().form(), &Form1::exitRequested);
    press(Qt::Key_L, Qt::AltModifier);
    press(Qt::Key_F4, Qt::AltModifier);
    QCOMPARE(lock.size(), 1);
    QCOMPARE(exit.size(), 1);

    // A hook given for an action replaces the button's click.
    int replaced = 0;
    useOwnKeys({{KeyAction::Lock, [&replaced] { ++replaced; }}});
    press(Qt::Key_L, Qt::AltModifier);
    QCOMPARE(lock.size(), 1);
    QCOMPARE(replaced, 1);

    // Last, as it opens the editor, which hides the other buttons and so takes their keys' conditions.
    press(Qt::Key_A, Qt::AltModifier);
    QCOMPARE(add.size(), 1);
}

void TestMainKeyHandler::wiredActions()
{
    const int dateMode = program().settings().date_mode;
    press(Qt::Key_S, Qt::AltModifier);
    QVERIFY(program().settings().date_mode != dateMode);

    press(Qt::Key_I, Qt::AltModifier);
    QTRY_COMPARE(program().form().focusWidget(), controls().List1);

    // F3 opens the search form once; its match becomes the selected row.
    int openings = 0;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&openings] {
        if (auto *dialog = qobject_cast<LockForm *>(QApplication::activeModalWidget())) {
            ++openings;
            QTest::keyClicks(dialog->box(0), u"sec"_s);
            QTest::keyClick(dialog->box(0), Qt::Key_F9);
            if (dialog->isVisible())
                dialog->reject();
        }
    });
    answer.start(10);
    press(Qt::Key_F3);
    QCOMPARE(openings, 1);
    QCOMPARE(controls().List1->currentRow(), 1);
    QCOMPARE(program().protection().LastSearchText(), u"sec"_s);
}

void TestMainKeyHandler::keysWhileBusy()
{
    recordEveryAction();
    // The main buttons are disabled while an action runs: their keys do nothing.
    controls().bt_add->setEnabled(false);
    press(Qt::Key_A, Qt::AltModifier);
    QVERIFY(m_ran.isEmpty());

    // OK and Cancel wait for the running action, as their buttons do.
    enterState(WindowState::Editing);
    program().noteArea().startAction();
    press(Qt::Key_F9);
    press(Qt::Key_Escape);
    QVERIFY(m_ran.isEmpty());
    program().noteArea().endAction();
    press(Qt::Key_F9);
    QCOMPARE(m_ran, QList<KeyAction>{KeyAction::Ok});
}

void TestMainKeyHandler::f1OpensAnExistingManual()
{
    const QStringList &opened = m_fixture->fakes.commandLauncher.opened;
    // Run from the build tree, with no manual installed, F1 finds the one in the sources.
    press(Qt::Key_F1);
    QCOMPARE(opened, QStringList{qEnvironmentVariable("QUILLBOX_SOURCE_DIR") + u"/doc/quillbox.html"_s});

    const QString manual = m_fixture->directory() + u"manual.html"_s;
    useOwnKeys({}, manual);
    press(Qt::Key_F1);
    QCOMPARE(opened.size(), 1);
    const QList<MessageBoxRequest> &told = m_fixture->fakes.messageBoxes.requests;
    QCOMPARE(told.size(), 1);
    QCOMPARE(told[0].title, u"Quillbox: Help"_s);
    QVERIFY2(told[0].text.contains(manual), qPrintable(told[0].text));

    QFile file(manual);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    press(Qt::Key_F1);
    QCOMPARE(opened.last(), manual);
}

void TestMainKeyHandler::commandsRunOnceTheKeyHasReturned()
{
    // The command may wait with events or open a dialog with its own event loop: it never runs
    // under the key's delivery. Typing that follows it waits behind it.
    recordEveryAction();
    KeyRecorder recorder;
    controls().Text1->installEventFilter(&recorder);
    controls().Text1->setFocus();
    QWindow *window = program().form().windowHandle();
    QKeyEvent search(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &search);
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, u"z"_s);
    QCoreApplication::sendEvent(window, &typed);
    QVERIFY(m_ran.isEmpty());
    QVERIFY(recorder.keys.isEmpty());
    QTRY_COMPARE(m_ran, QList<KeyAction>{KeyAction::SubjectSearch});
    QTRY_COMPARE(recorder.keys, (QList<int>{Qt::Key_F3, Qt::Key_Z}));
}

void TestMainKeyHandler::keysTypedAheadActInTheirOrder()
{
    // Alt+A, a subject, Return, a text and F9, all typed before the editor has opened: the typing
    // waits for the editor's boxes, and F9 waits behind it, then keeps the note.
    QWindow *window = program().form().windowHandle();
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    } typed[] = {{Qt::Key_A, Qt::AltModifier, u"a"_s}, {Qt::Key_Z, Qt::NoModifier, u"z"_s},
                 {Qt::Key_Return, Qt::NoModifier, u"\r"_s}, {Qt::Key_Y, Qt::NoModifier, u"y"_s},
                 {Qt::Key_F9, Qt::NoModifier, QString()}};
    for (const auto &[key, modifiers, text] : typed) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(window, &press);
    }
    QTRY_COMPARE(controls().List1->count(), 3);
    QTRY_VERIFY(controls().List1->isVisible());
    QCOMPARE(program().store().collection().note(1).subject, u"z"_s);
    QCOMPARE(program().store().ReadNoteText(1), u"y"_s);
}

void TestMainKeyHandler::moveKeysNeverReachTheList_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("startRow");
    QTest::addColumn<QStringList>("afterTwo");
    QTest::newRow("Alt+Down") << int(Qt::Key_Down) << 0 << QStringList{u"B"_s, u"C"_s, u"A"_s};
    QTest::newRow("Alt+Up") << int(Qt::Key_Up) << 2 << QStringList{u"C"_s, u"A"_s, u"B"_s};
}

void TestMainKeyHandler::moveKeysNeverReachTheList()
{
    // A move key is the move's alone: the selection stays on the moved note, so the same note moves
    // again at the next press.
    QFETCH(int, key);
    QFETCH(int, startRow);
    m_ownKeys.reset();
    m_fixture = std::make_unique<RunningProgram>();
    QVERIFY(m_fixture->loaded);
    m_fixture->addNotes({u"C"_s, u"B"_s, u"A"_s});
    QListWidget *list = controls().List1;
    KeyRecorder recorder;
    list->installEventFilter(&recorder);
    list->setCurrentRow(startRow);
    list->setFocus();
    const QString moved = list->currentItem()->text();
    press(key, Qt::AltModifier);
    QCOMPARE(list->currentItem()->text(), moved);
    press(key, Qt::AltModifier);
    QCOMPARE(list->currentItem()->text(), moved);
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows.append(list->item(i)->text());
    QTEST(rows, "afterTwo");
    QVERIFY(!recorder.keys.contains(key));
}

QTEST_MAIN(TestMainKeyHandler)
#include "tst_mainkeyhandler.moc"
