#pragma once

#include "core/seams/clock.h"
#include "core/seams/commandlauncher.h"
#include "core/seams/messageboxes.h"
#include "core/seams/printing.h"
#include "core/seams/randomsource.h"
#include "core/seams/services.h"
#include "core/seams/soundplayer.h"
#include "core/seams/spellchecker.h"
#include "core/seams/trayicon.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

// A clock that stands still until a test moves it.
class FakeClock final : public Clock
{
public:
    QDateTime now() const override
    {
        if (m_onNextRead)
            std::exchange(m_onNextRead, {})();
        return m_now;
    }
    void set(const QDateTime &now) { m_now = now; }
    void advanceSeconds(qint64 seconds) { m_now = m_now.addSecs(seconds); }
    // Runs action when the time is next read: a store reads it while it writes a note, so another
    // program's change can be made to land in the middle of a write.
    void whenNextRead(std::function<void()> action) { m_onNextRead = std::move(action); }

private:
    QDateTime m_now{QDate(2024, 3, 15), QTime(9, 30, 5)};
    mutable std::function<void()> m_onNextRead;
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
    QString findProgram(const QStringList &candidates) const override
    {
        for (const QString &candidate : candidates) {
            if (installed.contains(candidate))
                return candidate;
        }
        return {};
    }

    QList<QPair<QString, QStringList>> started;
    QStringList opened;
    QStringList installed;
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
    void setWindowInTaskbar(quintptr, bool inTaskbar) override { windowInTaskbar = inTaskbar; }
    void setWindowShowsMinimized(quintptr, bool minimized) override { showsMinimized = minimized; }
    void click(TrayMessage message) { Q_EMIT activated(message); }

    bool available = true;
    bool shown = false;
    bool windowInTaskbar = true;
    bool showsMinimized = false;
    QString lastToolTip;
};

// A printer page that records what is printed: each printed run with its font, where it starts
// and whether it ended its line. Every character is CharacterTwips wide.
class FakePrinterPage final : public PrinterPage
{
public:
    static constexpr double CharacterTwips = 100;

    struct Run
    {
        QString text;
        QString family;
        double pointSize = 0;
        bool bold = false;
        double x = 0;
        bool endLine = false;
    };

    void setFont(const QString &family, double pointSize, bool bold) override
    {
        m_family = family;
        m_pointSize = pointSize;
        m_bold = bold;
    }
    double twipsPerPixelX() const override { return twipsPerPixel; }
    double twipsPerPixelY() const override { return twipsPerPixel; }
    void setOrigin(double leftTwips, double topTwips) override
    {
        origin = {leftTwips, topTwips};
        m_x = 0;
    }
    double printableWidth() const override { return printable; }
    double currentX() const override { return m_x; }
    double textWidth(const QString &text) const override
    {
        qsizetype widest = 0;
        for (const QString &line : text.split(QLatin1Char('\n')))
            widest = std::max(widest, line.size());
        return double(widest) * CharacterTwips;
    }
    bool print(const QString &text, bool endLine) override
    {
        if (failAfterRuns >= 0 && runs.size() >= failAfterRuns)
            return false;
        runs.append({text, m_family, m_pointSize, m_bold, m_x, endLine});
        const QString last = text.section(QLatin1Char('\n'), -1);
        m_x = endLine ? 0 : (text.contains(QLatin1Char('\n')) ? 0 : m_x) + textWidth(last);
        return true;
    }
    bool endDocument() override
    {
        ended = true;
        return failAfterRuns < 0;
    }
    QString errorText() const override { return QStringLiteral("The fake printer ran out of paper."); }

    // The printed text as lines, runs on one line joined.
    QStringList lines() const
    {
        QString all;
        for (const Run &run : runs)
            all += run.text + (run.endLine ? QStringLiteral("\n") : QString());
        QStringList result = all.split(QLatin1Char('\n'));
        result.removeLast();
        return result;
    }

    double twipsPerPixel = 2.4; // 600 dots to the inch
    double printable = 11520;   // 8 inches
    QPointF origin;
    QList<Run> runs;
    bool ended = false;
    int failAfterRuns = -1;

private:
    QString m_family;
    double m_pointSize = 0;
    bool m_bold = false;
    double m_x = 0;
};

// Hands out one FakePrinterPage per document; the last stays readable after it ended.
class FakePrinting final : public Printing
{
public:
    bool hasDefaultPrinter() const override { return hasPrinter; }
    QString defaultPrinterName() const override
    {
        return hasPrinter ? QStringLiteral("Fake printer") : QString();
    }
    std::unique_ptr<PrinterPage> openDefaultPrinter(QString *error) override
    {
        if (!hasPrinter) {
            *error = QStringLiteral("There is no default printer.");
            return nullptr;
        }
        return std::make_unique<Page>(*this);
    }

    bool hasPrinter = true;
    int failAfterRuns = -1;
    FakePrinterPage lastPage;
    int documents = 0;

private:
    // Every document draws on lastPage, started afresh.
    class Page final : public PrinterPage
    {
    public:
        explicit Page(FakePrinting &owner) : m_owner(owner)
        {
            ++m_owner.documents;
            m_owner.lastPage = FakePrinterPage();
            m_owner.lastPage.failAfterRuns = m_owner.failAfterRuns;
        }
        void setFont(const QString &f, double s, bool b) override { page().setFont(f, s, b); }
        double twipsPerPixelX() const override { return page().twipsPerPixelX(); }
        double twipsPerPixelY() const override { return page().twipsPerPixelY(); }
        void setOrigin(double l, double t) override { page().setOrigin(l, t); }
        double printableWidth() const override { return page().printableWidth(); }
        double currentX() const override { return page().currentX(); }
        double textWidth(const QString &text) const override { return page().textWidth(text); }
        bool print(const QString &text, bool endLine) override { return page().print(text, endLine); }
        bool endDocument() override { return page().endDocument(); }
        QString errorText() const override { return page().errorText(); }

    private:
        FakePrinterPage &page() const { return m_owner.lastPage; }
        FakePrinting &m_owner;
    };
};

// A dictionary that knows every word but the ones listed as misspelt, and offers their
// suggestions. It is there from the moment it is first asked for, and counts the askings and the
// words it was asked about.
class FakeSpellChecker final : public SpellChecker
{
public:
    bool hasDictionary() const override { return dictionary && asked > 0; }
    void whenDictionaryLoaded(QObject *, std::function<void()> loaded) override
    {
        ++asked;
        loaded();
    }
    void waitForDictionary() override { ++asked; }
    bool isCorrect(const QString &word) const override
    {
        ++checks;
        return !hasDictionary() || !misspelt.contains(word);
    }
    QStringList suggestions(const QString &word) const override
    {
        return hasDictionary() ? misspelt.value(word) : QStringList();
    }
    bool addToPersonalWords(const QString &word) override
    {
        added.append(word);
        misspelt.remove(word);
        return true;
    }

    bool dictionary = true;
    QHash<QString, QStringList> misspelt; // word -> suggestions
    QStringList added;
    mutable int checks = 0;
    int asked = 0;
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
    FakeSpellChecker spelling;

    Services services() { return services(soundPlayer); }
    // The fakes with a real sound player in place of the fake one.
    Services services(SoundPlayer &player)
    {
        return Services{messageBoxes, player, commandLauncher, trayIcon, printing, clock, random, spelling};
    }
};
