/*
 * Checks how notes are put in order: NoteSorter's six orders, moveNote, the list menu state and
 * captions, and what a click on a sort item does to the kept order. notesFrom builds collections
 * from compact name:subject:created:modified strings, and namesOf reads them back as file base
 * names. The sort mode these calls take and return keeps the order in its ones digit, and the
 * cases show the tens digit passing through unchanged. Rows passed to the sorter and mover count
 * from 0, while NoteCollection::note counts from 1.
 */
#include "core/store/notecollection.h"
#include "core/store/notemover.h"
#include "core/store/notesorter.h"
#include "core/store/sortorders.h"
#include "core/workflow/listmenu.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Notes named by their file base names; each text is "name:subject:created:modified" with trailing
// fields optional.
NoteCollection notesFrom(const QStringList &descriptions)
{
    // Missing fields come out empty through QStringList::value, so "n1" alone is a note with an
    // empty subject and empty stamps.
    NoteCollection notes;
    for (const QString &description : descriptions) {
        const QStringList fields = description.split(u':');
        NoteRecord record;
        record.fileBaseName = fields.value(0);
        record.subject = fields.value(1);
        record.created = fields.value(2);
        record.modified = fields.value(3);
        notes.append(record);
    }
    return notes;
}

QStringList namesOf(const NoteCollection &notes)
{
    QStringList names;
    for (const NoteRecord &record : notes.records())
        names.append(record.fileBaseName);
    return names;
}

} // namespace

class TestNoteOrdering final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sortFollowsExchangeSequence_data();
    void sortFollowsExchangeSequence();
    void sortIgnoresCaseInEachCollation_data();
    void sortIgnoresCaseInEachCollation();
    void sortOfManyNotesIsOrdered();
    void sortOrderZeroAndUnknownKeepTheList_data();
    void sortOrderZeroAndUnknownKeepTheList();
    void move_data();
    void move();
    void moveWithoutSelectionChangesNothing();
    void menuFollowsSelectionAndKeptOrder_data();
    void menuFollowsSelectionAndKeptOrder();
    void sortItemClickTogglesTheKeptOrder();
    void menuCaptions();
};

// selectedRow and expectedRow count from 0, with -1 for no selection, which must stay -1.
void TestNoteOrdering::sortFollowsExchangeSequence_data()
{
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("selectedRow");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("expectedRow");

    // Equal keys land where the exchanges put them, which a stable sort would not: b1 ends after b2.
    QTest::newRow("subject ascending, equal keys")
        << QStringList{u"b1:b"_s, u"a1:a"_s, u"b2:b"_s, u"a2:a"_s} << 1 << 0
        << QStringList{u"a1"_s, u"a2"_s, u"b2"_s, u"b1"_s} << 3;
    // Descending with a2 selected at row 2 gives b1 b2 a2 a1: a2 stays at row 2, while the
    // equal-key a's come out reversed.
    QTest::newRow("subject descending, equal keys")
        << QStringList{u"a1:a"_s, u"b1:b"_s, u"a2:a"_s, u"b2:b"_s} << 2 << 2
        << QStringList{u"b1"_s, u"b2"_s, u"a2"_s, u"a1"_s} << 2;
    // An empty created stamp sorts before any date when ascending, and after them when descending,
    // as the next row shows.
    QTest::newRow("created ascending, empty stamp first")
        << QStringList{u"n1:x:20240101120000"_s, u"n2:x:"_s, u"n3:x:20230101120000"_s} << 3 << -1
        << QStringList{u"n2"_s, u"n3"_s, u"n1"_s} << -1;
    QTest::newRow("created descending")
        << QStringList{u"n1:x:20230101120000"_s, u"n2:x:"_s, u"n3:x:20240101120000"_s} << 4 << 1
        << QStringList{u"n3"_s, u"n1"_s, u"n2"_s} << 2;
    QTest::newRow("modified ascending")
        << QStringList{u"n1:x::20240301000000"_s, u"n2:x::20240201000000"_s, u"n3:x::20240101000000"_s} << 5
        << 0 << QStringList{u"n3"_s, u"n2"_s, u"n1"_s} << 2;
    // The created stamps would give the opposite order, so this row proves that only the modified
    // stamp counts.
    QTest::newRow("modified descending ignores created")
        << QStringList{u"n1:x:20990101000000:20240101000000"_s, u"n2:x:20000101000000:20240201000000"_s} << 6
        << 1 << QStringList{u"n2"_s, u"n1"_s} << 0;
    // Even one note reports reordered, as the QVERIFY below demands for every row.
    QTest::newRow("one note") << QStringList{u"n1:x"_s} << 1 << 0 << QStringList{u"n1"_s} << 0;
}

void TestNoteOrdering::sortFollowsExchangeSequence()
{
    QFETCH(QStringList, notes);
    QFETCH(int, order);
    QFETCH(int, selectedRow);
    QFETCH(QStringList, expected);
    QFETCH(int, expectedRow);

    NoteCollection collection = notesFrom(notes);
    // The mode passed in is 10; the result must be 10 plus the order, with the tens digit kept.
    const SortResult result = NoteSorter().sort(collection, order, selectedRow, 10);
    QCOMPARE(namesOf(collection), expected);
    QCOMPARE(result.selectedRow, expectedRow);
    QVERIFY(result.reordered);
    QCOMPARE(result.sortMode, 10 + order);
}

void TestNoteOrdering::sortIgnoresCaseInEachCollation_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<QStringList>("expected");

    const QStringList mixedCase{u"n1:Banana"_s, u"n2:apple"_s, u"n3:cherry"_s, u"n4:Apple"_s};
    // Case is ignored: apple and Apple tie, and the sort keeps n2 before n4 here.
    QTest::newRow("C") << QLocale(QLocale::C) << mixedCase << QStringList{u"n2"_s, u"n4"_s, u"n1"_s, u"n3"_s};
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << mixedCase
                             << QStringList{u"n2"_s, u"n4"_s, u"n1"_s, u"n3"_s};
    // The language's collation, not the character codes: an accented e sorts among the e's.
    QTest::newRow("English accents") << QLocale(QLocale::English, QLocale::UnitedStates)
                                     << QStringList{u"n1:fig"_s, u"n2:\u00e9clair"_s, u"n3:date"_s}
                                     << QStringList{u"n3"_s, u"n2"_s, u"n1"_s};
}

void TestNoteOrdering::sortIgnoresCaseInEachCollation()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, notes);
    QFETCH(QStringList, expected);

    NoteCollection collection = notesFrom(notes);
    NoteSorter(locale).sort(collection, 1, -1, 0);
    QCOMPARE(namesOf(collection), expected);
}

void TestNoteOrdering::sortOfManyNotesIsOrdered()
{
    // Seed 7 makes the random subjects, one to three letters from aAbBcC, the same on every run,
    // so a failure can be repeated.
    QRandomGenerator random(7);
    NoteCollection notes;
    for (int n = 0; n < NoteCollection::MaxNotes; ++n) {
        NoteRecord record;
        record.fileBaseName = u"quil%1"_s.arg(n, 4, 10, QLatin1Char('0'));
        for (int k = 0, length = random.bounded(1, 4); k < length; ++k)
            record.subject.append(QChar(u"aAbBcC"[random.bounded(6)]));
        notes.append(record);
    }
    // Record 123, counted from 1, is the one at row 122 passed as the selection; after the sort it
    // must be found at the returned row plus one.
    const NoteRecord selected = notes.note(123);

    const SortResult result = NoteSorter(QLocale(QLocale::C)).sort(notes, 2, 122, 0);
    QCOMPARE(notes.count(), NoteCollection::MaxNotes);
    QCOMPARE(notes.note(result.selectedRow + 1), selected);
    // Neighbours from 1 to count must be non-increasing when case is ignored, which is order 2,
    // subject descending.
    for (int n = 1; n < notes.count(); ++n) {
        QVERIFY2(notes.note(n).subject.compare(notes.note(n + 1).subject, Qt::CaseInsensitive) >= 0,
                 qPrintable(notes.note(n).subject + u" before "_s + notes.note(n + 1).subject));
    }
}

// Orders 0 and 8 leave the list as it is, report no reorder, keep the selection and still store 10
// plus the order, that is 10 or 18.
void TestNoteOrdering::sortOrderZeroAndUnknownKeepTheList_data()
{
    QTest::addColumn<int>("order");
    QTest::newRow("not kept sorted") << 0;
    QTest::newRow("digit beyond the six orders") << 8;
}

void TestNoteOrdering::sortOrderZeroAndUnknownKeepTheList()
{
    QFETCH(int, order);
    NoteCollection notes = notesFrom({u"n1:b"_s, u"n2:a"_s});
    const SortResult result = NoteSorter().sort(notes, order, 1, 13);
    QCOMPARE(namesOf(notes), (QStringList{u"n1"_s, u"n2"_s}));
    QVERIFY(!result.reordered);
    QCOMPARE(result.selectedRow, 1);
    QCOMPARE(result.sortMode, 10 + order);
}

void TestNoteOrdering::move_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<MoveDirection>("direction");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<int>("toRow");

    // When nothing moves, toRow is -1 and fromRow is not checked.
    const QStringList unchanged{u"n1"_s, u"n2"_s, u"n3"_s, u"n4"_s};
    QTest::newRow("up") << 2 << MoveDirection::Up << QStringList{u"n1"_s, u"n3"_s, u"n2"_s, u"n4"_s} << true
                        << 1;
    QTest::newRow("up at first row") << 0 << MoveDirection::Up << unchanged << false << -1;
    QTest::newRow("down") << 1 << MoveDirection::Down << QStringList{u"n1"_s, u"n3"_s, u"n2"_s, u"n4"_s}
                          << true << 2;
    QTest::newRow("down at last row") << 3 << MoveDirection::Down << unchanged << false << -1;
    QTest::newRow("to first") << 2 << MoveDirection::ToFirst
                              << QStringList{u"n3"_s, u"n1"_s, u"n2"_s, u"n4"_s} << true << 0;
    QTest::newRow("to first at first row") << 0 << MoveDirection::ToFirst << unchanged << false << -1;
    QTest::newRow("to last") << 1 << MoveDirection::ToLast << QStringList{u"n1"_s, u"n3"_s, u"n4"_s, u"n2"_s}
                             << true << 3;
    QTest::newRow("to last at last row") << 3 << MoveDirection::ToLast << unchanged << false << -1;
}

void TestNoteOrdering::move()
{
    QFETCH(int, row);
    QFETCH(MoveDirection, direction);
    QFETCH(QStringList, expected);
    QFETCH(bool, moved);
    QFETCH(int, toRow);

    NoteCollection notes = notesFrom({u"n1"_s, u"n2"_s, u"n3"_s, u"n4"_s});
    // The mode goes in as 13 and must come back as 10 whether or not the note moved.
    const MoveResult result = moveNote(notes, row, direction, 13);
    QCOMPARE(namesOf(notes), expected);
    QCOMPARE(result.moved, moved);
    QCOMPARE(result.toRow, toRow);
    if (moved)
        QCOMPARE(result.fromRow, row);
    // Even a move that cannot be made ends the kept sort order; the tens digit stays.
    QCOMPARE(result.sortMode, 10);
}

// With row -1 the mode comes back as given, 3. This differs from a real row that cannot move,
// which clears the ones digit.
void TestNoteOrdering::moveWithoutSelectionChangesNothing()
{
    NoteCollection notes = notesFrom({u"n1"_s, u"n2"_s});
    const MoveResult result = moveNote(notes, -1, MoveDirection::Down, 3);
    QVERIFY(!result.moved);
    QCOMPARE(result.sortMode, 3);
    QCOMPARE(namesOf(notes), (QStringList{u"n1"_s, u"n2"_s}));
}

void TestNoteOrdering::menuFollowsSelectionAndKeptOrder_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("sortMode");
    QTest::addColumn<int>("checked");

    // checkedOrder is the ones digit when it is one of the six orders, otherwise 0: 13 checks 3,
    // and 7 checks nothing.
    QTest::newRow("nothing selected, unsorted") << false << 0 << 0;
    QTest::newRow("selected, kept order 3 with tens digit") << true << 13 << 3;
    QTest::newRow("digit beyond the six orders checks nothing") << true << 7 << 0;
}

void TestNoteOrdering::menuFollowsSelectionAndKeptOrder()
{
    QFETCH(bool, selected);
    QFETCH(int, sortMode);
    QFETCH(int, checked);

    // Edit, Move and Properties follow the selection alone, and MnuEdit is the default item in
    // every row.
    const ListMenuState state = listMenuState(selected, sortMode);
    QCOMPARE(state.editEnabled, selected);
    QCOMPARE(state.moveEnabled, selected);
    QCOMPARE(state.propertiesEnabled, selected);
    QCOMPARE(state.checkedOrder, checked);
    QCOMPARE(state.defaultItem, u"MnuEdit"_s);
}

void TestNoteOrdering::sortItemClickTogglesTheKeptOrder()
{
    // Clicking order 2 while 3 is kept switches to 2, clicking the kept order 3 turns keeping off
    // with 0, and from 0 a click keeps order 1.
    QCOMPARE(orderAfterSortItemClick(2, 13), 2);
    QCOMPARE(orderAfterSortItemClick(3, 13), 0);
    QCOMPARE(orderAfterSortItemClick(1, 0), 1);
}

void TestNoteOrdering::menuCaptions()
{
    // The blanks inside the move captions line the key names up in the menu.
    const QList<ListMenuEntry> &entries = listMenuEntries();
    QStringList topLevel;
    for (const ListMenuEntry &entry : entries)
        topLevel.append(entry.caption);
    // Empty captions sit between groups; Sort is entry 2 and Move is entry 3, which the loops
    // below index.
    QCOMPARE(topLevel, (QStringList{u"&Edit"_s, QString(), u"&Sort"_s, u"&Move"_s, u"Searc&h Subject"_s,
                                    QString(), u"P&roperties"_s}));

    QStringList moves;
    for (const ListMenuEntry &entry : entries[3].children)
        moves.append(entry.objectName + u'=' + entry.caption);
    QCOMPARE(moves,
             (QStringList{u"MnuMoveUp=&Up         (Alt+UpArrow)"_s, u"MnuMoveDown=&Down    (Alt+DownArrow)"_s,
                          u"MnuTop=to &First   (Alt+Home)"_s, u"MnuMoveBottom=to &Last   (Alt+End)"_s}));

    QStringList sorts;
    for (const ListMenuEntry &entry : entries[2].children)
        sorts.append(entry.caption);
    // Orders 1 to 6 come in pairs, ascending then descending, for subject, creation and
    // modification, with empty captions between the pairs.
    QCOMPARE(sorts, (QStringList{u"by S&ubject - Ascending"_s, u"by Su&bject - Descending"_s, QString(),
                                 u"by &Creation Date - Ascending"_s, u"by Cre&ation Date - Descending"_s,
                                 QString(), u"by &Last Modification Date - Ascending"_s,
                                 u"by Las&t Modification Date - Descending"_s}));
}

// No widgets are built, so a core application is enough.
QTEST_GUILESS_MAIN(TestNoteOrdering)
#include "tst_noteordering.moc"
