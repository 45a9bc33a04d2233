// The real program on a real X server, killed with SIGKILL while its editor is open: what was typed
// is offered at the next start, Return takes the offer and F9 saves it, for a new note and for an edit
// of an existing one. The draft is never in the data directory and is gone once OK or Cancel closes
// the editor.
#include "core/drafts/notedraft.h"
#include "x11session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>

class TestX11Drafts : public QObject
{
    Q_OBJECT

private:
    X11Session m_x;
    QString m_mainWindow;

    void keys(const QStringList &names)
    {
        m_x.xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} +
                    names);
    }
    void type(const QString &text)
    {
        m_x.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
    }
    qint64 areaOf(const QString &window) const
    {
        qint64 width = 0;
        qint64 height = 0;
        for (const QString &line :
             m_x.xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window})) {
            if (line.startsWith(QLatin1String("WIDTH=")))
                width = line.mid(6).toLongLong();
            else if (line.startsWith(QLatin1String("HEIGHT=")))
                height = line.mid(7).toLongLong();
        }
        return width * height;
    }

    // Starts the program and waits for its main window, and for a message box over it when one is
    // expected (both are called "Quillbox"; the box is the smaller). Returns the box, or nothing.
    QProcess *start(const QString &dir, QString *box = nullptr)
    {
        QProcess *program = m_x.startProgram({QStringLiteral("--dir"), dir});
        const qsizetype wanted = box ? 2 : 1;
        QStringList windows;
        for (QDeadlineTimer deadline(20000); !deadline.hasExpired(); QTest::qWait(100)) {
            windows = m_x.visibleWindows(QStringLiteral("^Quillbox$"));
            if (windows.size() >= wanted)
                break;
        }
        if (windows.size() < wanted)
            return nullptr;
        std::sort(windows.begin(), windows.end(),
                  [this](const QString &a, const QString &b) { return areaOf(a) > areaOf(b); });
        m_mainWindow = windows.constFirst();
        if (box)
            *box = windows.constLast();
        m_x.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), box ? *box : m_mainWindow});
        return program;
    }

    // Return takes the offer; the editor holds the text once the draft is written again from it.
    void takeTheOffer(const DraftFile &draft)
    {
        const QDateTime written = QFileInfo(draft.path()).lastModified();
        keys({QStringLiteral("Return")});
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(draft.path()).lastModified() != written, 10000);
        m_x.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), m_mainWindow});
    }

    static QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void typedTextSurvivesAKill()
    {
        if (const QString problem = m_x.start(); !problem.isEmpty())
            QSKIP(qPrintable(problem));
        QTemporaryDir dir;
        QTemporaryDir state;
        // The programs started from here keep their state there.
        qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
        QVERIFY(X11Session::writeMotionlessSettings(dir.filePath(QStringLiteral("quillbox.ini"))));
        const DraftFile draft(state.filePath(QStringLiteral("quillbox/")), dir.path() + QLatin1Char('/'));
        const QString note = dir.filePath(QStringLiteral("quil0001.nte"));
        const auto typedSoFar = [&draft] { return draft.read().value_or(NoteDraft{}).text; };

        // A new note, typed and killed before OK.
        QProcess *program = start(dir.path());
        QVERIFY(program);
        keys({QStringLiteral("alt+a")});
        type(QStringLiteral("Bank log"));
        keys({QStringLiteral("Return")});
        type(QStringLiteral("pin 1234"));
        QTRY_COMPARE_WITH_TIMEOUT(typedSoFar(), QStringLiteral("pin 1234"), 10000);
        ::kill(pid_t(program->processId()), SIGKILL);
        QVERIFY(program->waitForFinished());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("quillbox.ini")});

        QString box;
        program = start(dir.path(), &box);
        QVERIFY(program);
        takeTheOffer(draft);
        keys({QStringLiteral("F9")});
        QTRY_VERIFY_WITH_TIMEOUT(bytesOf(note).endsWith("\r\nBank log\r\n!pin 1234\r\n"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(draft.path()), 10000);

        // An edit of that note, selected after its save; the caret stands at the end of a log.
        QTRY_COMPARE_WITH_TIMEOUT(m_x.focusedWindow(), m_mainWindow, 10000);
        keys({QStringLiteral("alt+e")});
        type(QStringLiteral(" 5678"));
        QTRY_COMPARE_WITH_TIMEOUT(typedSoFar(), QStringLiteral("pin 1234 5678"), 10000);
        ::kill(pid_t(program->processId()), SIGKILL);
        QVERIFY(program->waitForFinished());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("quil0001.nte"), QStringLiteral("quillbox.ini")}));

        program = start(dir.path(), &box);
        QVERIFY(program);
        takeTheOffer(draft);
        keys({QStringLiteral("F9")});
        QTRY_VERIFY_WITH_TIMEOUT(bytesOf(note).endsWith("\r\nBank log\r\n!pin 1234 5678\r\n"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(draft.path()), 10000);

        // Cancel, and yes to letting the changes go: no draft either.
        keys({QStringLiteral("alt+e")});
        type(QStringLiteral(" 90"));
        QTRY_COMPARE_WITH_TIMEOUT(typedSoFar(), QStringLiteral("pin 1234 5678 90"), 10000);
        keys({QStringLiteral("Escape")});
        QStringList boxes;
        QTRY_VERIFY_WITH_TIMEOUT(
            (boxes = m_x.visibleWindows(QStringLiteral("^Quillbox$")), boxes.size() == 2), 10000);
        boxes.removeAll(m_mainWindow);
        m_x.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), boxes.constFirst()});
        keys({QStringLiteral("y")});
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(draft.path()), 10000);
        QVERIFY(bytesOf(note).endsWith("!pin 1234 5678\r\n"));

        m_x.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), m_mainWindow});
        keys({QStringLiteral("alt+x")});
        QVERIFY(program->waitForFinished(20000));
        QCOMPARE(program->exitCode(), 0);
        qunsetenv("XDG_STATE_HOME");
    }
};

QTEST_GUILESS_MAIN(TestX11Drafts)
#include "tst_x11drafts.moc"
