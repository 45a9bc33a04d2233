/*
 * Tests the event list and SoundTable's columns. For each event the table keeps an Active file,
 * plus Working and Snapshot files while editing. The tests expect this behaviour: startEditing
 * copies active into both, keepWorking moves the snapshot to the working files, revertWorking
 * restores them from the snapshot, applyWorking hands them to the active column, and stopEditing
 * empties working and snapshot. A session therefore runs startEditing, edits, keep or revert, an
 * optional apply, then stopEditing.
 */
#include "core/sound/soundevent.h"
#include "core/sound/soundtable.h"

#include <QTest>

using Column = SoundTable::Column;

class TestSoundTable final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eventsHaveTheirNamesAndKeys();
    void numbersOutsideTheEventsNameNoEvent();
    void activeFilesRoundTrip_data();
    void activeFilesRoundTrip();
    void soundDialogOkAndCancelWorkOnTheWorkingColumn();
    void onlyThePanelOkReachesTheActiveColumn();
};

// Names follow enum order. Keys are "sound_file" plus index + 10, so StartQuillbox at index 15
// gives "sound_file25". Dialog button 0 maps to OK and 1 to Cancel.
void TestSoundTable::eventsHaveTheirNamesAndKeys()
{
    const QStringList expected{
        QStringLiteral("Hide Note"),      QStringLiteral("View Note"),    QStringLiteral("Option"),
        QStringLiteral("Help"),           QStringLiteral("About"),        QStringLiteral("Date"),
        QStringLiteral("Minimize"),       QStringLiteral("Add Note"),     QStringLiteral("Edit Note"),
        QStringLiteral("Delete Note"),    QStringLiteral("Lock Note"),    QStringLiteral("Print Note"),
        QStringLiteral("Tray Icon"),      QStringLiteral("Ok Button"),    QStringLiteral("Cancel Button"),
        QStringLiteral("Start Quillbox"), QStringLiteral("Exit Quillbox")};
    QCOMPARE(soundEventNames(), expected);
    for (int i = 0; i < SoundEventCount; ++i) {
        // Every index from 0 to SoundEventCount - 1 must name an event, so value() is safe to call
        // here.
        const SoundEvent event = soundEventFromIndex(i).value();
        QCOMPARE(static_cast<int>(event), i);
        QCOMPARE(soundEventName(event), expected.at(i));
        QCOMPARE(soundFileKey(event), QStringLiteral("sound_file") + QString::number(i + 10));
    }
    QCOMPARE(soundFileKey(SoundEvent::StartQuillbox), QStringLiteral("sound_file25"));
    QCOMPARE(dialogButtonSoundEvent(0), SoundEvent::OkButton);
    QCOMPARE(dialogButtonSoundEvent(1), SoundEvent::CancelButton);
}

void TestSoundTable::numbersOutsideTheEventsNameNoEvent()
{
    // Below zero, one past the last event, and far out of range must all yield no event.
    for (const int index : {-1, SoundEventCount, 1000})
        QVERIFY2(!soundEventFromIndex(index).has_value(), qPrintable(QString::number(index)));
}

void TestSoundTable::activeFilesRoundTrip_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("loaded");

    QStringList full;
    for (int i = 0; i < SoundEventCount; ++i)
        full.append(QStringLiteral("/sounds/ä %1.wav").arg(i));
    QStringList allEmpty;
    for (int i = 0; i < SoundEventCount; ++i)
        allEmpty.append(QString());

    QTest::newRow("seventeen paths") << full << full;
    QTest::newRow("nothing stored") << QStringList() << allEmpty;
    // Only the first three events get files; the other fourteen load empty.
    QStringList shortList = full.mid(0, 3);
    QStringList shortLoaded = shortList + allEmpty.mid(3);
    QTest::newRow("too few: the rest are silent") << shortList << shortLoaded;
    QTest::newRow("too many: the surplus is ignored")
        << (full + QStringList{QStringLiteral("/extra.wav")}) << full;
}

void TestSoundTable::activeFilesRoundTrip()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, loaded);

    SoundTable table;
    // Pre-set so the empty-input rows prove setActiveFiles replaces every entry and clears Date.
    table.setFile(SoundEvent::Date, Column::Active, QStringLiteral("/old.wav"));
    table.setActiveFiles(stored);
    QCOMPARE(table.activeFiles(), loaded);
    // file without a column reads the active column.
    QCOMPARE(table.file(SoundEvent::HideNote), loaded.first());
    QCOMPARE(table.file(SoundEvent::ExitQuillbox), loaded.last());
}

void TestSoundTable::soundDialogOkAndCancelWorkOnTheWorkingColumn()
{
    const QString active = QStringLiteral("/a.wav");
    const QString kept = QStringLiteral("/kept.wav");
    const QString discarded = QStringLiteral("/discarded.wav");
    SoundTable table;
    table.setFile(SoundEvent::Help, Column::Active, active);

    table.startEditing();
    QCOMPARE(table.file(SoundEvent::Help, Column::Working), active);
    QCOMPARE(table.file(SoundEvent::Help, Column::Snapshot), active);

    table.setFile(SoundEvent::Help, Column::Working, discarded);
    table.revertWorking();
    QCOMPARE(table.file(SoundEvent::Help, Column::Working), active);

    table.setFile(SoundEvent::Help, Column::Working, kept);
    // After keepWorking the snapshot holds "/kept.wav", so the next revert returns there and not
    // to "/a.wav"; the active file never changes.
    table.keepWorking();
    table.setFile(SoundEvent::Help, Column::Working, discarded);
    table.revertWorking();
    QCOMPARE(table.file(SoundEvent::Help, Column::Working), kept);
    QCOMPARE(table.file(SoundEvent::Help), active);
}

void TestSoundTable::onlyThePanelOkReachesTheActiveColumn()
{
    const QString chosen = QStringLiteral("/chosen.wav");
    SoundTable table;
    table.setFile(SoundEvent::About, Column::Active, QStringLiteral("/a.wav"));

    // The panel's Cancel abandons the working columns: the active file stays.
    table.startEditing();
    table.setFile(SoundEvent::About, Column::Working, chosen);
    table.keepWorking();
    // Without applyWorking, stopping leaves the active file and empties working and snapshot.
    table.stopEditing();
    QCOMPARE(table.file(SoundEvent::About), QStringLiteral("/a.wav"));
    QCOMPARE(table.file(SoundEvent::About, Column::Working), QString());
    QCOMPARE(table.file(SoundEvent::About, Column::Snapshot), QString());

    // The panel's OK applies them, and the next opening starts from the new active files.
    table.startEditing();
    table.setFile(SoundEvent::About, Column::Working, chosen);
    table.applyWorking();
    table.stopEditing();
    QCOMPARE(table.file(SoundEvent::About), chosen);
    QCOMPARE(table.activeFiles().at(static_cast<int>(SoundEvent::About)), chosen);
    table.startEditing();
    // The next session's snapshot is seeded from the newly applied active file.
    QCOMPARE(table.file(SoundEvent::About, Column::Snapshot), chosen);
}

// Pure data tests, so no GUI application is created.
QTEST_GUILESS_MAIN(TestSoundTable)
#include "tst_soundtable.moc"
