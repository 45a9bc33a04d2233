// The find in every note on a real X server, by the keyboard alone: Ctrl+F opens the find box, a
// word typed without its accent finds the note that holds it in its text, Enter leaves that note
// selected, and Delete then removes that very note's file.
#include "x11session.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray noteFile(const QByteArray &subject, const QByteArray &content)
{
    return "q01001\r\n20261214080000\r\n20261214080000\r\n" + subject + "\r\n!" + content + "\r\n";
}

} // namespace

class TestX11Find : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsANoteByAWordOfItsText()
    {
        X11Session x;
        if (const QString problem = x.start(); !problem.isEmpty())
            QSKIP(qPrintable(problem));
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(QStringLiteral("quillbox.ini")),
                          "[Options]\r\nani_on=no\r\n[Notes]\r\nsort_mode= 0 \r\nnote_filename=quil0001\r\n"
                          "note_filename=quil0002\r\n"));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("quil0001.nte")), noteFile("Ideas", "nothing here")));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("quil0002.nte")),
                          noteFile("Shopping", "milk and Caf\xc3\xa9 au lait")));

        QProcess *program = x.startProgram({QStringLiteral("--dir"), dir.path()});
        const QString mainWindow = x.waitForMainWindow();
        QVERIFY(!mainWindow.isEmpty());
        x.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), mainWindow});
        x.keys({QStringLiteral("ctrl+f")});
        QStringList finds;
        QTRY_VERIFY_WITH_TIMEOUT(
            (finds = x.visibleWindows(QStringLiteral("^Quillbox Find$")), !finds.isEmpty()), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(x.focusedWindow(), finds.constFirst(), 10000);
        x.xdotool({QStringLiteral("type"), QStringLiteral("CAFE")});
        x.keys({QStringLiteral("Return")});
        QTRY_VERIFY_WITH_TIMEOUT(x.visibleWindows(QStringLiteral("^Quillbox Find$")).isEmpty(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(x.focusedWindow(), mainWindow, 10000);

        // The note found is the selected one: Delete and Enter remove its file, and only its.
        x.keys({QStringLiteral("Delete")});
        x.keys({QStringLiteral("Return")});
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(dir.filePath(QStringLiteral("quil0002.nte"))), 10000);
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("quil0001.nte"))));

        x.keys({QStringLiteral("alt+x")});
        QVERIFY(program->waitForFinished(20000));
        QCOMPARE(program->exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestX11Find)
#include "tst_x11find.moc"
