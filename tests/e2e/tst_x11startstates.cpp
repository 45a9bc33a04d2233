// The state the real program's window starts in under a real window manager: "Minimized when
// Started" gives an iconic window in the normal and in the full-screen layout alike, and the window
// still comes back whole from there.
#include "x11session.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestX11StartStates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void minimizedStartInEitherLayout_data()
    {
        QTest::addColumn<QByteArray>("layout");
        QTest::newRow("normal layout") << "full_screen=no\r\n"_ba;
        QTest::newRow("full-screen layout") << "full_screen=yes\r\n"_ba;
    }

    void minimizedStartInEitherLayout()
    {
        QFETCH(QByteArray, layout);
        X11Session x;
        if (QString problem = x.start(); !problem.isEmpty() || !(problem = x.startWindowManager()).isEmpty())
            QSKIP(qPrintable(problem));
        QTemporaryDir dir;
        QFile settings(dir.filePath(u"quillbox.ini"_s));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[Options]\r\nani_on=no\r\nmin_start=yes\r\n" + layout);
        settings.close();
        x.startProgram({u"--dir"_s, dir.path()});

        // The window is managed, and iconic from the start: never shown on the screen.
        QStringList windows;
        QTRY_VERIFY_WITH_TIMEOUT(
            (windows = x.xdotool({u"search"_s, u"--name"_s, u"^Quillbox$"_s}),
             windows.size() == 1 && x.property(windows[0], "WM_STATE").contains("window state")),
            20000);
        const QString window = windows.constFirst();
        QVERIFY2(x.property(window, "WM_STATE").contains("Iconic"),
                 x.property(window, "WM_STATE").constData());
        QVERIFY(x.visibleWindows(u"^Quillbox$"_s).isEmpty());

        x.xdotool({u"windowactivate"_s, u"--sync"_s, window});
        QTRY_VERIFY_WITH_TIMEOUT(x.visibleWindows(u"^Quillbox$"_s).contains(window), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(x.focusedWindow(), window, 10000);
        QVERIFY(x.property(window, "WM_STATE").contains("Normal"));
    }
};

QTEST_GUILESS_MAIN(TestX11StartStates)
#include "tst_x11startstates.moc"
