// The sound dialog and its file browser, driven through their controls. Auto assign reads a sound
// theme laid out in the test's own data directories (XDG_DATA_HOME, XDG_DATA_DIRS, and the GTK
// settings under XDG_CONFIG_HOME naming the theme); one test plays what it assigned through the
// production player on a private PulseAudio null sink and listens to it.

#include "modalanswer.h"
#include "nullsinkserver.h"
#include "retype.h"
#include "runningprogram.h"
#include "services/plugins/canberrasoundplayer.h"
#include "ui/forms/sndform.h"
#include "ui/forms/sndform2.h"
#include "ui/skin/picturebutton.h"
#include "ui/sound/sounddialog.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace pulsetest;

namespace {

// A callback that drives an open form of type Form, which it receives by reference.
template <typename Form> using Answer = std::function<void(Form &)>;

// Parent folders are created first. A failed QVERIFY or QCOMPARE here returns from this helper
// only: the test is marked failed, but the caller goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Scrolls the item into view so its rectangle lies inside the viewport. Events are processed after
// the single click so selection handlers run before the optional double click. A row past the end
// fails on the null item.
void clickRow(QListWidget *list, int row, bool twice = false)
{
    QListWidgetItem *item = list->item(row);
    QVERIFY(item);
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

// Returns -1 when no item matches the text exactly, and the first match if several do.
int rowOf(const QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? -1 : list->row(found.first());
}

// Item texts in list order.
QStringList texts(const QListWidget *list)
{
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all.append(list->item(i)->text());
    return all;
}

// One entry per event in index order, SoundEventCount entries in all. The default column is
// Working; Active and Snapshot are read the same way.
QStringList workingFiles(const SoundTable &table, SoundTable::Column column = SoundTable::Column::Working)
{
    QStringList files;
    for (int i = 0; i < SoundEventCount; ++i)
        files.append(table.file(SoundEvent(i), column));
    return files;
}

// The whole content of the .oga and .ogg fixtures. The tests treat files carrying it as playable:
// b.OGA and c.ogg are listed, and bell.oga is assigned. dialog-information.oga lacks it and is not
// assigned.
const QByteArray VorbisHead =
    QByteArray("OggS\x00\x02", 6) + QByteArray(22, '\0') + QByteArray("\x01vorbis", 7);

} // namespace

class TestSoundDialog final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Created once in initTestCase and kept until cleanupTestCase, so every test shares one sink.
    std::unique_ptr<NullSinkServer> m_server;
    std::unique_ptr<RunningProgram> m_fixture;
    // Built from the fixture's form, skin, sounds and message boxes. startProgram and cleanup
    // therefore destroy it before m_fixture.
    std::unique_ptr<SoundDialog> m_sounds;

    Program &program() { return *m_fixture->program; }
    SoundTable &table() { return program().soundTable(); }
    FakeMessageBoxes &messages() { return m_fixture->fakes.messageBoxes; }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // With an empty name this yields the theme's stereo folder itself, which initTestCase creates.
    QString theme(const QString &file) const { return path(u"data/sounds/quillbox-test/stereo/"_s + file); }
    QString freedesktop(const QString &file) const
    {
        return path(u"data/sounds/freedesktop/stereo/"_s + file);
    }

    // A null player leaves the fixture's fake player in place (fakes.soundPlayer). The null-sink
    // test passes a real one.
    void startProgram(SoundPlayer *player = nullptr)
    {
        m_sounds.reset();
        m_fixture.reset();
        m_fixture = std::make_unique<RunningProgram>(QString(), RunningProgramParts{.soundPlayer = player});
        QVERIFY(m_fixture->loaded);
        m_sounds = std::make_unique<SoundDialog>(SoundDialog::Parts{
            .mainWindow = program().form(),
            .skin = m_fixture->skin(),
            .sounds = program().sounds(),
            .messageBoxes = messages(),
        });
    }

    bool answerSound(const Answer<SndForm> &answer)
    {
        // Opens the dialog on the program's table; the result goes to QVERIFY in every test.
        return answerModal<SndForm>([this] { m_sounds->open(table()); }, answer);
    }

    // Presses Browse on the sound dialog and answers the browser.
    bool answerBrowser(SndForm &dialog, const Answer<SndForm2> &answer)
    {
        return answerModal<SndForm2>([&dialog] { QTest::mouseClick(dialog.browseButton(), Qt::LeftButton); },
                                     answer);
    }

    // Working files of every event: /w/0.wav ... /w/16.wav, the snapshot the same.
    void startEditingWithWorkingFiles()
    {
        // Sets Active rather than Working because startEditing copies active into working and
        // snapshot, so all three columns agree before the dialog opens.
        for (int i = 0; i < SoundEventCount; ++i)
            table().setFile(SoundEvent(i), SoundTable::Column::Active, u"/w/%1.wav"_s.arg(i));
        table().startEditing();
    }

    // Expected working column after auto assign, in event order. bell and dialog-warning come from
    // freedesktop because the test theme inherits it. Events the themes cannot serve come out
    // empty rather than keeping their /w file; only Exit Quillbox, the last entry, keeps
    // /w/16.wav.
    QStringList themeAssignment() const
    {
        const QString bell = freedesktop(u"bell.oga"_s);
        const QString warning = freedesktop(u"dialog-warning.wav"_s);
        const QString maximized = theme(u"window-maximized.wav"_s);
        const QString minimized = theme(u"window-minimized.wav"_s);
        // window-new and dialog-information are no sound files, menu-popup is nowhere: silent.
        return {theme(u"window-close.wav"_s),
                QString(),
                warning,
                warning,
                warning,
                maximized,
                minimized,
                bell,
                bell,
                QString(),
                QString(),
                bell,
                QString(),
                maximized,
                minimized,
                theme(u"desktop-login.wav"_s),
                u"/w/16.wav"_s};
    }

private Q_SLOTS:
    void initTestCase();
    // Each test gets a fresh program and dialog, so table edits never carry over.
    void init() { startProgram(); }
    void cleanup()
    {
        m_sounds.reset();
        m_fixture.reset();
    }
    void cleanupTestCase() { m_server.reset(); }

    void editsTheWorkingFileOfTheSelectedEvent();
    void cancelRestoresTheSnapshot();
    void autoAssignTakesTheDesktopThemesSounds();
    void autoAssignAnsweredCancelChangesNothing();
    void playAndStopIgnoreTheSoundOption();
    void browserListsThePlayableSoundsOfTheFolder();
    void browserKeepsItsPlaceAndHandsBackItsFile_data();
    void browserKeepsItsPlaceAndHandsBackItsFile();
    void autoAssignedSoundPlaysOnTheNullSink();
};

void TestSoundDialog::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Makes the directory the process's home and configuration directory.
    m_server = std::make_unique<NullSinkServer>(m_dir.path());
    // Points at a folder never filled, so the themes can only be found under XDG_DATA_DIRS.
    qputenv("XDG_DATA_HOME", path(u"data-home"_s).toLocal8Bit());
    qputenv("XDG_DATA_DIRS", path(u"data"_s).toLocal8Bit());
    writeFile(path(u"gtk-3.0/settings.ini"_s), "[Settings]\ngtk-sound-theme-name=quillbox-test\n");
    writeFile(path(u"data/sounds/quillbox-test/index.theme"_s),
              "[Sound Theme]\nName=Quillbox test\nInherits=freedesktop\nDirectories=stereo\n");
    for (const QString &folder : {theme(QString()), freedesktop(QString()), path(u"music"_s)})
        QVERIFY(QDir().mkpath(folder));
    // Only window-minimized gets HighHz. That lets the null-sink test tell the Minimize sound
    // apart from the others when it listens for Heard::High.
    writeToneWav(theme(u"window-minimized.wav"_s), HighHz, 0.3);
    writeToneWav(theme(u"window-maximized.wav"_s), LowHz, 0.1);
    writeToneWav(theme(u"window-close.wav"_s), LowHz, 0.1);
    writeToneWav(theme(u"desktop-login.wav"_s), LowHz, 0.1);
    // Has a sound name but no sound in it, so View Note stays empty in themeAssignment.
    writeFile(theme(u"window-new.wav"_s), "not a sound");
    writeFile(freedesktop(u"bell.oga"_s), VorbisHead);
    writeToneWav(freedesktop(u"dialog-warning.wav"_s), LowHz, 0.1);
    writeFile(freedesktop(u"dialog-information.oga"_s), "OggS, but no sound");

    // A folder to browse.
    writeToneWav(path(u"music/a.wav"_s), LowHz, 0.1);
    // The upper-case extension must still be listed. notes.txt must be filtered out, and the flac
    // folder shows up as a subfolder whose d.flac is not listed.
    writeFile(path(u"music/b.OGA"_s), VorbisHead);
    writeFile(path(u"music/c.ogg"_s), VorbisHead);
    writeFile(path(u"music/notes.txt"_s), "no sound");
    writeFile(path(u"music/flac/d.flac"_s), "fLaC");
}

void TestSoundDialog::editsTheWorkingFileOfTheSelectedEvent()
{
    startEditingWithWorkingFiles();
    QVERIFY(answerSound([this](SndForm &d) {
        QCOMPARE(d.windowTitle(), u"Quillbox Sound"_s);
        // The sound dialog disables the main window while it is open.
        QVERIFY(!program().form().isEnabled());
        QCOMPARE(texts(d.eventList()), soundEventNames());
        QCOMPARE(d.eventList()->currentRow(), 0);
        QCOMPARE(d.fileEdit()->text(), u"/w/0.wav"_s);

        clickRow(d.eventList(), 8);
        QCOMPARE(d.fileEdit()->text(), u"/w/8.wav"_s);
        // "/w/8.wav" has eight characters, so the cursor sits at the end of the loaded file.
        QCOMPARE(d.fileEdit()->cursorPosition(), 8);
        retype(d.fileEdit(), u"  /new/edit.wav  "_s);
        // Checked while the dialog is still open: an edit reaches the working column at once,
        // trimmed of surrounding spaces.
        QCOMPARE(table().file(SoundEvent::EditNote, SoundTable::Column::Working), u"/new/edit.wav"_s);
        clickRow(d.eventList(), 9);
        retype(d.fileEdit(), QString());
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }));
    QVERIFY(program().form().isEnabled());
    // Active still equals the starting working files, so it serves as the baseline.
    QStringList expected = workingFiles(table(), SoundTable::Column::Active);
    expected[8] = u"/new/edit.wav"_s;
    expected[9] = QString();
    QCOMPARE(workingFiles(table()), expected);
    // After OK the snapshot equals the working column, so OK keeps the edits as the new restore
    // point.
    QCOMPARE(workingFiles(table(), SoundTable::Column::Snapshot), expected);
    // The column-less read is the active file, which the dialog leaves untouched.
    QCOMPARE(table().file(SoundEvent::EditNote), u"/w/8.wav"_s);
}

void TestSoundDialog::cancelRestoresTheSnapshot()
{
    startEditingWithWorkingFiles();
    QVERIFY(answerSound([](SndForm &d) {
        retype(d.fileEdit(), u"/kept/hide.wav"_s);
        // F9 closes this first session the way OK does: kept[0] holds the retyped file and becomes
        // the snapshot for the next session.
        QTest::keyClick(d.fileEdit(), Qt::Key_F9);
        QCoreApplication::processEvents();
    }));
    const QStringList kept = workingFiles(table());
    QCOMPARE(kept[0], u"/kept/hide.wav"_s);

    // The fake message boxes return this answer, so the auto-assign question is answered OK.
    messages().answers = {MessageAnswer::Ok};
    QVERIFY(answerSound([](SndForm &d) {
        QTest::mouseClick(d.autoAssignButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        clickRow(d.eventList(), 16);
        retype(d.fileEdit(), u"/gone/exit.wav"_s);
        // Escape cancels, so both the auto assign and the Exit Quillbox edit must be rolled back
        // to the snapshot.
        QTest::keyClick(d.fileEdit(), Qt::Key_Escape);
        QCoreApplication::processEvents();
    }));
    QCOMPARE(workingFiles(table()), kept);
    QCOMPARE(workingFiles(table(), SoundTable::Column::Snapshot), kept);
}

void TestSoundDialog::autoAssignTakesTheDesktopThemesSounds()
{
    startEditingWithWorkingFiles();
    messages().answers = {MessageAnswer::Ok};
    QVERIFY(answerSound([this](SndForm &d) {
        clickRow(d.eventList(), 6);
        QTest::mouseClick(d.autoAssignButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        // Auto assign refreshes the edit for the row already selected; row 6 is Minimize.
        QCOMPARE(d.fileEdit()->text(), theme(u"window-minimized.wav"_s));
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }));
    QCOMPARE(workingFiles(table()), themeAssignment());

    // Exactly two boxes: the question, then the completion notice.
    QCOMPARE(messages().requests.size(), 2);
    const MessageBoxRequest &question = messages().requests[0];
    QCOMPARE(question.title, u"Quillbox: Sound"_s);
    QCOMPARE(
        question.text,
        u"Quillbox can automatically assign some sound files that are currently used for your desktop sound "
        "theme.  This can save you time from assigning all Quillbox sound events by yourself. However, this "
        "will have no effect if your desktop sound theme has no sound files for these events.\n\n"
        "Do you want Quillbox to do this?"_s);
    QCOMPARE(question.icon, MessageIcon::Question);
    QCOMPARE(question.buttons, MessageButtons::OkCancel);
    const MessageBoxRequest &done = messages().requests[1];
    QCOMPARE(done.title, u"Quillbox: Sound"_s);
    QCOMPARE(done.text, u"Auto assign is now complete."_s);
    QCOMPARE(done.icon, MessageIcon::Information);
}

void TestSoundDialog::autoAssignAnsweredCancelChangesNothing()
{
    startEditingWithWorkingFiles();
    const QStringList before = workingFiles(table());
    messages().answers = {MessageAnswer::Cancel};
    QVERIFY(answerSound([](SndForm &d) {
        QTest::mouseClick(d.autoAssignButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(d.fileEdit()->text(), u"/w/0.wav"_s);
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }));
    QCOMPARE(workingFiles(table()), before);
    // Answering Cancel produces no completion notice, so only the question is recorded.
    QCOMPARE(messages().requests.size(), 1);
}

void TestSoundDialog::playAndStopIgnoreTheSoundOption()
{
    program().settings().sound_on = false;
    startEditingWithWorkingFiles();
    FakeSoundPlayer &player = m_fixture->fakes.soundPlayer;
    // Cleared so only plays made by the dialog are compared.
    player.played.clear();
    QVERIFY(answerSound([&player](SndForm &d) {
        clickRow(d.eventList(), 3);
        QTest::mouseClick(d.playButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        // Play uses the selected row's working file even though sound_on is false.
        QCOMPARE(player.played, QStringList{u"/w/3.wav"_s});
        const int stops = player.stops;
        QTest::mouseClick(d.stopButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(player.stops, stops + 1);
        // A double click on an event row plays its file too.
        clickRow(d.eventList(), 5, true);
        QCOMPARE(player.played.last(), u"/w/5.wav"_s);
        QTest::mouseClick(d.cancelButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }));
}

void TestSoundDialog::browserListsThePlayableSoundsOfTheFolder()
{
    startEditingWithWorkingFiles();
    // Row 0 is selected when the dialog opens, so the browser starts in this file's folder.
    table().setFile(SoundEvent::HideNote, SoundTable::Column::Working, path(u"music/a.wav"_s));
    FakeSoundPlayer &player = m_fixture->fakes.soundPlayer;
    QVERIFY(answerSound([&](SndForm &d) {
        QVERIFY(answerBrowser(d, [&](SndForm2 &b) {
            QCOMPARE(b.windowTitle(), u"Quillbox Sound Dir"_s);
            // The sound dialog is disabled while its browser is open.
            QVERIFY(!d.isEnabled());
            QCOMPARE(b.folder(), path(u"music"_s));
            QCOMPARE(texts(b.fileList()), (QStringList{u"a.wav"_s, u"b.OGA"_s, u"c.ogg"_s}));
            QVERIFY(texts(b.folderList()).last().trimmed() == u"flac"_s);
            QCOMPARE(b.fileEdit()->text(), path(u"music/a.wav"_s));
            QCOMPARE(b.findChild<QComboBox *>(u"Combo1"_s)->currentText(), u"Sounds (*.wav *.oga *.ogg)"_s);
            // NullSinkServer made the temporary directory the home folder, so the place list shows
            // it.
            QCOMPARE(b.placeList()->currentText(), QDir::homePath());

            clickRow(b.fileList(), 2);
            QCOMPARE(b.fileEdit()->text(), path(u"music/c.ogg"_s));
            QTest::mouseClick(b.testButton(), Qt::LeftButton);
            QCoreApplication::processEvents();
            QCOMPARE(player.played.last(), path(u"music/c.ogg"_s));
            clickRow(b.fileList(), 0, true);
            QCOMPARE(player.played.last(), path(u"music/a.wav"_s));

            // Into the subfolder and back up to the folder through the parents.
            const int flac = rowOf(b.folderList(), texts(b.folderList()).last());
            clickRow(b.folderList(), flac, true);
            QCOMPARE(b.folder(), path(u"music/flac"_s));
            QVERIFY(texts(b.fileList()).isEmpty());
            // The row just above the current folder is its parent, so a double click there goes
            // back up to music.
            clickRow(b.folderList(), b.folderList()->currentRow() - 1, true);
            QCOMPARE(b.folder(), path(u"music"_s));
            clickRow(b.fileList(), 1);
            QTest::mouseClick(b.okButton(), Qt::LeftButton);
            QCoreApplication::processEvents();
        }));
        QVERIFY(d.isEnabled());
        // The browser's OK hands its file back to the sound dialog's edit and enables the dialog
        // again.
        QCOMPARE(d.fileEdit()->text(), path(u"music/b.OGA"_s));
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }));
    QCOMPARE(table().file(SoundEvent::HideNote, SoundTable::Column::Working), path(u"music/b.OGA"_s));
}

void TestSoundDialog::browserKeepsItsPlaceAndHandsBackItsFile_data()
{
    QTest::addColumn<QString>("eventFile");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("stored");

    const QString start = path(u"music/a.wav"_s);
    QTest::newRow("OK with an empty file clears it") << start << QString() << true << QString();
    QTest::newRow("Cancel keeps the event's file") << start << path(u"music/c.ogg"_s) << false << start;
    // The event's folder does not exist, so the browser stays at the place of the previous browse
    // (music). The edit still shows the event's file, and the hand-typed text comes back
    // unchanged.
    QTest::newRow("a folder that is not there: the previous place")
        << u"/nowhere/at/all.wav"_s << u"/typed/by hand.wav"_s << true << u"/typed/by hand.wav"_s;
}

void TestSoundDialog::browserKeepsItsPlaceAndHandsBackItsFile()
{
    QFETCH(QString, eventFile);
    QFETCH(QString, chosen);
    QFETCH(bool, ok);
    QFETCH(QString, stored);

    startEditingWithWorkingFiles();
    table().setFile(SoundEvent::HideNote, SoundTable::Column::Working, path(u"music/a.wav"_s));
    table().setFile(SoundEvent::ViewNote, SoundTable::Column::Working, eventFile);
    QVERIFY(answerSound([&](SndForm &d) {
        // The first browse goes to the folder of "Hide Note"'s file.
        QVERIFY(answerBrowser(d, [](SndForm2 &b) { QTest::keyClick(b.fileList(), Qt::Key_Escape); }));
        clickRow(d.eventList(), 1);
        QVERIFY(answerBrowser(d, [&](SndForm2 &b) {
            QCOMPARE(b.folder(), path(u"music"_s));
            QCOMPARE(b.fileEdit()->text(), eventFile);
            retype(b.fileEdit(), chosen);
            // F9 answers as OK and F12 as Cancel.
            QTest::keyClick(b.fileEdit(), ok ? Qt::Key_F9 : Qt::Key_F12);
            QCoreApplication::processEvents();
        }));
        QCOMPARE(d.fileEdit()->text(), stored);
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }));
    QCOMPARE(table().file(SoundEvent::ViewNote, SoundTable::Column::Working), stored);
    // Browsing for View Note must leave Hide Note's file alone.
    QCOMPARE(table().file(SoundEvent::HideNote, SoundTable::Column::Working), path(u"music/a.wav"_s));
}

void TestSoundDialog::autoAssignedSoundPlaysOnTheNullSink()
{
    // Without a running PulseAudio null sink the test is skipped, not failed.
    if (!m_server->isRunning())
        QSKIP(qPrintable(m_server->whyNot()));
    m_server->useForThisProcess();
    CanberraSoundPlayer player;
    // Restarts the program with the real player, replacing the fake that init installed.
    startProgram(&player);
    MonitorRecorder recorder;
    QVERIFY2(recorder.start(), "parecord records nothing from the null sink");

    startEditingWithWorkingFiles();
    messages().answers = {MessageAnswer::Ok};
    int before = 0;
    QVERIFY(answerSound([&](SndForm &d) {
        QTest::mouseClick(d.autoAssignButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        // The list follows event order, so the enum value is also the row.
        clickRow(d.eventList(), int(SoundEvent::Minimize));
        QCOMPARE(d.fileEdit()->text(), theme(u"window-minimized.wav"_s));
        // Recorder windows counted before Play, so find only looks at what was recorded
        // afterwards.
        before = recorder.windowCount();
        QTest::mouseClick(d.playButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        // Polls for up to ten seconds, since playback and recording run outside the test's event
        // loop.
        QTRY_VERIFY_WITH_TIMEOUT(recorder.find(Heard::High, before) >= 0, 10000);
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }));
    QCOMPARE(table().file(SoundEvent::Minimize, SoundTable::Column::Working),
             theme(u"window-minimized.wav"_s));
}

// The dialogs are widgets, so a full QApplication is created.
QTEST_MAIN(TestSoundDialog)
#include "tst_sounddialog.moc"
