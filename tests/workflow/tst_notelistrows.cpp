#include "storefixture.h"
#include "ui/forms/notelist.h"
#include "ui/workflow/notelistrows.h"

#include <QHash>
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

// A store of notes and a list whose rows follow it, with a watch on the list's selection signal.
struct RowsFixture
{
    StoreFixture notes;
    NoteStore &store = *notes.store;
    QListWidget list;
    NoteListRows rows{list, store};
    QSignalSpy selectionMoves{&list, &QListWidget::currentRowChanged};
};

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
        RowsFixture fixture;
        NoteStore &store = fixture.store;
        QListWidget &list = fixture.list;
        NoteListRows &rows = fixture.rows;
        QSignalSpy &selectionMoves = fixture.selectionMoves;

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

    // A sort moves each row with its note, the selected one too, and tells no listener of the list.
    void sortMovesTheRowsWithTheirNotes()
    {
        RowsFixture sorted;
        QListWidget &list = sorted.list;
        for (const QString &subject : {u"d"_s, u"b"_s, u"e"_s, u"a"_s, u"c"_s})
            QVERIFY(sorted.store.SaveNewNote(subject, u"x"_s).ok);
        sorted.rows.fill();
        QHash<QString, QListWidgetItem *> itemOf;
        for (int row = 0; row < list.count(); ++row)
            itemOf.insert(list.item(row)->text(), list.item(row));
        list.setCurrentRow(1); // "a"
        sorted.selectionMoves.clear();

        for (const int order : {1, 2, 1}) {
            QVERIFY(sorted.store.sort(order, list.currentRow(), 0).reordered);
            sorted.rows.reorder();
            const QStringList expected = order == 1 ? QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}
                                                    : QStringList{u"e"_s, u"d"_s, u"c"_s, u"b"_s, u"a"_s};
            QCOMPARE(rowsOf(list), expected);
            for (int row = 0; row < list.count(); ++row)
                QCOMPARE(list.item(row), itemOf.value(expected.at(row)));
            QCOMPARE(list.currentItem(), itemOf.value(u"a"_s));
        }
        QCOMPARE(sorted.selectionMoves.count(), 0);
    }

    // The note list keeps its rows' sizes, and lays them out as a plain list would, through changes
    // of text, font and style.
    void keptRowSizesFollowTextFontAndStyle()
    {
        NoteList kept;
        QListWidget plain;
        const QStringList texts{u"short"_s, u"a subject long enough to be wider than the list itself"_s, u"short"_s,
                                u"Ünïcödé ✓ 漢字"_s, QString()};
        for (QListWidget *list : {static_cast<QListWidget *>(&kept), &plain}) {
            list->resize(120, 200);
            list->addItems(texts);
        }
        const auto sameLayout = [&] {
            for (int row = 0; row < plain.count(); ++row)
                QCOMPARE(kept.visualItemRect(kept.item(row)), plain.visualItemRect(plain.item(row)));
        };
        sameLayout();
        for (QListWidget *list : {static_cast<QListWidget *>(&kept), &plain})
            list->item(0)->setText(u"now the longest text of the whole list, by some way"_s);
        sameLayout();
        QFont larger = plain.font();
        larger.setPointSize(larger.pointSize() * 2);
        for (QListWidget *list : {static_cast<QListWidget *>(&kept), &plain})
            list->setFont(larger);
        sameLayout();
        for (QListWidget *list : {static_cast<QListWidget *>(&kept), &plain})
            list->setStyleSheet(u"QListView::item { padding: 6px; }"_s);
        sameLayout();
    }
};

QTEST_MAIN(TestNoteListRows)
#include "tst_notelistrows.moc"
