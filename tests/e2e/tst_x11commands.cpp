// The real program on a real X server runs every item of the note list's menu and every picture
// button of its window, one after another, and is still alive afterwards: it saves a new note and
// ends cleanly. Where test.sh runs this against the Release program with glibc's heap checks, a
// command that frees what is still on the call stack aborts the program here.
#include "skintestsupport.h"
#include "x11session.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestX11Commands : public QObject
{
    Q_OBJECT

    X11Session m_x;
    QProcess *m_program = nullptr;
    QString m_mainWindow;
    QPoint m_windowOrigin;
    std::unique_ptr<Skin> m_skin;
    // The same window laid out here: where each control of the real one lies.
    std::unique_ptr<Form1> m_layout;

    void keys(const QStringList &names)
    {
        m_x.xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} +
                    names);
    }
    void type(const QString &text)
    {
        m_x.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
    }
    QStringList programWindows() const
    {
        return m_x.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                            QStringLiteral("--pid"), QString::number(m_program->processId())});
    }
    bool alive() const { return m_program->state() == QProcess::Running; }

    // Waits until the program shows no window but its main one, and has the keyboard there.
    bool settled()
    {
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            if (!alive())
                return false;
            if (programWindows() == QStringList{m_mainWindow} && m_x.focusedWindow() == m_mainWindow)
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    // A window of the program beyond the main one, once it shows within the time given; empty when
    // none comes.
    QString awaitOtherWindow(int milliseconds)
    {
        for (QDeadlineTimer deadline(milliseconds); !deadline.hasExpired() && alive(); QTest::qWait(50)) {
            for (const QString &window : programWindows()) {
                if (window != m_mainWindow)
                    return window;
            }
        }
        return {};
    }

    void click(const char *control)
    {
        const auto *widget = m_layout->findChild<QWidget *>(QLatin1String(control));
        QVERIFY2(widget, control);
        const QPoint at = m_windowOrigin + widget->mapTo(m_layout.get(), widget->rect().center());
        m_x.xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
        m_x.xdotool({QStringLiteral("click"), QStringLiteral("1")});
    }

    // Closes the windows a command opened (a dialog, a message box) with the keyboard. A command
    // that may open one gets the time given to do so.
    void closeOtherWindows(int milliseconds)
    {
        for (QString window = awaitOtherWindow(milliseconds); !window.isEmpty();
             window = awaitOtherWindow(500)) {
            m_x.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
            keys({QStringLiteral("Escape")});
            QTRY_VERIFY_WITH_TIMEOUT(!programWindows().contains(window) || !alive(), 10000);
        }
    }

    void addNote(const QString &subject)
    {
        keys({QStringLiteral("alt+a")});
        type(subject);
        keys({QStringLiteral("Return")});
        type(subject + QStringLiteral(" content"));
        keys({QStringLiteral("F9")});
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_skin = makeQuietSkin();
        m_layout = std::make_unique<Form1>(*m_skin);
        m_layout->layoutMainWindow({});
    }

    void everyListMenuItemAndPictureButtonLeavesTheProgramWorking()
    {
        if (const QString problem = m_x.start(); !problem.isEmpty())
            QSKIP(qPrintable(problem));
        QTemporaryDir dir;
        QFile settings(dir.filePath(QStringLiteral("quillbox.ini")));
        QVERIFY(X11Session::writeMotionlessSettings(settings.fileName()));

        m_program = m_x.startProgram({QStringLiteral("--dir"), dir.path()});
        m_mainWindow = m_x.waitForMainWindow();
        QVERIFY(!m_mainWindow.isEmpty());
        m_x.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), m_mainWindow});
        const QStringList geometry =
            m_x.xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), m_mainWindow});
        const auto value = [&geometry](const QString &name) {
            for (const QString &line : geometry) {
                if (line.startsWith(name + QLatin1Char('=')))
                    return line.mid(name.size() + 1).toInt();
            }
            return 0;
        };
        m_windowOrigin = QPoint(value(QStringLiteral("X")), value(QStringLiteral("Y")));

        addNote(QStringLiteral("Beta"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath(QStringLiteral("quil0001.nte"))), 10000);
        addNote(QStringLiteral("Alpha"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath(QStringLiteral("quil0002.nte"))), 10000);
        QVERIFY(settled());

        // The list's menu opens where the pointer is; each item is chosen by its letter. Escape
        // leaves the editor and closes the dialogs.
        keys({QStringLiteral("alt+i"), QStringLiteral("Home")});
        // Each item with the time it may take to open a window of its own.
        const QList<QPair<QStringList, int>> menuItems = {
            {{QStringLiteral("e"), QStringLiteral("Escape")}, 0},
            {{QStringLiteral("s"), QStringLiteral("u")}, 0},
            {{QStringLiteral("s"), QStringLiteral("b")}, 0},
            {{QStringLiteral("s"), QStringLiteral("c")}, 0},
            {{QStringLiteral("s"), QStringLiteral("a")}, 0},
            {{QStringLiteral("s"), QStringLiteral("l")}, 0},
            {{QStringLiteral("s"), QStringLiteral("t")}, 0},
            {{QStringLiteral("m"), QStringLiteral("d")}, 0},
            {{QStringLiteral("m"), QStringLiteral("u")}, 0},
            {{QStringLiteral("m"), QStringLiteral("l")}, 0},
            {{QStringLiteral("m"), QStringLiteral("f")}, 0},
            {{QStringLiteral("h")}, 10000},
            {{QStringLiteral("r")}, 2000},
        };
        for (const auto &[item, opens] : menuItems) {
            keys({QStringLiteral("F2")});
            QVERIFY2(!awaitOtherWindow(10000).isEmpty(), qPrintable(item.join(u' ')));
            keys(item);
            closeOtherWindows(opens);
            QVERIFY2(settled(), qPrintable(QStringLiteral("menu item ") + item.join(u' ')));
        }

        // Each button, the button or key that takes its panel away again (a side panel's OK and
        // Cancel stand where the panel put them, so Escape closes those), and the time it may take
        // to open a window.
        struct ButtonRun
        {
            const char *button;
            const char *dismiss;
            const char *dismissKey;
            int opens;
        };
        const ButtonRun buttons[] = {
            {"bt_date", nullptr, nullptr, 0},     {"bt_op", nullptr, "Escape", 0},
            {"bt_help", nullptr, "Escape", 0},    {"bt_about", nullptr, "Escape", 0},
            {"bt_add", "bt_cancel", nullptr, 0},  {"bt_edit", "bt_cancel", nullptr, 0},
            {"bt_del", "bt_cancel", nullptr, 0},  {"bt_lock", nullptr, nullptr, 10000},
            {"bt_print", nullptr, nullptr, 2000}, {"bt_content", nullptr, nullptr, 2000},
            {"bt_show", "bt_show", nullptr, 0},
        };
        for (const ButtonRun &run : buttons) {
            click(run.button);
            closeOtherWindows(run.opens);
            if (run.dismiss || run.dismissKey) {
                QVERIFY2(alive(), run.button);
                if (run.dismiss)
                    click(run.dismiss);
                else
                    keys({QString::fromLatin1(run.dismissKey)});
                closeOtherWindows(0);
            }
            QVERIFY2(settled(), run.button);
        }

        addNote(QStringLiteral("Gamma"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath(QStringLiteral("quil0003.nte"))), 10000);
        QVERIFY(settled());
        click("bt_end");
        QVERIFY(m_program->waitForFinished(20000));
        QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_program->exitCode(), 0);
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QByteArray ini = settings.readAll();
        for (const char *note : {"quil0001", "quil0002", "quil0003"})
            QVERIFY2(ini.contains(QByteArray("note_filename=") + note + "\r\n"), ini.constData());
    }
};

QTEST_MAIN(TestX11Commands)
#include "tst_x11commands.moc"
