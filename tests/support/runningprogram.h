#pragma once

#include "app/program.h"
#include "fakeservices.h"
#include "ui/forms/form1.h"
#include "ui/forms/startform.h"
#include "ui/skin/skin.h"
#include "ui/workflow/listordering.h"
#include "ui/workflow/notelistrows.h"

#include <QFile>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A running program with fake services, started through the real load on a data directory (its own
// temporary one unless given), its window shown, and animation off so that every transition and
// dialog completes at once. The parts a test may swap in: a tray that is unavailable, a real
// printer, a sound player that plays in place of the fake one, and the answers of the message boxes
// the load itself may ask.
struct RunningProgramParts
{
    bool trayAvailable = true;
    QList<MessageAnswer> boxAnswers = {};
    Printing *printing = nullptr;
    SoundPlayer *soundPlayer = nullptr;
};

class RunningProgram
{
public:
    explicit RunningProgram(const QString &dataDirectory = {}, RunningProgramParts parts = {})
        : m_directoryPath(dataDirectory.isEmpty() ? m_ownDirectory.path() + QLatin1Char('/') : dataDirectory)
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        m_skin = std::make_unique<Skin>(1.0);
        m_splash = std::make_unique<StartForm>(*m_skin);
        fakes.trayIcon.available = parts.trayAvailable;
        fakes.messageBoxes.answers = parts.boxAnswers;
        const Services f = parts.soundPlayer ? fakes.services(*parts.soundPlayer) : fakes.services();
        const Services services{f.messageBoxes,
                                f.soundPlayer,
                                f.commandLauncher,
                                f.trayIcon,
                                parts.printing ? *parts.printing : f.printing,
                                f.clock,
                                f.random,
                                f.spelling};
        program = std::make_unique<Program>(m_directoryPath, services, *m_skin);
        loaded = program->load(*m_splash);
        // A start minimized or into the tray leaves the window unexposed.
        const Form1 &window = program->form();
        if (loaded && window.isVisible() && !window.isMinimized())
            loaded = QTest::qWaitForWindowExposed(&program->form());
        program->settings().ani_on = false;
        program->form().frameOptions().animation = false;
    }

    Form1 &form() { return program->form(); }
    const Form1Controls &c() { return program->form().controls(); }
    const QString &directory() const { return m_directoryPath; }
    const Skin &skin() const { return *m_skin; }
    bool isEnding() const { return program->ending().isEnding(); }

    static QString contentOf(const QString &subject) { return subject + QStringLiteral(" content"); }

    // Adds notes through the store, each saved as the newest, and shows them in the list: the last
    // subject given is listed first. A note's content is contentOf(its subject).
    void addNotes(const QStringList &subjects)
    {
        for (const QString &subject : subjects)
            program->store().SaveNewNote(subject, contentOf(subject));
        program->noteListRows().fill();
    }

    QByteArray noteFileBytes(int n)
    {
        QFile file(program->store().noteFilePath(n));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A click, and then the command it started, which runs once the mouse event has returned.
    static void click(QWidget *control, QPoint at = QPoint(2, 2))
    {
        QTest::mouseClick(control, Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }

    // Selects row n - 1 as a click on it does; the program shows the note.
    void select(int n)
    {
        QListWidget *list = c().List1;
        QListWidgetItem *row = list->item(n - 1);
        QVERIFY(row);
        list->scrollToItem(row);
        click(list->viewport(), list->visualItemRect(row).center());
    }

private:
    QTemporaryDir m_ownDirectory;
    QString m_directoryPath;
    // Before the program: it refers to the skin until it is gone.
    std::unique_ptr<Skin> m_skin;
    std::unique_ptr<StartForm> m_splash;

public:
    FakeServices fakes;
    std::unique_ptr<Program> program;
    bool loaded = false;
};

inline QString dataDirOf(const QTemporaryDir &dir)
{
    return dir.path() + QLatin1Char('/');
}
