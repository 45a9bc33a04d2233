#include "storefixture.h"
#include "ui/workflow/notelistrows.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QStringList rowsOf(const QListWidget &list)
{
    QStringList rows;
    for (int i = 0; i < list.count(); ++i)
        rows.append(list.item(i)->text());
    return rows;
}

} // namespace

class TestNoteListRows final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each change of the notes, made in the store and then passed to the rows, leaves one row per
    // note in the store's order, a note without subject standing as "-- no subject --", and never
    // tells the list's listeners that the selection moved.
    void rowsFollowEveryChangeOfTheNotes()
    {
        StoreFixture fixture;
        NoteStore &store = *fixture.store;
        QListWidget list;
        NoteListRows rows(list, store);
        QSignalSpy selectionMoves(&list, &QListWidget::currentRowChanged);

        QVERIFY(store.SaveNewNote(u"b"_s, u"x"_s).ok);
        QVERIFY(store.SaveNewNote(u"a"_s, u"x"_s).ok);
        rows.fill();
        QCOMPARE(rowsOf(list), (QStringList{u"a"_s, u"b"_s}));
        list.setCurrentRow(0);
        selectionMoves.clear();

        QVERIFY(store.SaveNewNote(u"c"_s, u"x"_s).ok);
        rows.insertNewest();
        QCOMPARE(rowsOf(list), (QStringList{u"c"_s, u"a"_s, u"b"_s}));

        QVERIFY(store.SaveEditedNote(2, QString(), u"x"_s).ok);
        rows.rename(1);
        QCOMPARE(rowsOf(list), (QStringList{u"c"_s, u"-- no subject --"_s, u"b"_s}));

        const MoveResult moved = store.move(0, MoveDirection::ToLast, 0);
        QVERIFY(moved.moved);
        rows.move(moved.fromRow, moved.toRow);
        QCOMPARE(rowsOf(list), (QStringList{u"-- no subject --"_s, u"b"_s, u"c"_s}));

        QVERIFY(store.DeleteNote(1).ok);
        rows.remove(0);
        QCOMPARE(rowsOf(list), (QStringList{u"b"_s, u"c"_s}));

        QVERIFY(store.sort(2, -1, 0).reordered);
        rows.fill();
        QCOMPARE(rowsOf(list), (QStringList{u"c"_s, u"b"_s}));
        QCOMPARE(selectionMoves.count(), 0);
    }
};

QTEST_MAIN(TestNoteListRows)
#include "tst_notelistrows.moc"
