// The real program started where no window can open: it says why on stderr and ends with exit code 1,
// never with Qt's abort and a core dump.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestStartupExits final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row sets the platform and display environment and the arguments, plus the start of the
    // line expected on stderr.
    void withoutADisplayTheProgramSaysWhy_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("said");
        QTest::newRow("no display at all")
            << QString() << QString() << QStringList()
            << QByteArray("no display to open a window on: neither DISPLAY (X11) nor WAYLAND_DISPLAY");
        QTest::newRow("X11 chosen on the command line")
            << QString() << QString() << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb")}
            << QByteArray(
                   "no display to open a window on: the X11 platform is chosen and DISPLAY is not set");
        // A display is named, but no server answers there: Qt's own start fails.
        QTest::newRow("no X server on the display")
            << QStringLiteral("xcb") << QStringLiteral(":4711") << QStringList()
            << QByteArray("no window can open: the window system did not start (DISPLAY is \":4711\"");
    }

    void withoutADisplayTheProgramSaysWhy()
    {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, said);
        QTemporaryDir dir;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The test's own display settings are removed, so only the row's choices reach the
        // program.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QLatin1String(name));
        if (!platform.isEmpty())
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        if (!display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), display);
        QProcess program;
        program.setProcessEnvironment(env);
        // The program's path comes from the QUILLBOX_PROGRAM environment variable; each run gets
        // its own empty data directory.
        program.start(qEnvironmentVariable("QUILLBOX_PROGRAM"),
                      arguments + QStringList{QStringLiteral("--dir"), dir.path()});
        // Waits up to a minute for the program to end.
        QVERIFY(program.waitForFinished(60000));
        const QByteArray errors = program.readAllStandardError();
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        // A normal exit with code 1; a crash or abort would fail the exit status check above.
        QCOMPARE(program.exitCode(), 1);
        QVERIFY2(errors.contains("quillbox: " + said), errors.constData());
        // Nothing was started in the data directory.
        QVERIFY(QDir(dir.path()).isEmpty());
    }
};

// The test process itself needs no display.
QTEST_GUILESS_MAIN(TestStartupExits)
#include "tst_startupexits.moc"
