/*
 * Tests the note area's modes. NoteAreaTransitions, driven through a Motion over a real Form1,
 * must leave each control as noteAreaLook lists for the resulting pending action. The other tests
 * call the decision functions directly: decideAdd, decideEdit, decideDelete, decideLock, decideOk
 * and decideCancel, plus rowAfterDelete, editorFocus and sortModeAfterDeleteRefusal.
 * TransitionsBench wires the form, a NoteAreaState, a Motion and the transitions together. Its
 * check lambdas read the bench's fields on each call, so a test can switch animation or hide mode
 * after construction. initTestCase builds one skin shared by every test, while each widget test
 * builds its own bench.
 */
#include "core/store/notecollection.h"
#include "core/workflow/noteactions.h"
#include "core/workflow/noteareamode.h"
#include "core/workflow/notemessages.h"
#include "fakeservices.h"
#include "skintestsupport.h"
#include "ui/forms/form1.h"
#include "ui/motion/motion.h"
#include "ui/motion/noteareatransitions.h"
#include "ui/skin/picturebutton.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The main window with the note area's transitions, as the program builds them.
struct TransitionsBench
{
    // The members are declared so that form, state and random exist before motion and transitions,
    // which take references to them.
    explicit TransitionsBench(const Skin &skin) : form(skin)
    {
        // The first check reports the animation flag and the third the hide flag, both read live
        // through this; the middle check always returns false here.
        motion = std::make_unique<Motion>(form, state,
                                          Motion::Checks{[this] { return animation; }, [] { return false; },
                                                         [this] { return notesHidden; }});
        // Built after motion because it drives the window through it.
        transitions = std::make_unique<NoteAreaTransitions>(*motion, random);
    }

    // Runs the named transitions in turn, as the note workflow starts them.
    void run(const QString &steps)
    {
        // Steps are separated by single spaces and run in order, so "delete close-delete add"
        // opens the editor last.
        for (const QString &step : steps.split(u' ')) {
            if (step == u"add") {
                // The editor steps update the state before the layout changes. The delete steps
                // never touch state here, yet transitionsEndInTheModeTable expects pendingAction()
                // to read DeleteConfirm after "delete".
                state.startPendingAction(PendingAction::Adding);
                transitions->openEditorLayout();
            } else if (step == u"close-editor") {
                state.endPendingAction();
                transitions->closeEditorLayout();
            } else if (step == u"delete") {
                transitions->openDeleteConfirm();
            } else if (step == u"close-delete") {
                transitions->closeDeleteConfirm();
            } else {
                // An unknown step fails the test; QFAIL returns only from run, so the caller's
                // remaining checks still execute.
                QFAIL(qPrintable(step));
            }
        }
    }

    Form1 form;
    NoteAreaState state;
    // False by default, so transitions run without animation unless a test sets it before run.
    bool animation = false;
    bool notesHidden = false;
    FakeRandom random;
    std::unique_ptr<Motion> motion;
    std::unique_ptr<NoteAreaTransitions> transitions;
};

// Builds count notes. protectedRow marks one as protected, and the default -1 protects none.
NoteCollection notesWith(int count, int protectedRow = -1)
{
    NoteCollection notes;
    for (int n = 0; n < count; ++n) {
        NoteRecord record;
        // Names are padded to four digits, so n = 7 gives "quil0007".
        record.fileBaseName = u"quil%1"_s.arg(n, 4, 10, QLatin1Char('0'));
        record.isProtected = n == protectedRow;
        notes.append(record);
    }
    return notes;
}

// The short refusal text; the long YesNo form begins with exactly this text.
const QString deletionDenied =
    u"Access denied.  This note is password protected.  Please unlock it first before deletion."_s;

} // namespace

class TestNoteAreaModes final : public QObject
{
    Q_OBJECT

    std::unique_ptr<Skin> m_skin;

private Q_SLOTS:
    // One skin for the whole test case, kept alive in m_skin while every bench uses it.
    void initTestCase() { m_skin = makeQuietSkin(); }
    void transitionsEndInTheModeTable_data();
    void transitionsEndInTheModeTable();
    void busyHoldOutlastsTheClosingEditor();
    void hiddenNotesStayCoveredAfterATransition();
    void modeLayouts();
    void addStopsAtTheLimit();
    void editAndDeleteRefusals_data();
    void editAndDeleteRefusals();
    void longDeleteRefusalUntilDeclined();
    void lockNeedsASelection();
    void okAndCancel_data();
    void okAndCancel();
    void rowAfterDelete_data();
    void rowAfterDelete();
    void editorFocus_data();
    void editorFocus();
};

void TestNoteAreaModes::transitionsEndInTheModeTable_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("animated");
    QTest::addColumn<PendingAction>("mode");
    QTest::newRow("editor") << u"add"_s << false << PendingAction::Adding;
    QTest::newRow("editor, animated") << u"add"_s << true << PendingAction::Adding;
    QTest::newRow("editor closed") << u"add close-editor"_s << false << PendingAction::None;
    QTest::newRow("editor closed, animated") << u"add close-editor"_s << true << PendingAction::None;
    QTest::newRow("delete confirmation") << u"delete"_s << false << PendingAction::DeleteConfirm;
    QTest::newRow("delete confirmation, animated") << u"delete"_s << true << PendingAction::DeleteConfirm;
    QTest::newRow("delete confirmation closed") << u"delete close-delete"_s << false << PendingAction::None;
    // Checks that closing a delete confirmation leaves the editor layout reachable again.
    QTest::newRow("editor again after a delete confirmation")
        << u"delete close-delete add"_s << false << PendingAction::Adding;
}

// The window's controls after the transitions, against the core mode table they must end in.
void TestNoteAreaModes::transitionsEndInTheModeTable()
{
    QFETCH(QString, steps);
    QFETCH(bool, animated);
    QFETCH(PendingAction, mode);
    TransitionsBench bench(*m_skin);
    // The window must be shown first, or isHidden would report every control hidden regardless of
    // the mode.
    QVERIFY(showMainWindow(bench.form));
    // Set after showing but before the steps, so only the transitions see the animation flag.
    bench.animation = animated;
    bench.run(steps);

    const NoteAreaLook look = noteAreaLook(mode);
    for (const NoteAreaControlLook &expected : look.controls) {
        const QWidget *control = bench.form.control(expected.control);
        const QString name = objectNameOf(expected.control);
        // isHidden() differing from visible means the control's visibility matches the table.
        QVERIFY2(control->isHidden() != expected.visible, qPrintable(name + u" visible"_s));
        // Enabled is only checked for visible controls.
        if (expected.visible)
            QVERIFY2(control->isEnabled() == expected.enabled, qPrintable(name + u" enabled"_s));
        // Plain text boxes have their read-only flag checked even when hidden; line edits are
        // checked only when visible.
        if (const auto *box = qobject_cast<const QPlainTextEdit *>(control))
            QCOMPARE(box->isReadOnly(), expected.readOnly);
        if (const auto *line = qobject_cast<const QLineEdit *>(control); line && expected.visible)
            QCOMPARE(line->isReadOnly(), expected.readOnly);
    }
    const Form1Controls &c = bench.form.controls();
    // Positions are compared in twips through the motion, not in widget pixels; the subject
    // picture is only checked in the editor layout.
    QCOMPARE(bench.motion->geometryTwips(c.bt_content).top(), look.contentButtonTopTwips);
    if (look.layout == NoteAreaLayout::Editor)
        QCOMPARE(bench.motion->geometryTwips(c.bt_sub).top(), look.subjectPictureTopTwips);
    QCOMPARE(bench.state.pendingAction(), mode);
}

// Closing the editor runs while the window is busy: the mode's enabled buttons wait for the window to
// become interactive again, so no click can start another action under the closing one.
void TestNoteAreaModes::busyHoldOutlastsTheClosingEditor()
{
    TransitionsBench bench(*m_skin);
    QVERIFY(showMainWindow(bench.form));
    bench.run(u"add"_s);
    // Marks the window busy before the editor closes, so the close runs under the hold.
    bench.motion->setInteractive(false);
    bench.run(u"close-editor"_s);
    const Form1Controls &c = bench.form.controls();
    for (const QWidget *button :
         std::initializer_list<const QWidget *>{c.bt_add, c.bt_edit, c.bt_del, c.bt_lock, c.bt_print})
        QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
    // The list and text box become enabled while busy; only the buttons wait.
    QVERIFY(c.List1->isEnabled() && c.Text1->isEnabled());
    bench.motion->setInteractive(true);
    // Making the window interactive again releases the held buttons.
    QVERIFY(c.bt_add->isEnabled() && c.bt_print->isEnabled());
}

// A transition that ends while hide mode covers the note area shows none of it over the animation;
// hide mode gives the note area back when the notes are shown again.
void TestNoteAreaModes::hiddenNotesStayCoveredAfterATransition()
{
    TransitionsBench bench(*m_skin);
    QVERIFY(showMainWindow(bench.form));
    bench.run(u"delete"_s);
    // The note area is stashed and hide mode turned on between opening and closing the
    // confirmation, so the close ends under the cover.
    bench.motion->stashNoteArea();
    bench.notesHidden = true;
    bench.run(u"close-delete"_s);
    const Form1Controls &c = bench.form.controls();
    for (const QWidget *control : std::initializer_list<const QWidget *>{
             c.List1, c.Text1, c.panel1, c.corner1, c.corner2, c.bt_ok, c.msg_del})
        QVERIFY2(control->isHidden(), qPrintable(control->objectName()));
    // The controls are usable again once shown.
    QVERIFY(c.List1->isEnabled() && c.Text1->isEnabled() && c.bt_add->isEnabled());
}

// Adding and editing share one editor table; the editor puts the content button at 750 twips and
// the subject picture at 60, browsing at 0.
void TestNoteAreaModes::modeLayouts()
{
    QCOMPARE(noteAreaLook(PendingAction::None).layout, NoteAreaLayout::Browsing);
    QCOMPARE(noteAreaLook(PendingAction::DeleteConfirm).layout, NoteAreaLayout::DeleteConfirm);
    const NoteAreaLook adding = noteAreaLook(PendingAction::Adding);
    const NoteAreaLook editing = noteAreaLook(PendingAction::Editing);
    QCOMPARE(editing.layout, NoteAreaLayout::Editor);
    QCOMPARE(editing.controls, adding.controls);
    QCOMPARE(editing.contentButtonTopTwips, 750);
    QCOMPARE(editing.subjectPictureTopTwips, 60);
    QCOMPARE(noteAreaLook(PendingAction::None).contentButtonTopTwips, 0);
}

void TestNoteAreaModes::addStopsAtTheLimit()
{
    // 399 notes still open the editor; the 400th is refused with the limit message.
    QCOMPARE(decideAdd(notesWith(399)).outcome, NoteActionOutcome::OpenEditor);
    QCOMPARE(decideAdd(notesWith(400)).outcome, NoteActionOutcome::ShowLimitMessage);
}

void TestNoteAreaModes::editAndDeleteRefusals_data()
{
    QTest::addColumn<int>("selectedRow");
    QTest::addColumn<bool>("unlocked");
    // The delete refusal's form follows sortMode's tens digit. In these rows tens digit 0 gives
    // the long YesNo form (3, 105), and 1 or 2 the short Ok form (13, 25).
    QTest::addColumn<int>("sortMode");
    QTest::addColumn<NoteActionOutcome>("edit");
    QTest::addColumn<NoteActionOutcome>("deletion");
    QTest::addColumn<QString>("deleteText"); // the start of the delete refusal's text
    QTest::addColumn<MessageButtons>("deleteButtons");

    // Note 2 (row 1) is the protected one.
    const auto refuse = NoteActionOutcome::Refuse;
    // Row -1 means no selection: both actions ask for a selection first and give no refusal text.
    QTest::newRow("nothing selected")
        << -1 << false << 0 << NoteActionOutcome::ShowSelectMessage << NoteActionOutcome::ShowSelectMessage
        << QString() << MessageButtons::Ok;
    QTest::newRow("plain note") << 0 << false << 0 << NoteActionOutcome::OpenEditor
                                << NoteActionOutcome::OpenDeleteConfirm << QString() << MessageButtons::Ok;
    // Unlocking lets the protected note be edited and deleted, whatever sortMode holds.
    QTest::newRow("protected, unlocked")
        << 1 << true << 0 << NoteActionOutcome::OpenEditor << NoteActionOutcome::OpenDeleteConfirm
        << QString() << MessageButtons::Ok;
    QTest::newRow("protected, long form") << 1 << false << 3 << refuse << refuse
                                          << deletionDenied + u"\n\nIf you forget"_s << MessageButtons::YesNo;
    QTest::newRow("protected, short form")
        << 1 << false << 13 << refuse << refuse << deletionDenied << MessageButtons::Ok;
    QTest::newRow("tens digit 2 is short too")
        << 1 << false << 25 << refuse << refuse << deletionDenied << MessageButtons::Ok;
    QTest::newRow("hundreds do not count")
        << 1 << false << 105 << refuse << refuse << deletionDenied + u"\n\n"_s << MessageButtons::YesNo;
}

void TestNoteAreaModes::editAndDeleteRefusals()
{
    QFETCH(int, selectedRow);
    QFETCH(bool, unlocked);
    QFETCH(int, sortMode);
    QFETCH(NoteActionOutcome, edit);
    QFETCH(NoteActionOutcome, deletion);
    QFETCH(QString, deleteText);
    QFETCH(MessageButtons, deleteButtons);

    // Three notes with row 1 protected; each row only varies the selection, lock and sortMode.
    const NoteCollection notes = notesWith(3, 1);
    const NoteActionDecision editDecision = decideEdit(notes, selectedRow, unlocked);
    QCOMPARE(editDecision.outcome, edit);
    // The refusal message is checked only when the outcome is Refuse.
    if (edit == NoteActionOutcome::Refuse) {
        QCOMPARE(editDecision.refusal.title, u"Quillbox: Edit"_s);
        QCOMPARE(
            editDecision.refusal.text,
            u"Access denied.  This note is password protected.  Please unlock it first before editing."_s);
        QCOMPARE(editDecision.refusal.icon, MessageIcon::Exclamation);
        QCOMPARE(editDecision.refusal.buttons, MessageButtons::Ok);
    }

    const NoteActionDecision deleteDecision = decideDelete(notes, selectedRow, unlocked, sortMode);
    QCOMPARE(deleteDecision.outcome, deletion);
    if (deletion == NoteActionOutcome::Refuse) {
        QCOMPARE(deleteDecision.refusal.title, u"Quillbox: Deleting"_s);
        QCOMPARE(deleteDecision.refusal.icon, MessageIcon::Exclamation);
        QCOMPARE(deleteDecision.refusal.buttons, deleteButtons);
        // The long form is matched by prefix, and only the short Ok form must equal deletionDenied
        // exactly.
        QVERIFY2(deleteDecision.refusal.text.startsWith(deleteText), qPrintable(deleteDecision.refusal.text));
        if (deleteButtons == MessageButtons::Ok)
            QCOMPARE(deleteDecision.refusal.text, deletionDenied);
    }
}

void TestNoteAreaModes::longDeleteRefusalUntilDeclined()
{
    QCOMPARE(
        NoteMessages::longDeleteRefusal().text,
        deletionDenied +
            u"\n\nIf you forget the password, you can still delete it manually.  Each note is stored in one "
            u"file with extension *.nte.  To get the full file location of a note, open the note's "
            u"properties (access log) window by right clicking on the note.  Please quit Quillbox program "
            u"before this manual deletion.\n\nClick YES if you want this manual deletion info to be "
            u"displayed in the future.\nClick NO, only ACCESS DENIED message will be displayed in the "
            u"future."_s);

    const NoteCollection notes = notesWith(1, 0);
    // Yes keeps 4, so the long form stays. No turns 4 into 14, tens digit 0 to 1, giving the short
    // form, and a second No leaves 14 unchanged.
    int sortMode = 4;
    sortMode = sortModeAfterDeleteRefusal(sortMode, MessageAnswer::Yes);
    QCOMPARE(sortMode, 4);
    QCOMPARE(decideDelete(notes, 0, false, sortMode).refusal.buttons, MessageButtons::YesNo);
    sortMode = sortModeAfterDeleteRefusal(sortMode, MessageAnswer::No);
    QCOMPARE(sortMode, 14);
    QCOMPARE(decideDelete(notes, 0, false, sortMode).refusal.buttons, MessageButtons::Ok);
    QCOMPARE(sortModeAfterDeleteRefusal(sortMode, MessageAnswer::No), 14);
}

void TestNoteAreaModes::lockNeedsASelection()
{
    // Lock needs a selection, but protection does not stop it: both plain and protected notes open
    // the protection dialog.
    QCOMPARE(decideLock(notesWith(2), -1).outcome, NoteActionOutcome::ShowSelectMessage);
    QCOMPARE(decideLock(notesWith(2), 1).outcome, NoteActionOutcome::OpenProtectionDialog);
    QCOMPARE(decideLock(notesWith(2, 0), 0).outcome, NoteActionOutcome::OpenProtectionDialog);
}

void TestNoteAreaModes::okAndCancel_data()
{
    QTest::addColumn<PanelMode>("panel");
    QTest::addColumn<PendingAction>("pending");
    QTest::addColumn<bool>("dirty");
    QTest::addColumn<OkAction>("ok");
    QTest::addColumn<CancelAction>("cancel");

    // Browsing yields None for both, as values rather than an empty optional.
    QTest::newRow("browsing") << PanelMode::Notes << PendingAction::None << false << OkAction::None
                              << CancelAction::None;
    QTest::newRow("adding, untouched") << PanelMode::Notes << PendingAction::Adding << false
                                       << OkAction::SaveNewNote << CancelAction::DiscardNewNote;
    QTest::newRow("adding, typed") << PanelMode::Notes << PendingAction::Adding << true
                                   << OkAction::SaveNewNote << CancelAction::AskDisregardNewNote;
    QTest::newRow("editing, untouched") << PanelMode::Notes << PendingAction::Editing << false
                                        << OkAction::SaveEditedNote << CancelAction::DiscardChanges;
    QTest::newRow("editing, typed") << PanelMode::Notes << PendingAction::Editing << true
                                    << OkAction::SaveEditedNote << CancelAction::AskDisregardChanges;
    QTest::newRow("delete confirmation") << PanelMode::Notes << PendingAction::DeleteConfirm << false
                                         << OkAction::DeleteNote << CancelAction::CloseDeleteConfirm;
    // A side panel decides over a pending note action underneath it.
    QTest::newRow("options") << PanelMode::Options << PendingAction::Editing << true << OkAction::ApplyOptions
                             << CancelAction::CloseOptionsPanel;
    QTest::newRow("quick help") << PanelMode::QuickHelp << PendingAction::None << false
                                << OkAction::CloseHelpPanel << CancelAction::None;
    QTest::newRow("about") << PanelMode::About << PendingAction::Adding << true << OkAction::CloseAboutPanel
                           << CancelAction::None;
}

void TestNoteAreaModes::okAndCancel()
{
    QFETCH(PanelMode, panel);
    QFETCH(PendingAction, pending);
    QFETCH(bool, dirty);
    QFETCH(OkAction, ok);
    QFETCH(CancelAction, cancel);

    // The pending action starts first, then the edit mark, then the panel opens.
    NoteAreaState state;
    state.startPendingAction(pending);
    if (dirty)
        state.markEdited();
    state.openPanel(panel);
    QCOMPARE(decideOk(state), std::optional(ok));
    QCOMPARE(decideCancel(state), std::optional(cancel));

    // Once an action is running, both decisions are empty, so neither button does anything.
    state.startAction();
    QVERIFY(!decideOk(state).has_value());
    QVERIFY(!decideCancel(state).has_value());
}

void TestNoteAreaModes::rowAfterDelete_data()
{
    QTest::addColumn<int>("deletedRow");
    // remaining is the note count after the deletion. Deleting row 4 with 4 left selects row 3,
    // and 0 left gives -1.
    QTest::addColumn<int>("remaining");
    QTest::addColumn<int>("expected");
    QTest::newRow("middle keeps the position") << 2 << 4 << 2;
    QTest::newRow("first") << 0 << 4 << 0;
    QTest::newRow("last selects the new last") << 4 << 4 << 3;
    QTest::newRow("only note") << 0 << 0 << -1;
}

void TestNoteAreaModes::rowAfterDelete()
{
    QFETCH(int, deletedRow);
    QFETCH(int, remaining);
    QFETCH(int, expected);
    // The global qualifier picks the tested function over this slot of the same name.
    QCOMPARE(::rowAfterDelete(deletedRow, remaining), expected);
}

void TestNoteAreaModes::editorFocus_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<EditorFocus>("focus");
    QTest::newRow("new note") << QString() << EditorFocus::SubjectSelected;
    // An empty subject or the no-subject placeholder selects the subject for retyping.
    QTest::newRow("note without subject") << u"-- no subject --"_s << EditorFocus::SubjectSelected;
    QTest::newRow("subject") << u"Shopping"_s << EditorFocus::Content;
    QTest::newRow("log in the middle") << u"Logbook"_s << EditorFocus::Content;
    // Subjects ending in "log" in any case put the cursor at the content's end, while "Logbook",
    // with "log" elsewhere, focuses the content normally.
    QTest::newRow("Log") << u"Work Log"_s << EditorFocus::ContentAtEnd;
    QTest::newRow("LOG") << u"BACKLOG"_s << EditorFocus::ContentAtEnd;
}

void TestNoteAreaModes::editorFocus()
{
    QFETCH(QString, subject);
    QFETCH(EditorFocus, focus);
    // Qualified for the same reason as rowAfterDelete above.
    QCOMPARE(::editorFocus(subject), focus);
}

// A full application object is needed here because the benches build real widgets.
QTEST_MAIN(TestNoteAreaModes)
#include "tst_noteareamodes.moc"
