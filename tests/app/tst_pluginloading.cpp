// Printing and sound come from plugin libraries loaded on first use: the real ones load from the
// build, and a plugin that is missing, broken or of the wrong kind gives the printing's failure
// message (sound stays silent), never a crash.
#include "services/loadedprinting.h"
#include "services/loadedsoundplayer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestPluginLoading : public QObject
{
    Q_OBJECT

    // A directory whose printing plugin is the given file, or holds none for an empty name.
    static void placePrintingPlugin(const QTemporaryDir &directory, const QString &what)
    {
        const QString target = directory.filePath(QStringLiteral("quillbox-printing.so"));
        if (what == QLatin1String("garbage")) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, '\x7f'));
        } else if (what == QLatin1String("sound plugin")) {
            const QString sound =
                QDir(pluginDirectories().constLast()).filePath(QStringLiteral("quillbox-sound.so"));
            QVERIFY2(QFile::copy(sound, target), qPrintable(sound));
        }
    }

private Q_SLOTS:
    void theBuiltPluginsLoad()
    {
        // Whether this machine has a printer or not, the answer comes from CUPS through the plugin.
        LoadedPrinting printing;
        QString error;
        const std::unique_ptr<PrinterPage> page = printing.openDefaultPrinter(&error);
        if (page)
            QVERIFY(printing.hasDefaultPrinter());
        else
            QVERIFY2(!error.contains(QStringLiteral("could not be loaded")), qPrintable(error));

        LoadedSoundPlayer sound;
        sound.play(QStringLiteral("/nonexistent/quillbox-test.wav"));
        sound.stop();
    }

    void aFaultyPrintingPluginIsReported_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QString() << QStringLiteral("quillbox-printing.so was not found");
        QTest::newRow("not a library") << QStringLiteral("garbage") << QStringLiteral("quillbox-printing.so");
        QTest::newRow("another plugin")
            << QStringLiteral("sound plugin") << QStringLiteral("quillbox_create_printing");
    }
    void aFaultyPrintingPluginIsReported()
    {
        QFETCH(QString, plugin);
        QFETCH(QString, reason);
        const QTemporaryDir directory;
        placePrintingPlugin(directory, plugin);
        LoadedPrinting printing({directory.path()});
        QVERIFY(!printing.hasDefaultPrinter());
        QVERIFY(printing.defaultPrinterName().isEmpty());
        QString error;
        QVERIFY(!printing.openDefaultPrinter(&error));
        QVERIFY2(error.startsWith(QStringLiteral("Printing support could not be loaded: ")),
                 qPrintable(error));
        QVERIFY2(error.contains(reason), qPrintable(error));
    }

    void withoutTheSoundPluginNothingIsHeard()
    {
        const QTemporaryDir directory;
        LoadedSoundPlayer sound({directory.path()});
        sound.stop();
        sound.play(QStringLiteral("/usr/share/sounds/freedesktop/stereo/bell.oga"));
        sound.play(QString());
        sound.stop();
    }
};

QTEST_GUILESS_MAIN(TestPluginLoading)
#include "tst_pluginloading.moc"
