#include "core/store/notecollection.h"
#include "core/workflow/noteactions.h"
#include "core/workflow/noteareamode.h"
#include "core/workflow/notemessages.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// "on" shown and enabled, "off" shown and disabled, "-" hidden.
QString lookCode(const NoteAreaControlLook &look)
{
    if (!look.visible)
        return u"-"_s;
    return look.enabled ? u"on"_s : u"off"_s;
}

NoteCollection notesWith(int count, int protectedRow = -1)
{
    NoteCollection notes;
    for (int n = 0; n < count; ++n) {
        NoteRecord record;
        record.fileBaseName = u"quil%1"_s.arg(n, 4, 10, QLatin1Char('0'));
        record.isProtected = n == protectedRow;
        notes.append(record);
    }
    return notes;
}

const QString deletionDenied =
    u"Access denied.  This note is password protected.  Please unlock it first before deletion."_s;

} // namespace

class TestNoteAreaModes final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void modeTable_data();
    void modeTable();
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

void TestNoteAreaModes::modeTable_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("looks"); // browsing, adding or editing, delete confirmation

    const auto row = [](const char *control, const QString &browsing, const QString &editor,
                        const QString &deleting) {
        QTest::newRow(control) << QString::fromLatin1(control) << QStringList{browsing, editor, deleting};
    };
    row("List1", u"on"_s, u"-"_s, u"off"_s);
    row("Text1", u"on"_s, u"on"_s, u"off"_s);
    row("Text2", u"-"_s, u"on"_s, u"-"_s);
    row("panel1", u"on"_s, u"-"_s, u"on"_s);
    row("bt_add", u"on"_s, u"on"_s, u"off"_s);
    row("bt_edit", u"on"_s, u"on"_s, u"off"_s);
    row("bt_del", u"on"_s, u"on"_s, u"off"_s);
    row("corner1", u"on"_s, u"-"_s, u"on"_s);
    row("h_bar1", u"on"_s, u"-"_s, u"on"_s);
    row("corner2", u"on"_s, u"on"_s, u"on"_s);
    row("h_bar2", u"on"_s, u"on"_s, u"on"_s);
    row("bt_lock", u"on"_s, u"-"_s, u"off"_s);
    row("bt_print", u"on"_s, u"-"_s, u"off"_s);
    row("bt_content", u"on"_s, u"on"_s, u"on"_s);
    row("bt_sub", u"-"_s, u"on"_s, u"-"_s);
    row("bt_ok", u"-"_s, u"on"_s, u"on"_s);
    row("bt_cancel", u"-"_s, u"on"_s, u"on"_s);
    row("msg_del", u"-"_s, u"-"_s, u"on"_s);
}

void TestNoteAreaModes::modeTable()
{
    QFETCH(QString, control);
    QFETCH(QStringList, looks);

    const QList<PendingAction> modes{PendingAction::None, PendingAction::Adding,
                                     PendingAction::DeleteConfirm};
    for (int column = 0; column < modes.size(); ++column) {
        const NoteAreaLook area = noteAreaLook(modes[column]);
        const auto found =
            std::find_if(area.controls.cbegin(), area.controls.cend(),
                         [&](const NoteAreaControlLook &look) { return look.objectName == control; });
        QVERIFY(found != area.controls.cend());
        QCOMPARE(lookCode(*found), looks[column]);
        // Only the editor lets the text boxes be typed into.
        if (control.startsWith(u"Text"))
            QCOMPARE(found->readOnly, modes[column] != PendingAction::Adding);
    }
}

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
    QCOMPARE(decideAdd(notesWith(399)).outcome, NoteActionOutcome::OpenEditor);
    QCOMPARE(decideAdd(notesWith(400)).outcome, NoteActionOutcome::ShowLimitMessage);
}

void TestNoteAreaModes::editAndDeleteRefusals_data()
{
    QTest::addColumn<int>("selectedRow");
    QTest::addColumn<bool>("unlocked");
    QTest::addColumn<int>("sortMode");
    QTest::addColumn<NoteActionOutcome>("edit");
    QTest::addColumn<NoteActionOutcome>("deletion");
    QTest::addColumn<QString>("deleteText"); // the start of the delete refusal's text
    QTest::addColumn<MessageButtons>("deleteButtons");

    // Note 2 (row 1) is the protected one.
    const auto refuse = NoteActionOutcome::Refuse;
    QTest::newRow("nothing selected")
        << -1 << false << 0 << NoteActionOutcome::ShowSelectMessage << NoteActionOutcome::ShowSelectMessage
        << QString() << MessageButtons::Ok;
    QTest::newRow("plain note") << 0 << false << 0 << NoteActionOutcome::OpenEditor
                                << NoteActionOutcome::OpenDeleteConfirm << QString() << MessageButtons::Ok;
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

    const NoteCollection notes = notesWith(3, 1);
    const NoteActionDecision editDecision = decideEdit(notes, selectedRow, unlocked);
    QCOMPARE(editDecision.outcome, edit);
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

    NoteAreaState state;
    state.panelMode = panel;
    state.pendingAction = pending;
    state.editDirty = dirty;
    QCOMPARE(decideOk(state), std::optional(ok));
    QCOMPARE(decideCancel(state), std::optional(cancel));

    state.busy = true;
    QVERIFY(!decideOk(state).has_value());
    QVERIFY(!decideCancel(state).has_value());
}

void TestNoteAreaModes::rowAfterDelete_data()
{
    QTest::addColumn<int>("deletedRow");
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
    QCOMPARE(::rowAfterDelete(deletedRow, remaining), expected);
}

void TestNoteAreaModes::editorFocus_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<EditorFocus>("focus");
    QTest::newRow("new note") << QString() << EditorFocus::SubjectSelected;
    QTest::newRow("note without subject") << u"-- no subject --"_s << EditorFocus::SubjectSelected;
    QTest::newRow("subject") << u"Shopping"_s << EditorFocus::Content;
    QTest::newRow("log in the middle") << u"Logbook"_s << EditorFocus::Content;
    QTest::newRow("Log") << u"Work Log"_s << EditorFocus::ContentAtEnd;
    QTest::newRow("LOG") << u"BACKLOG"_s << EditorFocus::ContentAtEnd;
}

void TestNoteAreaModes::editorFocus()
{
    QFETCH(QString, subject);
    QFETCH(EditorFocus, focus);
    QCOMPARE(::editorFocus(subject), focus);
}

QTEST_GUILESS_MAIN(TestNoteAreaModes)
#include "tst_noteareamodes.moc"
