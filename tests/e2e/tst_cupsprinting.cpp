// Printing a note on a real CUPS default printer: a private server whose queue keeps the program's
// own PDF, read back with pdftotext. Also the error boxes for no default printer and a stopped one.
#include "core/datetexts/stamptext.h"
#include "privatecups.h"
#include "runningprogram.h"
#include "services/loadedprinting.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

class TestCupsPrinting final : public QObject
{
    Q_OBJECT

    PrivateCups m_cups;
    QString m_problem;
    // The printing plugin, as the program loads it.
    LoadedPrinting m_printing;

    std::unique_ptr<RunningProgram> startWithNote(const QString &subject, const QString &content)
    {
        auto run = std::make_unique<RunningProgram>(QString(), RunningProgramParts{.printing = &m_printing});
        run->program->store().SaveNewNote(subject, content);
        run->program->noteListRows().fill();
        run->select(1);
        return run;
    }

    static void altP(RunningProgram &run)
    {
        QTest::keyClick(run.form().windowHandle(), Qt::Key_P, Qt::AltModifier);
    }

    static QString toolOutput(const QString &program, const QStringList &arguments)
    {
        QProcess tool;
        tool.start(program, arguments);
        tool.waitForFinished(30000);
        return QString::fromUtf8(tool.readAllStandardOutput());
    }

    static QString pdfText(const QString &pdf) { return toolOutput(u"pdftotext"_s, {pdf, u"-"_s}); }

    // The printed lines, ligatures taken apart, without blank lines.
    static QStringList pdfLines(const QString &pdf)
    {
        QStringList lines = pdfText(pdf).split(QLatin1Char('\n'));
        // pdftotext reads the ligature of "fi" as one character.
        for (QString &line : lines)
            line = line.normalized(QString::NormalizationForm_KC).trimmed();
        lines.removeAll(QString());
        return lines;
    }

    // The one document the queue has kept.
    QString keptJob()
    {
        const QDir out(m_cups.outputDirectory());
        [&] {
            QTRY_VERIFY2_WITH_TIMEOUT(!out.entryList({u"*.pdf"_s}, QDir::Files).isEmpty(),
                                      qPrintable(m_cups.log()), 30000);
        }();
        const QStringList jobs = out.entryList({u"*.pdf"_s}, QDir::Files);
        return jobs.isEmpty() ? QString() : out.filePath(jobs.first());
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            m_problem = u"pdftotext is not installed (poppler-utils)"_s;
        else
            m_problem = m_cups.start();
    }

    void init()
    {
        QDir out(m_cups.outputDirectory());
        for (const QString &job : out.entryList(QDir::Files))
            out.remove(job);
    }

    void noDefaultPrinterIsReported()
    {
        if (!m_problem.isEmpty())
            QSKIP(qPrintable(m_problem));
        const auto run = startWithNote(u"Nowhere"_s, u"text"_s);
        altP(*run);
        const QList<MessageBoxRequest> &requests = run->fakes.messageBoxes.requests;
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.last().title, u"Quillbox: Error: fail to print"_s);
        QVERIFY2(requests.last().text.contains(u"no default printer"_s), qPrintable(requests.last().text));
    }

    void printsThePageOnTheDefaultPrinter()
    {
        if (!m_problem.isEmpty())
            QSKIP(qPrintable(m_problem));
        if (const QString problem = m_cups.addDefaultPrinter(); !problem.isEmpty())
            QSKIP(qPrintable(problem));

        QStringList words;
        for (int i = 1; i <= 60; ++i)
            words.append(u"word%1"_s.arg(i, 2, 10, QLatin1Char('0')));
        const QString longWord = u"Supercalifragilistic"_s.repeated(10);
        const QString content =
            u"First line\r\nSecond line\r\n"_s + longWord + u" "_s + words.join(QLatin1Char(' '));
        const auto run = startWithNote(u"Printed subject"_s, content);
        run->program->settings().font_name2 = u"DejaVu Sans"_s;
        run->program->settings().font_size2 = 12;

        QElapsedTimer handOver;
        handOver.start();
        altP(*run);
        qInfo("The print job took %lld ms from the key to the hand-over to CUPS", handOver.elapsed());
        const QList<MessageBoxRequest> &requests = run->fakes.messageBoxes.requests;
        QVERIFY(!requests.isEmpty());
        QVERIFY2(requests.last().title == u"Quillbox: Print"_s, qPrintable(requests.last().text));

        const QString job = keptJob();
        QVERIFY(!job.isEmpty());
        QStringList lines = pdfLines(job);
        lines.removeAll(u"\f"_s);

        const NoteRecord &record = run->program->store().collection().note(1);
        // pdftotext joins the spaced letters of the heading into one word.
        QCOMPARE(lines.value(0).remove(QLatin1Char(' ')), u"QUILLBOX"_s);
        QCOMPARE(lines.value(1), u"subject: Printed subject"_s);
        QCOMPARE(lines.value(2),
                 u"note created time: "_s + *StampDisplayText(record.created, userTimeLocale()));
        QCOMPARE(lines.value(3),
                 u"last modified time: "_s + *StampDisplayText(record.modified, userTimeLocale()));
        QVERIFY2(lines.value(4).startsWith(u"printed time: "_s), qPrintable(lines.value(4)));
        QCOMPARE(lines.value(5), u"First line"_s);
        QCOMPARE(lines.value(6), u"Second line"_s);

        // Everything printed, in order.
        const QStringList printed = lines.mid(7);
        QCOMPARE(printed.join(QString()).remove(QLatin1Char(' ')), longWord + words.join(QString()));
        // The long word is split between characters over several lines ...
        QVERIFY2(printed.size() >= 3 && longWord.startsWith(printed.at(0)) && printed.at(0) != longWord,
                 qPrintable(printed.value(0)));
        QVERIFY(longWord.startsWith(printed.at(0) + printed.at(1).section(QLatin1Char(' '), 0, 0)));
        // ... and the words after it break between words, each whole, over more than one line.
        int wordsLine = 0;
        while (wordsLine < printed.size() && !printed.at(wordsLine).contains(u"word01"_s))
            ++wordsLine;
        QVERIFY(wordsLine >= 1);
        QStringList printedWords =
            printed.mid(wordsLine).join(QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        printedWords.removeFirst(); // the end of the long word
        QCOMPARE(printedWords, words);
        QVERIFY(printed.size() - wordsLine >= 2);
    }

    void printsOnTheQueuesOwnPaperAtItsResolution()
    {
        // The queue is loaded with US Letter at 600 dpi; it offers A4 and 1200 dpi too.
        if (!m_problem.isEmpty())
            QSKIP(qPrintable(m_problem));
        if (const QString problem = m_cups.addDefaultPrinter(); !problem.isEmpty())
            QSKIP(qPrintable(problem));

        QString subject;
        for (int word = 0; subject.size() < 253; ++word)
            subject += u"topic%1 "_s.arg(word, 2, 10, QLatin1Char('0'));
        subject.truncate(253);
        QStringList contentLines;
        for (int line = 1; line <= 120; ++line)
            contentLines.append(u"line %1"_s.arg(line, 3, 10, QLatin1Char('0')));
        const auto run = startWithNote(subject, contentLines.join(u"\r\n"_s));
        run->program->settings().font_name2 = u"DejaVu Sans"_s;
        run->program->settings().font_size2 = 12;
        altP(*run);
        QVERIFY2(run->fakes.messageBoxes.requests.last().title == u"Quillbox: Print"_s,
                 qPrintable(run->fakes.messageBoxes.requests.last().text));
        const QString job = keptJob();
        QVERIFY(!job.isEmpty());

        // Every page is a Letter sheet.
        const QString info = toolOutput(u"pdfinfo"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"99"_s, job});
        static const QRegularExpression pageSize(u"Page +\\d+ size: +([\\d.]+) x ([\\d.]+) pts"_s);
        int pages = 0;
        for (const QRegularExpressionMatch &match : pageSize.globalMatch(info)) {
            ++pages;
            QCOMPARE(match.captured(1).toDouble(), 612.0);
            QCOMPARE(match.captured(2).toDouble(), 792.0);
        }
        QVERIFY2(pages >= 2, qPrintable(info));

        // The text starts 250 printer pixels (30 points at 600 dpi) right of the printable area,
        // which begins 18 points in, and stays inside the printable area of the sheet.
        const QString boxes = toolOutput(u"pdftotext"_s, {u"-bbox"_s, job, u"-"_s});
        static const QRegularExpression word(
            u"<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">"_s);
        double left = 612;
        int words = 0;
        for (const QRegularExpressionMatch &match : word.globalMatch(boxes)) {
            ++words;
            left = std::min(left, match.captured(1).toDouble());
            // The right margin is 251 pixels inside the printable area.
            QVERIFY2(match.captured(3).toDouble() <= 594 - 251 * 72.0 / 600 + 1,
                     qPrintable(match.captured(0)));
            QVERIFY2(match.captured(4).toDouble() <= 774, qPrintable(match.captured(0)));
        }
        QVERIFY(words > 120);
        QVERIFY2(qAbs(left - (18 + 250 * 72.0 / 600)) < 2, qPrintable(QString::number(left)));

        // Nothing of the note is lost: the whole subject over its lines, every line of the text.
        QStringList lines = pdfLines(job);
        lines.removeAll(u"\f"_s);
        const qsizetype subjectStart = lines.indexOf(QRegularExpression(u"subject: .*"_s));
        const qsizetype subjectEnd = lines.indexOf(QRegularExpression(u"note created time: .*"_s));
        QVERIFY2(subjectStart > 0 && subjectEnd > subjectStart + 1, qPrintable(lines.join(u"|"_s)));
        QCOMPARE(lines.mid(subjectStart, subjectEnd - subjectStart).join(QLatin1Char(' ')),
                 u"subject: "_s + subject.trimmed());
        QCOMPARE(lines.mid(lines.indexOf(u"line 001"_s)), contentLines);
    }

    void stoppedPrinterIsReported()
    {
        if (!m_problem.isEmpty())
            QSKIP(qPrintable(m_problem));
        if (const QString problem = m_cups.stopPrinter(); !problem.isEmpty())
            QSKIP(qPrintable(problem));
        const auto run = startWithNote(u"Stopped"_s, u"text"_s);
        altP(*run);
        const QList<MessageBoxRequest> &requests = run->fakes.messageBoxes.requests;
        QCOMPARE(requests.last().title, u"Quillbox: Error: fail to print"_s);
        QVERIFY2(requests.last().text.contains(u"stopped"_s), qPrintable(requests.last().text));
    }
};

QTEST_MAIN(TestCupsPrinting)
#include "tst_cupsprinting.moc"
