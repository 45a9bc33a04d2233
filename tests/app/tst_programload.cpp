/*
 * Tests how the program starts on a data directory: the command line run as a separate process,
 * loading notes and settings through Program::load with a StartForm splash, refusing a second copy
 * while another holds the directory's lock, taking over a lock left by a killed copy, and the
 * splash's dot animation. Programs are built in this process on the fake services, so message
 * boxes and played sounds are only recorded; init empties the message box log before each test,
 * and the tests count boxes from there. FirstCopy runs the real executable named by
 * QUILLBOX_PROGRAM when another process must hold the lock.
 */
#include "app/program.h"
#include "app/singleinstance.h"
#include "core/sound/soundevent.h"
#include "core/startup/machinelocal.h"
#include "fakeservices.h"
#include "ui/forms/form1.h"
#include "ui/forms/startform.h"
#include "ui/skin/skin.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// The write count is not checked; a failed open fails the test through QVERIFY, which returns from
// this helper only, and the test goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Builds a note file: three fixed lines, the subject, then "!" and the content, every line ending
// in CRLF; the subject becomes the list row text.
QByteArray noteFile(const QByteArray &subject, const QByteArray &content)
{
    return "q01001\r\n20240101120000\r\n20240102120000\r\n" + subject + "\r\n!" + content + "\r\n";
}

// The real program, started on dir as the first copy; ready once it holds the directory's lock.
class FirstCopy
{
public:
    // Starts the program at once; the lock path is worked out from the directory with a trailing
    // slash and the machine's runtime directory, so the test can watch for that file. The error
    // text is not used.
    explicit FirstCopy(const QString &dir)
    {
        m_process.setProgram(qEnvironmentVariable("QUILLBOX_PROGRAM"));
        m_process.setArguments({QStringLiteral("--dir"), dir});
        m_process.start();
        QString error;
        m_lockPath = SingleInstance::lockFilePath(dir + QLatin1Char('/'), machineRuntimeDirectory(&error));
    }
    // A copy still running is killed and reaped so it does not outlive the test and its temporary
    // directory.
    ~FirstCopy()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    // Polls up to 200 times, 50 ms apart, about ten seconds in all; the copy counts as running
    // only when the lock file exists and the process has not exited.
    bool waitUntilRunning()
    {
        for (int i = 0; i < 200 && !QFile::exists(m_lockPath); ++i)
            QTest::qWait(50);
        return QFile::exists(m_lockPath) && m_process.state() == QProcess::Running;
    }
    // SIGKILL gives the program no chance to clean up, so its lock file stays behind as after a
    // crash.
    void killHard()
    {
        ::kill(pid_t(m_process.processId()), SIGKILL);
        m_process.waitForFinished();
    }
    bool isRunning() const { return m_process.state() == QProcess::Running; }

private:
    QProcess m_process;
    QString m_lockPath;
};

} // namespace

class TestProgramLoad : public QObject
{
    Q_OBJECT

private:
    FakeServices m_fakes;
    std::unique_ptr<Skin> m_skin;

    // Program takes the directory with a trailing slash, as FirstCopy's lock path does.
    std::unique_ptr<Program> makeProgram(const QString &dir)
    {
        return std::make_unique<Program>(dir + QLatin1Char('/'), m_fakes.services(), *m_skin);
    }

private Q_SLOTS:
    // One skin at scale 1.0 is shared by every program the tests build.
    void initTestCase() { m_skin = std::make_unique<Skin>(1.0); }
    // Tests compare exact counts of message boxes, so the log starts empty for each.
    void init() { m_fakes.messageBoxes.requests.clear(); }

    void commandLineNeedsNoWindowSystem_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("start");
        // Version and help exit 0 with text on standard output; any bad command line exits 2 with
        // an error on standard error.
        QTest::newRow("version") << QStringList{"--version"} << 0 << QByteArray("quillbox ");
        QTest::newRow("help") << QStringList{"--help"} << 0 << QByteArray("Usage: ");
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << QByteArray("quillbox: ");
        QTest::newRow("dir without value") << QStringList{"--dir"} << 2 << QByteArray("quillbox: ");
        QTest::newRow("extra argument")
            << QStringList{"--dir", "/tmp", "more"} << 2 << QByteArray("quillbox: ");
    }

    void commandLineNeedsNoWindowSystem()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, start);
        // As over a plain ssh session: the X11 platform and no display to open.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // With xcb forced and no display to open, a normal exit shows these options are handled
        // before any window system is needed.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(qEnvironmentVariable("QUILLBOX_PROGRAM"), arguments);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        // Failures must also print the usage line after their message.
        const QByteArray output =
            exitCode == 0 ? program.readAllStandardOutput() : program.readAllStandardError();
        QVERIFY2(output.startsWith(start), output.constData());
        if (exitCode != 0)
            QVERIFY(output.contains("\nUsage: quillbox [--dir DIRECTORY]"));
    }

    // An unreadable note is a fault and gets the box; a note file that arrived unlisted is none: the
    // window says it joined, once.
    void loadProblemsAreShownAndArrivedNotesToldOnce()
    {
        QTemporaryDir dir;
        // quil0002 holds binary bytes that are no note, and quil0003 is not listed in the settings
        // file, so it arrives unlisted.
        writeFile(dir.filePath(QStringLiteral("quil0001.nte")), noteFile("Listed", "first"));
        writeFile(dir.filePath(QStringLiteral("quil0002.nte")), QByteArray("\x89PNG\r\n\0\0", 8));
        writeFile(dir.filePath(QStringLiteral("quil0003.nte")), noteFile("Found again", "third"));
        writeFile(dir.filePath(QStringLiteral("quillbox.ini")),
                  "[Notes]\r\nsort_mode= 0 \r\nnote_filename=quil0001\r\nnote_filename=quil0002\r\n");
        {
            StartForm splash(*m_skin);
            auto program = makeProgram(dir.path());
            QVERIFY(program->load(splash));
            // Three rows: the two listed files in settings order, then the one that arrived.
            QCOMPARE(program->form().controls().List1->count(), 3);
            QCOMPARE(program->form().controls().List1->item(2)->text(), QStringLiteral("Found again"));
            // The binary file's first bytes are shown nowhere: its row and its report line name it.
            QCOMPARE(program->form().controls().List1->item(1)->text(),
                     QStringLiteral("quil0002.nte: not a note (binary file)"));
            // QTRY because the box may come after load has returned.
            QTRY_COMPARE(m_fakes.messageBoxes.requests.size(), 1);
            const MessageBoxRequest &box = m_fakes.messageBoxes.requests.first();
            QCOMPARE(box.title, QStringLiteral("Quillbox"));
            QCOMPARE(box.icon, MessageIcon::Exclamation);
            QCOMPARE(box.buttons, MessageButtons::Ok);
            QVERIFY2(box.text.contains(QStringLiteral("\n  - quil0002.nte: This is not a note file")),
                     qPrintable(box.text));
            QVERIFY2(!box.text.contains(QStringLiteral("PNG")), qPrintable(box.text));
            // The arrived note is no fault, so the box does not name it; the notice label tells of
            // it instead.
            QVERIFY2(!box.text.contains(QStringLiteral("quil0003")), qPrintable(box.text));
            const auto *notice = program->form().findChild<QLabel *>(QStringLiteral("lbl_notice"));
            QVERIFY(notice && notice->isVisible());
            QVERIFY2(notice->text().contains(QStringLiteral("joined the list: 1")),
                     qPrintable(notice->text()));
            QVERIFY(program->form().isVisible());
        }
        // The settings file lists the arrived note from then on; the binary one is still a problem,
        // but nothing is told twice.
        m_fakes.messageBoxes.requests.clear();
        StartForm splash(*m_skin);
        auto again = makeProgram(dir.path());
        QVERIFY(again->load(splash));
        QTRY_COMPARE(m_fakes.messageBoxes.requests.size(), 1);
        // Still one box, for quil0002, but no notice this time.
        QVERIFY(!again->form().findChild<QLabel *>(QStringLiteral("lbl_notice"))->isVisible());
    }

    void lockFailureIsNotASecondCopy()
    {
        QTemporaryDir parent;
        // The directory went away after the start chose it: the lock cannot be made, no copy runs.
        const QString dir = parent.filePath(QStringLiteral("gone"));
        StartForm splash(*m_skin);
        auto program = makeProgram(dir);
        QVERIFY(!program->load(splash));
        QCOMPARE(m_fakes.messageBoxes.requests.size(), 1);
        const MessageBoxRequest &box = m_fakes.messageBoxes.requests.first();
        // The message holds the directory with the trailing slash makeProgram adds, then the
        // system's error text.
        QCOMPARE(
            box.text,
            QStringLiteral("Quillbox cannot use the data directory %1/: No such file or directory").arg(dir));
        QCOMPARE(box.icon, MessageIcon::Stop);
    }

    void freshDirectoryCreatesSettingsAndOpensEmpty()
    {
        QTemporaryDir dir;
        StartForm splash(*m_skin);
        // start shows the splash, and a successful load must hide it again.
        splash.start();
        auto program = makeProgram(dir.path());
        QVERIFY(program->load(splash));
        // An empty directory gets a new settings file, no rows and no message box.
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("quillbox.ini"))));
        QCOMPARE(program->form().controls().List1->count(), 0);
        QVERIFY(program->form().isVisible());
        QVERIFY(!splash.isVisible());
        QVERIFY(m_fakes.messageBoxes.requests.isEmpty());
    }

    void startSoundFollowsTheSettingsFile_data()
    {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<bool>("played");
        // Only a plain "yes" plays the start sound; "No" and a missing key both leave sound off.
        QTest::newRow("sounds on") << QByteArray("sound_on=yes") << true;
        QTest::newRow("sounds off") << QByteArray("sound_on=No") << false;
        QTest::newRow("not said: off") << QByteArray() << false;
    }

    void startSoundFollowsTheSettingsFile()
    {
        QFETCH(QByteArray, options);
        QFETCH(bool, played);
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("quil0001.nte")), noteFile("Alpha", "first"));
        // A sound file is given for StartQuillbox under its key, so the fake player's log shows
        // whether it was asked to play.
        writeFile(dir.filePath(QStringLiteral("quillbox.ini")),
                  "[Options]\r\n" + options + "\r\n[Sound Events]\r\n" +
                      soundFileKey(SoundEvent::StartQuillbox).toLatin1() +
                      "=/sounds/start.wav\r\n[Notes]\r\nnote_filename=quil0001\r\n");
        m_fakes.soundPlayer.played.clear();
        StartForm splash(*m_skin);
        auto program = makeProgram(dir.path());
        QVERIFY(program->load(splash));
        QCOMPARE(m_fakes.soundPlayer.played.contains(QStringLiteral("/sounds/start.wav")), played);
        // The one reading of the file serves the notes and the options too.
        QCOMPARE(program->form().controls().List1->count(), 1);
        QCOMPARE(program->settings().sound_on, played);
    }

    void listsNotesInStoredOrderWithNoRowSelected()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("quil0001.nte")), noteFile("Alpha", "first"));
        writeFile(dir.filePath(QStringLiteral("quil0002.nte")), noteFile("", "no subject"));
        writeFile(dir.filePath(QStringLiteral("quil0003.nte")), noteFile("Gamma", "third"));
        // sort_mode 0 keeps the listed order quil0003, quil0001, quil0002; quil0009 has no file
        // and gives no row.
        writeFile(dir.filePath(QStringLiteral("quillbox.ini")),
                  "[Notes]\r\nsort_mode= 0 \r\nnote_filename=quil0003\r\nnote_filename=quil0001\r\n"
                  "note_filename=quil0002\r\nnote_filename=quil0009\r\n");
        StartForm splash(*m_skin);
        auto program = makeProgram(dir.path());
        QVERIFY(program->load(splash));
        const QListWidget *list = program->form().controls().List1;
        QStringList rows;
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        // A note with an empty subject gets a placeholder row.
        QCOMPARE(rows, (QStringList{"Gamma", "Alpha", "-- no subject --"}));
        QCOMPARE(list->currentRow(), -1);
        // The store's index is not the list row: row 2 shows quil0002, yet index 2 reads the text
        // of quil0001.
        QCOMPARE(program->store().ReadNoteText(2), QStringLiteral("first"));

        // Taking the keyboard focus chooses no note by itself.
        QVERIFY(QTest::qWaitForWindowActive(&program->form()));
        // TabFocusReason is focus arriving by keyboard; the current row must stay -1.
        program->form().controls().List1->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(list->hasFocus());
        QCOMPARE(list->currentRow(), -1);
    }

    void secondCopyOnTheSameDirectoryIsRefused()
    {
        QTemporaryDir dir;
        // A real process takes the lock first; the in-process Program then tries the same
        // directory.
        FirstCopy first(dir.path());
        QVERIFY(first.waitUntilRunning());
        StartForm splash(*m_skin);
        auto program = makeProgram(dir.path());
        QVERIFY(!program->load(splash));
        QCOMPARE(m_fakes.messageBoxes.requests.size(), 1);
        const MessageBoxRequest &box = m_fakes.messageBoxes.requests.first();
        QCOMPARE(box.title, QStringLiteral("Quillbox"));
        QCOMPARE(box.text,
                 QStringLiteral("Quillbox program is already running.\n\nIf you want to run another copy "
                                "of Quillbox, you can start it on a separate directory with quillbox "
                                "--dir DIRECTORY."));
        QCOMPARE(box.icon, MessageIcon::Stop);
        QCOMPARE(box.buttons, MessageButtons::Ok);
        QVERIFY(!program->form().isVisible());
        QVERIFY2(first.isRunning(), "the first copy is not disturbed");

        // The same splash serves a load on another directory, which succeeds while the first copy
        // still runs.
        QTemporaryDir otherDir;
        auto other = makeProgram(otherDir.path());
        QVERIFY2(other->load(splash), "another directory runs beside the first copy");
    }

    void lockOfACrashedCopyIsTakenOver()
    {
        QTemporaryDir dir;
        FirstCopy first(dir.path());
        QVERIFY(first.waitUntilRunning());
        // The killed copy leaves its lock behind; load takes it over with no message box.
        first.killHard();
        StartForm splash(*m_skin);
        auto program = makeProgram(dir.path());
        QVERIFY(program->load(splash));
        QVERIFY(m_fakes.messageBoxes.requests.isEmpty());
    }

    void unreadableSettingsStopTheStartAndStayUntouched()
    {
        QTemporaryDir dir;
        // A directory named quillbox.ini cannot be read as the settings file, so the load stops
        // with a Stop box.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("quillbox.ini")));
        writeFile(dir.filePath(QStringLiteral("quillbox.ini/keep")), "x");
        StartForm splash(*m_skin);
        auto program = makeProgram(dir.path());
        QVERIFY(!program->load(splash));
        QCOMPARE(m_fakes.messageBoxes.requests.size(), 1);
        QCOMPARE(m_fakes.messageBoxes.requests.first().icon, MessageIcon::Stop);
        // The file inside shows the load neither removed nor replaced what stands at the settings
        // path.
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("quillbox.ini/keep"))));
    }

    void splashDotsStartAgainAfterFortyOne()
    {
        StartForm splash(*m_skin);
        splash.start();
        // Label 2 holds the dots and starts at ". ".
        QLabel *dots = splash.label(2);
        QCOMPARE(dots->text(), QStringLiteral(". "));
        // The interval reads 20 ms once ticking has begun.
        QTRY_VERIFY(splash.timer().interval() == 20);
        QVERIFY2(splash.image(2)->isVisible(), "the first tick shows the title bar");
        QCOMPARE(splash.image(2)->x(), splash.image(1)->x() + 128);
        // Every tick is seen: events are handled one batch at a time and the length read after each.
        int longest = 0;
        QElapsedTimer clock;
        clock.start();
        // The loop ends when the text gets shorter, which is the restart, or after ten seconds;
        // each wait lasts at most 5 ms.
        while (dots->text().size() >= longest && clock.elapsed() < 10000) {
            longest = int(dots->text().size());
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        // 82 characters is 41 repeats of the two-character ". ", the longest the text grows before
        // it starts again.
        QCOMPARE(longest, 82);
        QCOMPARE(dots->text(), QStringLiteral(". "));
    }
};

QTEST_MAIN(TestProgramLoad)
#include "tst_programload.moc"
