#pragma once

#include "seams/clock.h"
#include "seams/commandlauncher.h"
#include "seams/messageboxes.h"
#include "seams/printing.h"
#include "seams/randomsource.h"
#include "seams/soundplayer.h"
#include "seams/trayicon.h"
#include "services/services.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <functional>

// A clock that stands still until a test moves it.
class FakeClock final : public Clock
{
public:
    QDateTime now() const override { return m_now; }
    void set(const QDateTime &now) { m_now = now; }
    void advanceSeconds(qint64 seconds) { m_now = m_now.addSecs(seconds); }

private:
    QDateTime m_now{QDate(2024, 3, 15), QTime(9, 30, 5)};
};

// Answers from a script of numbers, then repeats the last; seed() is recorded.
class FakeRandom final : public RandomSource
{
public:
    void seed(quint64 value) override { seeds.append(value); }
    double next() override
    {
        if (m_script.isEmpty())
            return 0.5;
        const double value = m_script.size() > 1 ? m_script.takeFirst() : m_script.first();
        return value;
    }
    void script(const QList<double> &values) { m_script = values; }

    QList<quint64> seeds;

private:
    QList<double> m_script;
};

class FakeSoundPlayer final : public SoundPlayer
{
public:
    void play(const QString &filePath) override { played.append(filePath); }
    void stop() override { ++stops; }

    QStringList played;
    int stops = 0;
};

class FakeCommandLauncher final : public CommandLauncher
{
public:
    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        started.append({program, arguments});
        return succeed;
    }
    bool openPath(const QString &path) override
    {
        opened.append(path);
        return succeed;
    }

    QList<QPair<QString, QStringList>> started;
    QStringList opened;
    bool succeed = true;
};

// Records every request; answers with the scripted answers in order, then with the default button.
class FakeMessageBoxes final : public MessageBoxes
{
public:
    MessageAnswer ask(const MessageBoxRequest &request) override
    {
        requests.append(request);
        if (onAsk)
            onAsk(request);
        return answers.isEmpty() ? request.defaultButton : answers.takeFirst();
    }

    QList<MessageBoxRequest> requests;
    QList<MessageAnswer> answers;
    std::function<void(const MessageBoxRequest &)> onAsk;
};

class FakeTrayIcon final : public TrayIcon
{
    Q_OBJECT
public:
    bool isAvailable() const override { return available; }
    void show(const QString &toolTip) override
    {
        shown = true;
        lastToolTip = toolTip;
    }
    void hide() override { shown = false; }
    bool isShown() const override { return shown; }
    void click(int code) { Q_EMIT activated(code); }

    bool available = true;
    bool shown = false;
    QString lastToolTip;
};

class FakePrinting final : public Printing
{
public:
    bool hasDefaultPrinter() const override { return hasPrinter; }
    QString defaultPrinterName() const override
    {
        return hasPrinter ? QStringLiteral("Fake printer") : QString();
    }

    bool hasPrinter = true;
};

// Owns one fake of every seam and hands them out as Services.
class FakeServices
{
public:
    FakeMessageBoxes messageBoxes;
    FakeSoundPlayer soundPlayer;
    FakeCommandLauncher commandLauncher;
    FakeTrayIcon trayIcon;
    FakePrinting printing;
    FakeClock clock;
    FakeRandom random;

    Services services() { return services(soundPlayer); }
    // The fakes with a real sound player in place of the fake one.
    Services services(SoundPlayer &player)
    {
        return Services{messageBoxes, player, commandLauncher, trayIcon, printing, clock, random};
    }
};
