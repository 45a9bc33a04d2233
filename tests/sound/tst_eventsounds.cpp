/*
 * Tests EventSounds against a fake player and a SoundTable. The sound option is read through a
 * lambda over m_soundOn, so a test can flip it after constructing EventSounds and the new value
 * still counts. init gives only AddNote and Minimize active files, which leaves events such as
 * Date unassigned. The cases cover these paths: event playback gated by the option, pending queued
 * events running before a play, direct wave files, the start sound taking its option as an
 * argument, holding later events behind the start sound, and the options panel OK sound taken from
 * the working column.
 */
#include "core/sound/soundtable.h"
#include "fakeservices.h"
#include "ui/sound/eventsounds.h"

#include <QTest>

namespace {
// Paths are only compared against what the fake player recorded, so no file needs to exist.
const QString AddSound = QStringLiteral("/sounds/add.wav");
const QString StartSound = QStringLiteral("/sounds/start.wav");
const QString MinimizeSound = QStringLiteral("/sounds/minimize.wav");
} // namespace

class TestEventSounds final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void eventPlaysItsActiveFileOnlyWhenSoundsAreOn_data();
    void eventPlaysItsActiveFileOnlyWhenSoundsAreOn();
    void eventLetsPendingWindowEventsRunFirst();
    void waveFileIgnoresTheSoundOptionAndEmptyStops();
    void startSound_data();
    void startSound();
    void startSoundHoldsLaterEventsUntilReleased_data();
    void startSoundHoldsLaterEventsUntilReleased();
    void optionsPanelOkFollowsTheTickedBoxAndWorkingFile_data();
    void optionsPanelOkFollowsTheTickedBoxAndWorkingFile();

private:
    // As the assertions read it, played collects each file the player was asked to play and stops
    // counts stop requests.
    FakeSoundPlayer m_player;
    SoundTable m_table;
    // Read at play time through the lambda handed to each EventSounds, not at construction.
    bool m_soundOn = true;
};

// QtTest runs init before every test function and every data row, so no row sees another's plays,
// stops or table edits.
void TestEventSounds::init()
{
    m_player = FakeSoundPlayer();
    m_table = SoundTable();
    // Only these two events get files; Date and StartQuillbox stay empty unless a test sets them.
    m_table.setFile(SoundEvent::AddNote, SoundTable::Column::Active, AddSound);
    m_table.setFile(SoundEvent::Minimize, SoundTable::Column::Active, MinimizeSound);
    m_soundOn = true;
}

// With the option off nothing happens at all, not even a stop, so the option is checked before the
// table is consulted. With it on, an assigned event plays without stopping first.
void TestEventSounds::eventPlaysItsActiveFileOnlyWhenSoundsAreOn_data()
{
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<SoundEvent>("event");
    QTest::addColumn<QStringList>("played");
    QTest::addColumn<int>("stops");

    QTest::newRow("on, assigned") << true << SoundEvent::AddNote << QStringList{AddSound} << 0;
    QTest::newRow("off, assigned") << false << SoundEvent::AddNote << QStringList() << 0;
    // An unassigned event stops what plays, as any new request does, and plays nothing.
    QTest::newRow("on, unassigned") << true << SoundEvent::Date << QStringList() << 1;
    QTest::newRow("off, unassigned") << false << SoundEvent::Date << QStringList() << 0;
}

void TestEventSounds::eventPlaysItsActiveFileOnlyWhenSoundsAreOn()
{
    QFETCH(bool, soundOn);
    QFETCH(SoundEvent, event);
    QFETCH(QStringList, played);
    QFETCH(int, stops);

    EventSounds sounds(m_player, m_table, [this] { return m_soundOn; });
    // Set after construction to show the option is read when the event plays.
    m_soundOn = soundOn;
    sounds.playSoundEvent(event);
    QCOMPARE(m_player.played, played);
    QCOMPARE(m_player.stops, stops);
}

void TestEventSounds::eventLetsPendingWindowEventsRunFirst()
{
    EventSounds sounds(m_player, m_table, [this] { return m_soundOn; });
    // Stays -1 if the queued call never runs, so the comparison also proves it ran.
    qsizetype playedWhenQueuedEventRan = -1;
    // Posted before the play; the assertion that it saw zero plays means playSoundEvent delivers
    // pending events first, within the same call, since no event loop runs afterwards.
    QMetaObject::invokeMethod(
        this, [&] { playedWhenQueuedEventRan = m_player.played.size(); }, Qt::QueuedConnection);
    sounds.playSoundEvent(SoundEvent::AddNote);
    QCOMPARE(playedWhenQueuedEventRan, qsizetype(0));
    QCOMPARE(m_player.played, QStringList{AddSound});
}

// playWaveFile plays even with the option off; an empty path plays nothing and counts as one stop.
void TestEventSounds::waveFileIgnoresTheSoundOptionAndEmptyStops()
{
    m_soundOn = false;
    EventSounds sounds(m_player, m_table, [this] { return m_soundOn; });
    sounds.playWaveFile(QStringLiteral("/test.wav"));
    QCOMPARE(m_player.played, QStringList{QStringLiteral("/test.wav")});
    sounds.playWaveFile(QString());
    QCOMPARE(m_player.played.size(), 1);
    QCOMPARE(m_player.stops, 1);
}

void TestEventSounds::startSound_data()
{
    QTest::addColumn<bool>("soundOnInFile");
    QTest::addColumn<QString>("startFile");
    QTest::addColumn<QStringList>("played");

    QTest::newRow("on, assigned") << true << StartSound << QStringList{StartSound};
    QTest::newRow("off, assigned") << false << StartSound << QStringList();
    QTest::newRow("on, unassigned") << true << QString() << QStringList();
}

void TestEventSounds::startSound()
{
    QFETCH(bool, soundOnInFile);
    QFETCH(QString, startFile);
    QFETCH(QStringList, played);

    // The settings are not in memory yet: the option in memory must not matter.
    m_soundOn = !soundOnInFile;
    EventSounds sounds(m_player, m_table, [this] { return m_soundOn; });
    // The start file is passed in directly; the table's StartQuillbox entry is not involved here.
    sounds.playStartSound(soundOnInFile, startFile);
    QCOMPARE(m_player.played, played);
}

void TestEventSounds::startSoundHoldsLaterEventsUntilReleased_data()
{
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<QString>("startFile");
    QTest::addColumn<QStringList>("playedDuringStartUp");

    // An assigned start sound holds Minimize back. With no start sound the hold has no effect and
    // Minimize plays at once. With sounds off nothing plays in either phase.
    QTest::newRow("start sound assigned: held") << true << StartSound << QStringList();
    QTest::newRow("no start sound: not held") << true << QString() << QStringList{MinimizeSound};
    QTest::newRow("sounds off: nothing plays anyway") << false << StartSound << QStringList();
}

void TestEventSounds::startSoundHoldsLaterEventsUntilReleased()
{
    QFETCH(bool, soundOn);
    QFETCH(QString, startFile);
    QFETCH(QStringList, playedDuringStartUp);

    m_soundOn = soundOn;
    m_table.setFile(SoundEvent::StartQuillbox, SoundTable::Column::Active, startFile);
    EventSounds sounds(m_player, m_table, [this] { return m_soundOn; });

    sounds.holdForStartSound();
    sounds.playSoundEvent(SoundEvent::Minimize);
    QCOMPARE(m_player.played, playedDuringStartUp);
    // Holding must not change the option itself.
    QCOMPARE(m_soundOn, soundOn);

    sounds.releaseStartSoundHold();
    // Cleared so only plays after the release are compared.
    m_player.played.clear();
    sounds.playSoundEvent(SoundEvent::Minimize);
    QCOMPARE(m_player.played, soundOn ? QStringList{MinimizeSound} : QStringList());
}

// The ticked box decides, not the saved option: unticked while on plays nothing, ticked while off
// plays the working file.
void TestEventSounds::optionsPanelOkFollowsTheTickedBoxAndWorkingFile_data()
{
    QTest::addColumn<bool>("savedSoundOn");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QStringList>("played");

    const QString working = QStringLiteral("/working-ok.wav");
    QTest::newRow("unticked while sounds were on") << true << false << QStringList();
    QTest::newRow("ticked while sounds were off") << false << true << QStringList{working};
}

void TestEventSounds::optionsPanelOkFollowsTheTickedBoxAndWorkingFile()
{
    QFETCH(bool, savedSoundOn);
    QFETCH(bool, ticked);
    QFETCH(QStringList, played);

    m_soundOn = savedSoundOn;
    m_table.setFile(SoundEvent::OkButton, SoundTable::Column::Active, QStringLiteral("/active-ok.wav"));
    // startEditing seeds the working column from the active one; the next line then overrides it,
    // so playing "/active-ok.wav" would fail the ticked row.
    m_table.startEditing();
    m_table.setFile(SoundEvent::OkButton, SoundTable::Column::Working, QStringLiteral("/working-ok.wav"));
    EventSounds sounds(m_player, m_table, [this] { return m_soundOn; });
    sounds.playOptionsPanelOkSound(ticked);
    QCOMPARE(m_player.played, played);
}

// No widgets are needed, so no GUI application is created.
QTEST_GUILESS_MAIN(TestEventSounds)
#include "tst_eventsounds.moc"
