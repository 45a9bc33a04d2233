/*
 * Checks NoteAreaState, which holds one panel mode, one pending editor action and busy and
 * edit-dirty flags. The helper run turns a script of space-separated step words into calls on one
 * state, collecting the return value of each call that starts a pending action or opens a panel.
 * transitions_data pairs each script with those expected return values and the expected final
 * mode, action and flags. transitions replays every row on a new state, so rows never share state.
 */
#include "core/workflow/noteareastate.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Runs the named transitions in turn; the result says which were refused, in order.
QList<bool> run(NoteAreaState &state, const QString &steps)
{
    // One entry per start or open step, in script order; end, shown, typed, close, busy, idle and
    // reset add none, so a script of only those yields an empty list.
    QList<bool> applied;
    // SkipEmptyParts lets doubled or trailing blanks pass without making a step; an empty script
    // makes no call and returns an empty list.
    for (const QString &step : steps.split(u' ', Qt::SkipEmptyParts)) {
        if (step == u"add")
            applied.append(state.startPendingAction(PendingAction::Adding));
        else if (step == u"edit")
            applied.append(state.startPendingAction(PendingAction::Editing));
        else if (step == u"delete")
            applied.append(state.startPendingAction(PendingAction::DeleteConfirm));
        else if (step == u"none")
            applied.append(state.startPendingAction(PendingAction::None));
        else if (step == u"end")
            state.endPendingAction();
        else if (step == u"shown")
            state.editorShown();
        else if (step == u"typed")
            state.markEdited();
        else if (step == u"options")
            applied.append(state.openPanel(PanelMode::Options));
        else if (step == u"help")
            applied.append(state.openPanel(PanelMode::QuickHelp));
        else if (step == u"notes")
            applied.append(state.openPanel(PanelMode::Notes));
        else if (step == u"close")
            state.closePanel();
        else if (step == u"busy")
            state.startAction();
        else if (step == u"idle")
            state.endAction();
        else if (step == u"reset")
            state.resetLayout();
        else
            qFatal("unknown step %s", qPrintable(step));
    }
    return applied;
}

} // namespace

class TestNoteAreaState final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // This is the state every transitions row begins from, since each row builds its own.
    void startsBrowsingTheNotes()
    {
        const NoteAreaState state;
        QCOMPARE(state.panelMode(), PanelMode::Notes);
        QCOMPARE(state.pendingAction(), PendingAction::None);
        QVERIFY(!state.busy());
        QVERIFY(!state.editDirty());
    }

    void transitions_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QList<bool>>("applied");
        QTest::addColumn<PanelMode>("panel");
        QTest::addColumn<PendingAction>("pending");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("dirty");

        const auto notes = PanelMode::Notes;
        const auto none = PendingAction::None;
        QTest::newRow("add, then save")
            << u"busy add idle end"_s << QList<bool>{true} << notes << none << false << false;
        // Only the first start is taken: while Editing is pending, starting DeleteConfirm or
        // Adding returns false and leaves Editing in place.
        QTest::newRow("one pending action at a time")
            << u"edit delete add"_s << QList<bool>{true, false, false} << notes << PendingAction::Editing
            << false << false;
        QTest::newRow("none is no action")
            << u"none"_s << QList<bool>{false} << notes << none << false << false;
        // The dirty flag set while the first Adding was shown survives end and the second add, so
        // the reopened editor still counts as edited.
        QTest::newRow("a failed save opens the editor again")
            << u"add shown typed end add"_s << QList<bool>{true, true} << notes << PendingAction::Adding
            << false << true;
        // Typing before the editor is shown leaves dirty false, and showing it afterwards does not
        // raise the flag either.
        QTest::newRow("typing counts once the editor is shown")
            << u"edit typed shown"_s << QList<bool>{true} << notes << PendingAction::Editing << false
            << false;
        QTest::newRow("typing while browsing does not count")
            << u"typed"_s << QList<bool>{} << notes << none << false << false;
        QTest::newRow("typing in the delete confirmation does not count")
            << u"delete typed"_s << QList<bool>{true} << notes << PendingAction::DeleteConfirm << false
            << false;
        QTest::newRow("a panel over the editor")
            << u"edit shown typed options"_s << QList<bool>{true, true} << PanelMode::Options
            << PendingAction::Editing << false << true;
        QTest::newRow("one panel at a time") << u"help options"_s << QList<bool>{true, false}
                                             << PanelMode::QuickHelp << none << false << false;
        QTest::newRow("the notes are no panel")
            << u"notes"_s << QList<bool>{false} << notes << none << false << false;
        QTest::newRow("closing a panel leaves the pending action")
            << u"delete options close"_s << QList<bool>{true, true} << notes << PendingAction::DeleteConfirm
            << false << false;
        // Two busy steps are undone by a single idle, so busy is a flag, not a count.
        QTest::newRow("actions do not nest")
            << u"busy busy idle"_s << QList<bool>{} << notes << none << false << false;
        // Reset drops the panel back to Notes, the pending action to None and busy to false in one
        // step.
        QTest::newRow("reset") << u"add shown options busy reset"_s << QList<bool>{true, true} << notes
                               << none << false << false;
        QTest::newRow("after a reset everything may start")
            << u"edit help reset delete options"_s << QList<bool>{true, true, true, true}
            << PanelMode::Options << PendingAction::DeleteConfirm << false << false;
    }
    void transitions()
    {
        QFETCH(QString, steps);
        QFETCH(QList<bool>, applied);
        NoteAreaState state;
        // The list is compared first, then QTEST reads the four final-state columns by name.
        QCOMPARE(run(state, steps), applied);
        QTEST(state.panelMode(), "panel");
        QTEST(state.pendingAction(), "pending");
        QTEST(state.busy(), "busy");
        QTEST(state.editDirty(), "dirty");
    }
};

QTEST_GUILESS_MAIN(TestNoteAreaState)
#include "tst_noteareastate.moc"
