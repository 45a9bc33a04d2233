/*
 * Drives the main window's note workflow from end to end: adding, editing and deleting with OK and
 * Cancel, the refusals that show a message picture or a box, saving on a full disk, sorting and
 * moving rows, the list's right-click menu, the text boxes' keys, and how protected notes react to
 * clicks. Each test gets a new temporary data directory and a RunningProgram on it, and cleanup
 * drops both, the program first. verifyLook checks the widgets against the table that noteAreaLook
 * gives for a pending action, so the tests compare with that table instead of listing every
 * control. Commands that open a modal dialog are answered by ModalDialogs, which polls for the
 * dialog and rejects it.
 */
#include "core/store/notestore.h"
#include "core/workflow/noteareamode.h"
#include "core/workflow/notemessages.h"
#include "runningprogram.h"
#include "smalldisk.h"
#include "ui/motion/motion.h"
#include "ui/skin/picturebutton.h"
#include "ui/workflow/noteworkflow.h"

#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Texts of all rows from top to bottom, for comparing the list with the store's subjects.
QStringList rowsOf(const QListWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows.append(list->item(i)->text());
    return rows;
}

// Subjects in the store's order, so a test can check that the list mirrors the store row for row.
QStringList subjectsOf(const NoteStore &store)
{
    QStringList subjects;
    for (const NoteRecord &record : store.collection().records())
        subjects.append(record.subject);
    return subjects;
}

// Stands in for the user at every modal dialog that opens while it lives: counts it, runs opened on
// it, and closes it.
class ModalDialogs final
{
public:
    // The dialog's own event loop keeps timers running, so a poll every 5 ms finds it. The
    // visibility check skips a dialog that reject has already hidden, so each dialog is counted
    // once.
    explicit ModalDialogs(std::function<void()> opened = {}) : m_opened(std::move(opened))
    {
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            ++m_count;
            // opened runs before the reject, while the dialog is still showing.
            if (m_opened)
                m_opened();
            dialog->reject();
        });
        m_poll.start();
    }

    int count() const { return m_count; }

private:
    std::function<void()> m_opened;
    QTimer m_poll;
    // Number of dialogs seen and rejected.
    int m_count = 0;
};

} // namespace

class TestNoteWorkflow final : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // The program's data directory lies inside m_dir, so cleanup destroys the program before the
    // directory.
    std::unique_ptr<RunningProgram> m_run;

    RunningProgram &run() { return *m_run; }
    NoteWorkflow &workflow() { return m_run->program->noteWorkflow(); }
    NoteAreaState &state() { return m_run->program->noteArea(); }

    // Sets the list's current row directly; -1 clears the selection.
    void select(int row) { run().c().List1->setCurrentRow(row); }

    // Opens the editor for a new note and types into both boxes.
    void typeNewNote(const QString &subject, const QString &content)
    {
        // The subject box may appear only after a delay when motions are on, so the test waits for
        // Text2 before typing. The subject goes to Text2 and the content to Text1.
        RunningProgram::click(run().c().bt_add);
        QTRY_VERIFY(run().c().Text2->isVisible());
        QTest::keyClicks(run().c().Text2, subject);
        QTest::keyClicks(run().c().Text1, content);
    }

    // For each control in the mode's look, hidden must be the opposite of the expected visible,
    // and a visible control must match the expected enabled. Finally the state must hold the mode
    // and must not be busy, so a motion still running fails the check.
    void verifyLook(PendingAction mode)
    {
        const NoteAreaLook look = noteAreaLook(mode);
        for (const NoteAreaControlLook &expected : look.controls) {
            QWidget *control = run().form().control(expected.control);
            const QString name = objectNameOf(expected.control);
            QVERIFY2(control->isHidden() != expected.visible, qPrintable(name + u" visible"_s));
            // bt_sub is a bare picture; the window keeps it disabled so that it takes no clicks.
            if (expected.visible && control != run().c().bt_sub)
                QVERIFY2(control->isEnabled() == expected.enabled, qPrintable(name + u" enabled"_s));
            // Read-only is compared for every plain text box in the table, visible or not.
            if (auto *box = qobject_cast<QPlainTextEdit *>(control))
                QCOMPARE(box->isReadOnly(), expected.readOnly);
        }
        QCOMPARE(state().pendingAction(), mode);
        QVERIFY(!state().busy());
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // Each test runs on its own empty data directory, so note files and quillbox.ini start
        // new.
        m_run = std::make_unique<RunningProgram>(dataDirOf(*m_dir));
        QVERIFY(m_run->loaded);
    }
    void cleanup()
    {
        m_run.reset();
        m_dir.reset();
    }

    void modeTableAfterEachTransition_data()
    {
        // steps is a space-separated list of buttons clicked in order; animated sets ani_on so
        // that the motions run; mode is the pending action expected afterwards.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("animated");
        QTest::addColumn<PendingAction>("mode");
        QTest::newRow("add") << u"add"_s << false << PendingAction::Adding;
        QTest::newRow("add, animated") << u"add"_s << true << PendingAction::Adding;
        QTest::newRow("edit") << u"edit"_s << false << PendingAction::Editing;
        QTest::newRow("delete") << u"del"_s << false << PendingAction::DeleteConfirm;
        QTest::newRow("add, cancel") << u"add cancel"_s << false << PendingAction::None;
        QTest::newRow("add, cancel, animated") << u"add cancel"_s << true << PendingAction::None;
        QTest::newRow("edit, cancel") << u"edit cancel"_s << false << PendingAction::None;
        QTest::newRow("delete, cancel") << u"del cancel"_s << false << PendingAction::None;
        QTest::newRow("edit, ok") << u"edit ok"_s << false << PendingAction::None;
        QTest::newRow("delete, ok") << u"del ok"_s << false << PendingAction::None;
    }
    void modeTableAfterEachTransition()
    {
        QFETCH(QString, steps);
        QFETCH(bool, animated);
        QFETCH(PendingAction, mode);
        run().addNotes({u"one"_s, u"two"_s});
        select(0);
        run().program->settings().ani_on = animated;
        const Form1Controls &c = run().c();
        // The content box's geometry while browsing, taken before any step, to compare with after
        // a return to browsing.
        const QRect browsingContent = c.Text1->geometry();
        for (const QString &step : steps.split(u' ')) {
            // Any word other than add, edit, del or ok, such as cancel, maps to bt_cancel.
            PictureButton *button = step == u"add"    ? c.bt_add
                                    : step == u"edit" ? c.bt_edit
                                    : step == u"del"  ? c.bt_del
                                    : step == u"ok"   ? c.bt_ok
                                                      : c.bt_cancel;
            RunningProgram::click(button);
        }
        verifyLook(mode);
        const LayoutMarks &marks = run().form().layoutMarks();
        const Motion &motion = run().program->motion();
        // Whenever OK is shown, OK and Cancel sit at their layout marks, in the twips that Motion
        // records.
        if (c.bt_ok->isVisible()) {
            QCOMPARE(motion.geometryTwips(c.bt_ok).topLeft(), QPoint(marks.okLeft, marks.okTop));
            QCOMPARE(motion.geometryTwips(c.bt_cancel).topLeft(), QPoint(marks.cancelLeft, marks.cancelTop));
        }
        // Back to browsing, the content box is where it started and the lower bar and panel are
        // back at their marks.
        if (mode == PendingAction::None) {
            QCOMPARE(c.Text1->geometry(), browsingContent);
            QCOMPARE(motion.geometryTwips(c.corner2).top(), marks.lowerBarTop);
            QCOMPARE(motion.geometryTwips(c.panel2),
                     QRect(motion.geometryTwips(c.panel2).left(), marks.lowerPanelTop,
                           motion.geometryTwips(c.panel2).width(), marks.lowerPanelHeight));
        } else if (mode != PendingAction::DeleteConfirm) {
            // While adding or editing, corner2 moves up to areaTop, bt_content sits at 750 and the
            // subject box lines up with the content box; the delete confirmation is not checked
            // for these.
            QCOMPARE(motion.geometryTwips(c.corner2).top(), marks.areaTop);
            QCOMPARE(motion.geometryTwips(c.bt_content).top(), 750);
            QCOMPARE(motion.geometryTwips(c.Text2).left(), motion.geometryTwips(c.Text1).left());
        }
    }

    void refusals_data()
    {
        // notes is how many notes are listed, protectFirst locks note 1, and sortMode is set
        // before the click. picture is the message picture expected, and boxText is the box text
        // expected, empty for none.
        QTest::addColumn<int>("notes");
        QTest::addColumn<bool>("protectFirst");
        QTest::addColumn<int>("sortMode");
        QTest::addColumn<MainControl>("button");
        QTest::addColumn<std::optional<MainControl>>("picture"); // the message picture shown, if any
        QTest::addColumn<QString>("boxText"); // the start of the message box's text, or empty
        // At 400 notes the add button refuses with msg_max and asks nothing.
        QTest::newRow("add at the limit")
            << 400 << false << 0 << MainControl::bt_add << std::optional(MainControl::msg_max) << QString();
        QTest::newRow("edit without selection")
            << 1 << false << 0 << MainControl::bt_edit << std::optional(MainControl::msg_select) << QString();
        QTest::newRow("delete without selection")
            << 1 << false << 0 << MainControl::bt_del << std::optional(MainControl::msg_select) << QString();
        QTest::newRow("lock without selection")
            << 1 << false << 0 << MainControl::bt_lock << std::optional(MainControl::msg_select) << QString();
        QTest::newRow("edit protected") << 1 << true << 0 << MainControl::bt_edit
                                        << std::optional<MainControl>() << NoteMessages::editRefusal().text;
        QTest::newRow("delete protected, long")
            << 1 << true << 3 << MainControl::bt_del << std::optional<MainControl>()
            << NoteMessages::longDeleteRefusal().text;
        QTest::newRow("delete protected, short")
            << 1 << true << 13 << MainControl::bt_del << std::optional<MainControl>()
            << NoteMessages::shortDeleteRefusal().text;
    }
    void refusals()
    {
        QFETCH(int, notes);
        QFETCH(bool, protectFirst);
        QFETCH(int, sortMode);
        QFETCH(MainControl, button);
        QFETCH(std::optional<MainControl>, picture);
        QFETCH(QString, boxText);
        NoteStore &store = run().program->store();
        // The listed notes get only a file base name made from their number; none of them has a
        // file written.
        NoteCollection listed;
        for (int i = 0; i < notes; ++i) {
            NoteRecord record;
            record.fileBaseName = NoteStore::fileBaseNameFor(i + 1);
            listed.append(record);
        }
        store.setListedNotes(listed);
        if (protectFirst) {
            // Note 1 gets a file with content before it is locked.
            QVERIFY(store.WriteNoteFile(1, u"secret"_s).ok);
            QVERIFY(store.Lock(1, u"pw"_s, u"secret"_s).ok);
        }
        run().program->noteListRows().fill();
        run().program->settings().sort_mode = sortMode;
        // Any box is answered No, which decides what happens after the long delete refusal.
        run().fakes.messageBoxes.answers = {MessageAnswer::No};
        // A protected note is selected so that the refusal concerns it; otherwise nothing is
        // selected.
        select(protectFirst ? 0 : -1);
        RunningProgram::click(run().form().control(button));

        const Form1Controls &c = run().c();
        // Exactly the expected picture shows, and the content box is hidden exactly when a picture
        // shows.
        for (QWidget *message : {c.msg_max, c.msg_select})
            QCOMPARE(!message->isHidden(), picture && message == run().form().control(*picture));
        QCOMPARE(c.Text1->isHidden(), picture.has_value());
        const QList<MessageBoxRequest> &asked = run().fakes.messageBoxes.requests;
        QCOMPARE(asked.size(), boxText.isEmpty() ? 0 : 1);
        if (!boxText.isEmpty())
            QCOMPARE(asked.first().text, boxText);
        // Every refusal leaves the workflow browsing.
        QCOMPARE(state().pendingAction(), PendingAction::None);
        // The long refusal answered No: from then on only the short one shows.
        QCOMPARE(run().program->settings().sort_mode, sortMode == 3 ? 13 : sortMode);
        QVERIFY(c.List1->isVisible());

        // Selecting a row takes a message picture away again.
        if (picture) {
            select(0);
            QVERIFY(c.msg_max->isHidden() && c.msg_select->isHidden() && !c.Text1->isHidden());
        }
    }

    void addThenOkStoresTheNoteFirst_data()
    {
        // sort_mode is 10 plus keptOrder. With 10 the new note goes on top; with 11 the list keeps
        // subject order, and New sorts after a and b.
        QTest::addColumn<int>("keptOrder");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("not kept sorted: new note on top") << 0 << QStringList{u"New"_s, u"b"_s, u"a"_s};
        QTest::newRow("kept by subject") << 1 << QStringList{u"a"_s, u"b"_s, u"New"_s};
    }
    void addThenOkStoresTheNoteFirst()
    {
        QFETCH(int, keptOrder);
        QFETCH(QStringList, rows);
        run().addNotes({u"a"_s, u"b"_s});
        run().program->settings().sort_mode = 10 + keptOrder;
        // The tab typed in the content goes in as text.
        typeNewNote(u"New"_s, u"first line\tand a tab"_s);
        // Typing alone marks the edit as dirty.
        QVERIFY(state().editDirty());
        RunningProgram::click(run().c().bt_ok);

        const Form1Controls &c = run().c();
        QCOMPARE(rowsOf(c.List1), rows);
        QCOMPARE(c.List1->item(c.List1->currentRow())->text(), u"New"_s);
        QCOMPARE(c.Text1->toPlainText(), u"first line\tand a tab"_s);
        // The third note is stored in quil0003.nte.
        QVERIFY(QFile::exists(m_dir->filePath(u"quil0003.nte"_s)));
        // Adding leaves sort_mode as it was.
        QCOMPARE(run().program->settings().sort_mode, 10 + keptOrder);
        // The settings file is read straight from disk; it must already list the new note, so OK
        // has written it by the time it returns.
        const QString ini = QString::fromUtf8([&] {
            QFile file(m_dir->filePath(u"quillbox.ini"_s));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }());
        QVERIFY2(ini.contains(u"quil0003"_s), "the settings file lists the new note");
        verifyLook(PendingAction::None);
    }

    void editThenOkSavesAndEndsTheKeptOrder()
    {
        run().addNotes({u"a"_s, u"Diary log"_s});
        // sort_mode 12 before editing; after OK it must read 10.
        run().program->settings().sort_mode = 12;
        select(0);
        RunningProgram::click(run().c().bt_edit);
        const Form1Controls &c = run().c();
        QCOMPARE(c.Text2->text(), u"Diary log"_s);
        // A subject ending in "log" puts the caret at the end of the content, ready for an entry.
        QCOMPARE(QApplication::focusWidget(), c.Text1);
        QCOMPARE(c.Text1->textCursor().position(), c.Text1->toPlainText().size());
        QTest::keyClicks(c.Text1, u" more"_s);
        // An emptied subject makes the row show the placeholder text.
        c.Text2->clear();
        RunningProgram::click(c.bt_ok);
        QCOMPARE(c.List1->item(0)->text(), u"-- no subject --"_s);
        QCOMPARE(c.Text1->toPlainText(), u"Diary log content more"_s);
        // The file holds the saved text, not only the box.
        QCOMPARE(run().program->store().ReadNoteText(1), u"Diary log content more"_s);
        QCOMPARE(run().program->settings().sort_mode, 10);
        // The content backup taken for the edit is cleared once the note is saved.
        QVERIFY(workflow().contentBackup().isEmpty());
    }

    void deleteThenOkSelectsTheNextRow_data()
    {
        // selected is the row expected to be current after the delete: the same row when another
        // follows, the row above for the last one, and -1 when the list is empty.
        QTest::addColumn<int>("notes");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("selected");
        QTest::newRow("first of three") << 3 << 0 << 0;
        QTest::newRow("last of three") << 3 << 2 << 1;
        QTest::newRow("the only note") << 1 << 0 << -1;
    }
    void deleteThenOkSelectsTheNextRow()
    {
        QFETCH(int, notes);
        QFETCH(int, row);
        QFETCH(int, selected);
        QStringList subjects;
        for (int i = 0; i < notes; ++i)
            subjects.append(u"note %1"_s.arg(i));
        run().addNotes(subjects);
        select(row);
        // The selected note's file path is read before the delete, so its removal can be checked
        // afterwards.
        const QString gone = run().program->store().noteFilePath(row + 1);
        RunningProgram::click(run().c().bt_del);
        RunningProgram::click(run().c().bt_ok);
        const Form1Controls &c = run().c();
        QVERIFY(!QFile::exists(gone));
        QCOMPARE(c.List1->count(), notes - 1);
        // After the delete the list still mirrors the store.
        QCOMPARE(rowsOf(c.List1), subjectsOf(run().program->store()));
        QCOMPARE(c.List1->currentRow(), selected);
        // The content box shows the newly selected note, or nothing when no row remains.
        QCOMPARE(c.Text1->toPlainText(),
                 selected < 0 ? QString() : RunningProgram::contentOf(c.List1->item(selected)->text()));
        verifyLook(PendingAction::None);
    }

    void cancelAsksOnlyAfterTyping_data()
    {
        // A question is asked only after typing; No keeps the editor as it was, and Yes returns to
        // browsing.
        QTest::addColumn<bool>("adding");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<QString>("question");
        const QString newNote =
            u"This new note has not been saved.\nAre you sure you want to disregard this note?"_s;
        const QString changes =
            u"Changes you made to this note have not been saved.\nDo you still want to disregard the changes?"_s;
        QTest::newRow("new, nothing typed") << true << false << MessageAnswer::Yes << QString();
        QTest::newRow("new, typed, No") << true << true << MessageAnswer::No << newNote;
        QTest::newRow("new, typed, Yes") << true << true << MessageAnswer::Yes << newNote;
        QTest::newRow("edit, nothing typed") << false << false << MessageAnswer::Yes << QString();
        QTest::newRow("edit, typed, No") << false << true << MessageAnswer::No << changes;
        QTest::newRow("edit, typed, Yes") << false << true << MessageAnswer::Yes << changes;
    }
    void cancelAsksOnlyAfterTyping()
    {
        QFETCH(bool, adding);
        QFETCH(bool, typed);
        QFETCH(MessageAnswer, answer);
        QFETCH(QString, question);
        run().addNotes({u"kept"_s});
        select(0);
        const Form1Controls &c = run().c();
        RunningProgram::click(adding ? c.bt_add : c.bt_edit);
        if (typed) {
            QTest::keyClicks(c.Text2, u"subject typed"_s);
            QTest::keyClicks(c.Text1, u"every character"_s);
        }
        // The texts of both boxes are kept to check that No leaves them exactly as typed.
        const QString subjectBox = c.Text2->text();
        const QString contentBox = c.Text1->toPlainText();
        run().fakes.messageBoxes.answers = {answer};
        RunningProgram::click(c.bt_cancel);

        const QList<MessageBoxRequest> &asked = run().fakes.messageBoxes.requests;
        QCOMPARE(asked.size(), question.isEmpty() ? 0 : 1);
        if (!question.isEmpty()) {
            QCOMPARE(asked.first().text, question);
            QCOMPARE(asked.first().title, u"Quillbox"_s);
            // The question's default button is No.
            QCOMPARE(asked.first().defaultButton, MessageAnswer::No);
        }
        if (answer == MessageAnswer::No) {
            verifyLook(adding ? PendingAction::Adding : PendingAction::Editing);
            QCOMPARE(c.Text2->text(), subjectBox);
            QCOMPARE(c.Text1->toPlainText(), contentBox);
        } else {
            verifyLook(PendingAction::None);
            // Yes shows the kept note again, and no note was added.
            QCOMPARE(c.Text1->toPlainText(), u"kept content"_s);
            QCOMPARE(run().program->store().collection().count(), 1);
        }
    }

    void typingWhileTheEditorOpensIsKept()
    {
        // With the motions on, the editor takes a while to open; what is typed meanwhile lands in
        // the subject box and, after Return, in the content box, in the order it was typed.
        run().program->settings().ani_on = true;
        const Form1Controls &c = run().c();
        QWindow *window = run().form().windowHandle();
        bool typedWhileBusy = false;
        // The timer fires 20 ms into the click, while the editor is still opening; the check after
        // the click confirms that it ran while the area was busy.
        QTimer::singleShot(20, this, [&] {
            typedWhileBusy = run().program->noteArea().busy();
            QTest::keyClick(window, Qt::Key_Q, Qt::AltModifier); // a command: never typed
            for (const char key : {'B', 'a', 'n', 'k'})
                QTest::keyClick(window, key);
            // Return moves on from the subject box, so pin goes to the content box.
            QTest::keyClick(window, Qt::Key_Return);
            for (const char key : {'p', 'i', 'n'})
                QTest::keyClick(window, key);
        });
        RunningProgram::click(c.bt_add);
        QVERIFY(typedWhileBusy);
        QTRY_COMPARE(c.Text2->text(), u"Bank"_s);
        QCOMPARE(c.Text1->toPlainText(), u"pin"_s);
        // Nothing was saved, so the list stays empty.
        QCOMPARE(c.List1->count(), 0);
    }

    void failedSaveKeepsTheEditorOpen()
    {
        // A data directory on a tiny file system that is then filled up.
        SmallDisk disk;
        // Where a small file system cannot be mounted, the test is skipped instead of failing.
        if (!disk.mounted())
            QSKIP("mounting a small tmpfs is not permitted here");
        {
            // The program lives in an inner scope, so it is destroyed before disk.
            RunningProgram full(disk.path());
            QVERIFY(full.loaded);
            // The disk is filled only after the program has loaded, so loading itself can still
            // succeed.
            QVERIFY(disk.fill());

            const Form1Controls &c = full.c();
            RunningProgram::click(c.bt_add);
            const QString typed = u"typed on a full disk "_s.repeated(40);
            QTest::keyClicks(c.Text2, u"Kept subject"_s);
            // setPlainText puts the long text in at once instead of typing it key by key.
            c.Text1->setPlainText(typed);
            RunningProgram::click(c.bt_ok);

            const QList<MessageBoxRequest> &asked = full.fakes.messageBoxes.requests;
            QCOMPARE(asked.size(), 1);
            QCOMPARE(asked.first().title, u"Quillbox: Edit"_s);
            QCOMPARE(asked.first().icon, MessageIcon::Exclamation);
            // The box starts with the fixed sentence and adds the cause after it, so the text must
            // be longer than the sentence alone.
            QVERIFY2(asked.first().text.startsWith(u"The note could not be saved:\n"_s),
                     qPrintable(asked.first().text));
            QVERIFY(asked.first().text.size() > u"The note could not be saved:\n"_s.size());
            // A failed save keeps the editor in adding mode and idle, with both texts intact, and
            // nothing is stored or listed.
            QCOMPARE(full.program->noteArea().pendingAction(), PendingAction::Adding);
            QVERIFY(!full.program->noteArea().busy());
            QVERIFY(c.Text2->isVisible() && !c.Text1->isReadOnly());
            QCOMPARE(c.Text1->toPlainText(), typed);
            QCOMPARE(c.Text2->text(), u"Kept subject"_s);
            QCOMPARE(full.program->store().collection().count(), 0);
            QCOMPARE(c.List1->count(), 0);

            // Room again: the same OK now stores the note.
            QVERIFY(disk.freeUp());
            RunningProgram::click(c.bt_ok);
            QCOMPARE(full.program->store().collection().count(), 1);
            QCOMPARE(c.List1->item(0)->text(), u"Kept subject"_s);
            QCOMPARE(c.Text1->toPlainText(), typed);
        }
    }

    void sortAndMoveMirrorTheList()
    {
        run().addNotes({u"b"_s, u"C"_s, u"a"_s}); // list: a, C, b
        select(1);
        ListOrdering &ordering = run().program->listOrdering();
        const Form1Controls &c = run().c();
        // Sort(1) orders by subject without regard to case; C stays selected and shown, and
        // sort_mode records the choice.
        ordering.Sort(1);
        QCOMPARE(rowsOf(c.List1), (QStringList{u"a"_s, u"b"_s, u"C"_s}));
        QCOMPARE(c.List1->currentItem()->text(), u"C"_s);
        QCOMPARE(c.Text1->toPlainText(), u"C content"_s);
        QCOMPARE(run().program->settings().sort_mode, 1);
        // Moving a row by hand sets sort_mode to 0, and the store's order follows the list.
        ordering.Move(MoveDirection::ToFirst);
        QCOMPARE(rowsOf(c.List1), (QStringList{u"C"_s, u"a"_s, u"b"_s}));
        QCOMPARE(rowsOf(c.List1), subjectsOf(run().program->store()));
        QCOMPARE(c.List1->currentRow(), 0);
        QCOMPARE(run().program->settings().sort_mode, 0);
        // Down moves the selected row one place and keeps its content shown.
        ordering.Move(MoveDirection::Down);
        QCOMPARE(rowsOf(c.List1), (QStringList{u"a"_s, u"C"_s, u"b"_s}));
        QCOMPARE(c.List1->currentRow(), 1);
        QCOMPARE(c.Text1->toPlainText(), u"C content"_s);
    }

    // A sort moves the shown note without reading it again; only a note unlocked in place is read
    // again, which locks it as any selection does.
    void sortKeepsTheShownNoteUnlessUnlocked()
    {
        run().addNotes({u"b"_s, u"C"_s, u"a"_s}); // list: a, C, b
        NoteStore &store = run().program->store();
        const Form1Controls &c = run().c();
        ListOrdering &ordering = run().program->listOrdering();
        run().program->settings().auto_lock = false;
        // Note 2 is C, at row 1 of the list.
        QVERIFY(store.Lock(2, u"pw"_s, u"C content"_s).ok);
        select(1);
        // The text shown for the locked note, which differs from its content.
        const QString locked = c.Text1->toPlainText();
        QVERIFY(locked != u"C content"_s);
        // The unlocked content is shown in place, without the store being told.
        workflow().contentBox().showNote(store.Unlock(2, u"pw"_s));
        ordering.Sort(1); // a, b, C
        // C stays selected, the locked text is shown again, and the store does not count the note
        // as unlocked.
        QCOMPARE(c.List1->currentItem()->text(), u"C"_s);
        QCOMPARE(c.Text1->toPlainText(), locked);
        QVERIFY(!store.NoteUnlocked());

        // Changed behind the program's back after it was shown: the sort shows it as it was read.
        select(0);
        // Note 1 is a, the note now shown at row 0; its file is rewritten directly, replacing a
        // content with a changed.
        QFile file(store.noteFilePath(1));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll().replace("a content", "a changed");
        file.close();
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
        file.close();
        ordering.Sort(2); // C, b, a
        // Sort 2 puts a last; the shown text is still what was read when a was selected.
        QCOMPARE(c.List1->currentRow(), 2);
        QCOMPARE(c.Text1->toPlainText(), u"a content"_s);
        // Selecting away and back reads the file again, so the change now shows.
        select(0);
        select(2);
        QCOMPARE(c.Text1->toPlainText(), u"a changed"_s);
    }

    void rightClickMenuLeavesTheSelection()
    {
        run().addNotes({u"b"_s, u"a"_s}); // list: a, b
        // sort_mode 1 must show as the checked ascending subject item.
        run().program->settings().sort_mode = 1;
        const Form1Controls &c = run().c();
        const QPoint onRow = c.List1->visualItemRect(c.List1->item(1)).center();
        // A right click on the row of b, with no row selected beforehand.
        QTest::mouseClick(c.List1->viewport(), Qt::RightButton, {}, onRow);
        QMenu *menu = run().form().findChild<QMenu *>(u"MnuList1"_s);
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        // The right click leaves no current row.
        QCOMPARE(c.List1->currentRow(), -1);
        const auto item = [menu](const char *name) {
            return menu->findChild<QAction *>(QLatin1String(name));
        };
        // Items that need a selection are disabled; sort and search are not.
        QVERIFY(!item("MnuEdit")->isEnabled());
        QVERIFY(!item("MnuMove")->isEnabled());
        QVERIFY(!item("MnuProperties")->isEnabled());
        QVERIFY(item("MnuSort")->isEnabled() && item("MnuSearch")->isEnabled());
        // Edit stays the default action even while disabled.
        QCOMPARE(menu->defaultAction(), item("MnuEdit"));
        QVERIFY(item("MnuSortSubjectAscending")->isChecked());
        QVERIFY(!item("MnuSortSubjectDescending")->isChecked());

        // Descending sorts the list as b, a and sets sort_mode 2.
        item("MnuSortSubjectDescending")->trigger();
        QTRY_COMPARE(rowsOf(c.List1), (QStringList{u"b"_s, u"a"_s}));
        QCOMPARE(run().program->settings().sort_mode, 2);
        // Hiding the menu leads to its removal; QTRY waits until it is no longer a child of the
        // form.
        menu->hide();
        QTRY_VERIFY(!run().form().findChild<QMenu *>(u"MnuList1"_s));
    }

    void textBoxKeys()
    {
        const Form1Controls &c = run().c();
        RunningProgram::click(c.bt_add);
        // Adding puts the focus in the subject box; Return moves it to the content box without
        // adding text.
        QCOMPARE(QApplication::focusWidget(), c.Text2);
        QTest::keyClicks(c.Text2, u"Subject"_s);
        QTest::keyClick(c.Text2, Qt::Key_Return);
        QCOMPARE(c.Text2->text(), u"Subject"_s);
        QCOMPARE(QApplication::focusWidget(), c.Text1);
        QTest::keyClicks(c.Text1, u"a"_s);
        // Tab in the content box inserts a tab character and keeps the focus there.
        QTest::keyClick(c.Text1, Qt::Key_Tab);
        QTest::keyClicks(c.Text1, u"b"_s);
        QCOMPARE(c.Text1->toPlainText(), u"a\tb"_s);
        QCOMPARE(QApplication::focusWidget(), c.Text1);
        // Ctrl+Shift+A selects all of the content.
        QTest::keyClick(c.Text1, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(c.Text1->textCursor().selectedText(), u"a\tb"_s);
        // Out of the content box, Tab moves between controls again.
        c.Text2->setFocus();
        QTest::keyClick(c.Text2, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != c.Text2);
    }

    void menuItemsRunOnceTheMenuHasReturned_data()
    {
        // The keys are the menu's accelerators for Edit, Search Subject and Properties.
        QTest::addColumn<int>("key");
        QTest::newRow("Edit") << int(Qt::Key_E);
        QTest::newRow("Search Subject") << int(Qt::Key_H);
        QTest::newRow("Properties") << int(Qt::Key_R);
    }
    void menuItemsRunOnceTheMenuHasReturned()
    {
        // An item's command may let pending events run, the closed menu's deletion among them, or
        // open a dialog with an event loop of its own: it runs only once the menu is done with it.
        QFETCH(int, key);
        run().addNotes({u"a"_s});
        select(0);
        bool menuReturned = false;
        bool ranAfterMenu = false;
        int ran = 0;
        // The command counts its runs, records whether the menu had already returned, and deletes
        // whatever is waiting for deletion, which would destroy the menu if it were still in use.
        const auto command = [&] {
            ++ran;
            ranAfterMenu = menuReturned;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        // Edit opens the editor; the other two items open their dialogs.
        QObject receiver;
        // receiver owns the connection, so it ends when receiver goes out of scope at the end of
        // the test.
        connect(&workflow(), &NoteWorkflow::editorOpened, &receiver, command);
        const ModalDialogs dialogs(command);
        const Form1Controls &c = run().c();
        QTest::mouseClick(c.List1->viewport(), Qt::RightButton, {},
                          c.List1->visualItemRect(c.List1->item(0)).center());
        QMenu *menu = run().form().findChild<QMenu *>(u"MnuList1"_s);
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        // Set from QMenu::triggered. A command run straight from the action would come before this
        // and leave ranAfterMenu false.
        connect(menu, &QMenu::triggered, this, [&menuReturned] { menuReturned = true; });
        QTest::keyClick(menu, Qt::Key(key));
        // The command runs exactly once.
        QTRY_COMPARE(ran, 1);
        QVERIFY(ranAfterMenu);
        QTRY_VERIFY(!run().form().findChild<QMenu *>(u"MnuList1"_s));
        // The row stays current through the menu and its command.
        QCOMPARE(c.List1->currentRow(), 0);
    }

    void clickOnTheSelectedRowSelectsItsNoteAgain()
    {
        // A protected note unlocked in place is locked again by a click on its own row, and with
        // auto_lock the protection dialog pops up.
        run().addNotes({u"secret"_s});
        NoteStore &store = run().program->store();
        QVERIFY(store.Lock(1, u"pw"_s, u"secret content"_s).ok);
        const ModalDialogs dialogs;
        const Form1Controls &c = run().c();
        select(0);
        // The note is unlocked in place by hand: the store's flag and the shown text.
        store.setNoteUnlocked(true);
        c.Text1->setPlainText(u"secret content"_s);
        run().program->settings().auto_lock = true;
        // A click on the row that is already selected.
        QTest::mouseClick(c.List1->viewport(), Qt::LeftButton, {},
                          c.List1->visualItemRect(c.List1->item(0)).center());
        QVERIFY(!store.NoteUnlocked());
        // The content box shows the access-denied text, with its CRLF line breaks compared as LF.
        QCOMPARE(c.Text1->toPlainText(), QString(NoteStore::AccessDeniedText).replace(u"\r\n"_s, u"\n"_s));
        // The protection dialog that auto_lock brings up is rejected by ModalDialogs and counted
        // once.
        QTRY_COMPARE(dialogs.count(), 1);
    }

    void doubleClickOnAProtectedNoteOnlyRefuses()
    {
        run().addNotes({u"secret"_s});
        NoteStore &store = run().program->store();
        QVERIFY(store.Lock(1, u"pw"_s, u"secret content"_s).ok);
        run().program->settings().auto_lock = true;
        const ModalDialogs dialogs;
        const Form1Controls &c = run().c();
        const QPoint onRow = c.List1->visualItemRect(c.List1->item(0)).center();
        // A click and then a double click on the protected row.
        QTest::mouseClick(c.List1->viewport(), Qt::LeftButton, {}, onRow);
        QTest::mouseDClick(c.List1->viewport(), Qt::LeftButton, {}, onRow);
        // Only the edit refusal box appears: no auto-lock is pending, no dialog opens, and
        // auto_lock stays on.
        QCOMPARE(run().fakes.messageBoxes.requests.size(), 1);
        QCOMPARE(run().fakes.messageBoxes.requests.first().text, NoteMessages::editRefusal().text);
        QVERIFY(!workflow().autoLockPending());
        QCOMPARE(dialogs.count(), 0);
        QVERIFY(run().program->settings().auto_lock);

        // A plain selection of the same note pops the protection dialog up.
        select(-1);
        // Clearing first makes selecting row 0 a real change of row.
        select(0);
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(c.Text1->toPlainText(), QString(NoteStore::AccessDeniedText).replace(u"\r\n"_s, u"\n"_s));
    }
};

QTEST_MAIN(TestNoteWorkflow)
#include "tst_noteworkflow.moc"
