// Two Quillbox programs on two notes folders that two private Syncthing instances keep in step, both on
// one private X server and driven with real key events: what one adds, edits or deletes shows on the
// other without a restart, a note edited on both before they meet keeps both texts, and after a storm
// of random actions on both sides both folders are the same, every saved text is in a note, and each
// program lists what its folder holds.
#include "privatesyncthing.h"
#include "x11session.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>

namespace {

constexpr int SyncTimeoutMs = 90000;
constexpr int ShownWithinMs = 2000;

// The files that make the notes, by name, with their bytes.
QMap<QString, QByteArray> notesIn(const QString &folder)
{
    QMap<QString, QByteArray> notes;
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.nte")}, QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        QFile file(folder + QLatin1Char('/') + name);
        if (file.open(QIODevice::ReadOnly))
            notes.insert(name, file.readAll());
    }
    return notes;
}

bool anyNoteHolds(const QMap<QString, QByteArray> &notes, const QByteArray &text)
{
    return std::any_of(notes.cbegin(), notes.cend(),
                       [&text](const QByteArray &bytes) { return bytes.contains(text); });
}

// The note names the settings file lists, as a program writes it when it ends.
QSet<QString> listedIn(const QString &folder)
{
    QFile file(folder + QStringLiteral("/quillbox.ini"));
    QSet<QString> listed;
    if (!file.open(QIODevice::ReadOnly))
        return listed;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("note_filename="))
            listed.insert(QString::fromUtf8(line.trimmed().sliced(14)) + QStringLiteral(".nte"));
    }
    return listed;
}

} // namespace

class TestX11Sync : public QObject
{
    Q_OBJECT

    // One side: a folder, its Syncthing, its program and its window.
    struct Side
    {
        PrivateSyncthing syncthing;
        QProcess *program = nullptr;
        QString window;
        int windowCount = 0; // the program's visible windows while nothing is open over the main one
        explicit Side(const QString &name) : syncthing(name) {}
    };

    X11Session m_x;
    std::unique_ptr<Side> m_a;
    std::unique_ptr<Side> m_b;

    // Keys and text go to the window that has the keyboard; focus() gives it to one first.
    void focus(const QString &window)
    {
        m_x.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    }

    void keys(const QStringList &names)
    {
        m_x.xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")} +
                    names);
    }

    void type(const QString &text)
    {
        m_x.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
    }

    QStringList windowsOf(const Side &side, const QString &name)
    {
        return m_x.xdotool({QStringLiteral("search"), QStringLiteral("--all"),
                            QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                            QString::number(side.program->processId()), QStringLiteral("--name"), name});
    }

    // No dialog or message box is open.
    bool settled(const Side &side) { return windowsOf(side, QStringLiteral(".")).size() == side.windowCount; }

    bool bothInSync()
    {
        return m_a->syncthing.inSync(m_b->syncthing) && m_b->syncthing.inSync(m_a->syncthing) &&
               notesIn(m_a->syncthing.folder()) == notesIn(m_b->syncthing.folder());
    }

    // Both folders hold the same files, and each program has had the time it is allowed to show what
    // arrived (an edit started before that would rightly end in a conflict copy).
    bool waitForSync()
    {
        if (!QTest::qWaitFor([this] { return bothInSync(); }, SyncTimeoutMs))
            return false;
        QTest::qWait(ShownWithinMs);
        return true;
    }

    // Selects the first note whose subject holds text, through the subject search (F3), which starts
    // from the first note. False when the list has none yet: the search's message box is closed again.
    bool select(const Side &side, const QString &text)
    {
        focus(side.window);
        keys({QStringLiteral("F3")});
        QStringList dialogs;
        if (!QTest::qWaitFor(
                [&] { return !(dialogs = windowsOf(side, QStringLiteral("^Quillbox - Lock$"))).isEmpty(); },
                10000))
            return false;
        focus(dialogs.constFirst());
        // The box offers the last text searched for.
        keys({QStringLiteral("ctrl+a")});
        type(text);
        keys({QStringLiteral("Return")});
        QStringList boxes;
        const bool answered = QTest::qWaitFor(
            [&] {
                boxes = windowsOf(side, QStringLiteral("^Quillbox: Search$"));
                return !boxes.isEmpty() || settled(side);
            },
            10000);
        if (!answered || boxes.isEmpty())
            return answered;
        focus(boxes.constFirst());
        keys({QStringLiteral("Return")});
        if (QTest::qWaitFor([&] { return windowsOf(side, QStringLiteral("^Quillbox: Search$")).isEmpty(); },
                            5000)) {
            focus(dialogs.constFirst());
            keys({QStringLiteral("Escape")});
        }
        return QTest::qWaitFor([&] { return settled(side); }, 5000) && false;
    }

    // Selects a note that may still be on its way from the other side.
    bool selectSoon(const Side &side, const QString &text)
    {
        return QTest::qWaitFor([&] { return select(side, text); }, 30000);
    }

    void add(const Side &side, const QString &subject, const QString &text)
    {
        focus(side.window);
        keys({QStringLiteral("alt+a")});
        type(subject);
        keys({QStringLiteral("Return")});
        type(text);
        keys({QStringLiteral("F9")});
    }

    void appendToSelected(const Side &side, const QString &text)
    {
        // The editor of a note with a subject opens in its text.
        focus(side.window);
        keys({QStringLiteral("alt+e"), QStringLiteral("ctrl+End")});
        type(text);
        keys({QStringLiteral("F9")});
    }

    void deleteSelected(const Side &side)
    {
        focus(side.window);
        keys({QStringLiteral("alt+d"), QStringLiteral("F9")});
    }

    static bool noteSoonHolds(const Side &side, const QByteArray &text)
    {
        return QTest::qWaitFor([&] { return anyNoteHolds(notesIn(side.syncthing.folder()), text); }, 20000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (const QString problem = m_x.start(); !problem.isEmpty())
            QSKIP(qPrintable(problem));
        m_a = std::make_unique<Side>(QStringLiteral("a"));
        m_b = std::make_unique<Side>(QStringLiteral("b"));
        for (Side *side : {m_a.get(), m_b.get()}) {
            if (const QString problem = side->syncthing.generate(); !problem.isEmpty())
                QSKIP(qPrintable(problem));
        }
        // Options stay on each machine, as the manual advises; the lock is no note either.
        const QByteArray ignored = "quillbox.ini\nquillbox.sync-conflict-*\nquillbox.lock\n*.lock\n";
        QVERIFY(m_a->syncthing.configure(m_b->syncthing, true, ignored));
        QVERIFY(m_b->syncthing.configure(m_a->syncthing, false, ignored));
        for (Side *side : {m_a.get(), m_b.get()}) {
            QVERIFY(side->syncthing.start());
            QVERIFY(X11Session::writeMotionlessSettings(side->syncthing.folder() +
                                                        QStringLiteral("/quillbox.ini")));
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_a->syncthing.answers() && m_b->syncthing.answers(), 60000);
        QVERIFY(waitForSync());
        for (Side *side : {m_a.get(), m_b.get()}) {
            side->program = m_x.startProgram({QStringLiteral("--dir"), side->syncthing.folder()});
            QStringList windows;
            QTRY_VERIFY_WITH_TIMEOUT(
                (windows = windowsOf(*side, QStringLiteral("^Quillbox$")), !windows.isEmpty()), 30000);
            side->window = windows.constFirst();
            side->windowCount = int(windowsOf(*side, QStringLiteral(".")).size());
            // Nothing asks anything at start: the folders are private, no note is new to the program.
            QCOMPARE(side->windowCount, 1);
        }
    }

    void cleanupTestCase()
    {
        m_a.reset();
        m_b.reset();
    }

    void addEditConflictDelete()
    {
        QElapsedTimer took;
        took.start();
        add(*m_a, QStringLiteral("Alpha"), QStringLiteral("alpha from a"));
        QVERIFY(noteSoonHolds(*m_a, "alpha from a"));
        QVERIFY(waitForSync());
        // Shown on the other side without a restart: its search finds it.
        QVERIFY2(selectSoon(*m_b, QStringLiteral("Alpha")), "Alpha");
        appendToSelected(*m_b, QStringLiteral(" and b"));
        QVERIFY(noteSoonHolds(*m_b, "alpha from a and b"));
        QVERIFY(waitForSync());

        // Both edit Alpha while apart: the side that dials stops meeting the other.
        m_a->syncthing.pause();
        auto meetAgain = qScopeGuard([this] { m_a->syncthing.resume(); });
        QVERIFY2(selectSoon(*m_a, QStringLiteral("Alpha")), "Alpha");
        appendToSelected(*m_a, QStringLiteral(" +A"));
        QVERIFY2(selectSoon(*m_b, QStringLiteral("Alpha")), "Alpha");
        appendToSelected(*m_b, QStringLiteral(" +B"));
        QVERIFY(noteSoonHolds(*m_a, "and b +A"));
        QVERIFY(noteSoonHolds(*m_b, "and b +B"));
        m_a->syncthing.resume();
        meetAgain.dismiss();
        QVERIFY(waitForSync());
        const QMap<QString, QByteArray> notes = notesIn(m_a->syncthing.folder());
        QVERIFY(anyNoteHolds(notes, "and b +A"));
        QVERIFY(anyNoteHolds(notes, "and b +B"));

        add(*m_b, QStringLiteral("Beta"), QStringLiteral("beta from b"));
        QVERIFY(noteSoonHolds(*m_b, "beta from b"));
        QVERIFY(waitForSync());
        QVERIFY2(selectSoon(*m_a, QStringLiteral("Beta")), "Beta");
        deleteSelected(*m_a);
        QTRY_VERIFY_WITH_TIMEOUT(!anyNoteHolds(notesIn(m_a->syncthing.folder()), "beta from b"), 20000);
        QVERIFY(waitForSync());
        QVERIFY(!anyNoteHolds(notesIn(m_b->syncthing.folder()), "beta from b"));
        qInfo("add, edit, concurrent edit and delete took %lld ms", took.elapsed());
    }

    // Random adds, edits and deletes on both sides, with pauses, some while the two are apart.
    void storm()
    {
        QElapsedTimer took;
        took.start();
        QRandomGenerator random(20261214);
        QList<QString> live;                    // subjects of storm notes no one deleted
        QMap<QString, QList<QByteArray>> texts; // what was saved in each of them
        for (int step = 0; step < 14; ++step) {
            Side &side = random.bounded(2) == 0 ? *m_a : *m_b;
            const char *sideName = &side == m_a.get() ? "a" : "b";
            const int action = live.size() < 2 ? 0 : int(random.bounded(5));
            if (action <= 1) {
                const QString subject = QStringLiteral("storm%1x").arg(step, 2, 10, QLatin1Char('0'));
                const QByteArray text = "text " + QByteArray::number(step);
                qInfo("step %d: %s adds %s", step, sideName, qPrintable(subject));
                add(side, subject, QString::fromLatin1(text));
                QVERIFY(noteSoonHolds(side, text));
                live.append(subject);
                texts[subject].append(text);
            } else if (action <= 3) {
                const QString subject = live.at(int(random.bounded(qsizetype(live.size()))));
                const QByteArray more = " e" + QByteArray::number(step);
                qInfo("step %d: %s edits %s", step, sideName, qPrintable(subject));
                QVERIFY2(selectSoon(side, subject), qPrintable(subject));
                appendToSelected(side, QString::fromLatin1(more));
                QVERIFY(noteSoonHolds(side, more));
                texts[subject].append(more);
            } else {
                // Once both sides are in step, so that the version deleted is one both have seen.
                QVERIFY(waitForSync());
                const QString subject = live.takeAt(int(random.bounded(qsizetype(live.size()))));
                qInfo("step %d: %s deletes %s", step, sideName, qPrintable(subject));
                QVERIFY2(selectSoon(side, subject), qPrintable(subject));
                deleteSelected(side);
                QVERIFY(QTest::qWaitFor([&] { return settled(side); }, 10000));
                texts.remove(subject);
            }
            if (random.bounded(4) == 0)
                QTest::qWait(int(random.bounded(1500)));
        }
        QVERIFY(waitForSync());
        const QMap<QString, QByteArray> notes = notesIn(m_a->syncthing.folder());
        for (auto note = notes.cbegin(); note != notes.cend(); ++note)
            qInfo("%s: %s", qPrintable(note.key()), note.value().simplified().constData());
        for (const QList<QByteArray> &saved : std::as_const(texts)) {
            for (const QByteArray &text : saved)
                QVERIFY2(anyNoteHolds(notes, text), text.constData());
        }
        qInfo("storm took %lld ms", took.elapsed());
    }

    // Each program lists what its folder holds: on ending, it writes its list to its settings file.
    void eachProgramListsItsFolder()
    {
        QVERIFY(waitForSync());
        // Time for each program to take in the last files.
        QTest::qWait(2500);
        for (Side *side : {m_a.get(), m_b.get()}) {
            focus(side->window);
            keys({QStringLiteral("alt+x")});
            QVERIFY(side->program->waitForFinished(30000));
            const QStringList names = notesIn(side->syncthing.folder()).keys();
            QCOMPARE(listedIn(side->syncthing.folder()), QSet<QString>(names.cbegin(), names.cend()));
        }
    }
};

QTEST_GUILESS_MAIN(TestX11Sync)
#include "tst_x11sync.moc"
