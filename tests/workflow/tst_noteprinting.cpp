/*
 * Drives the main window with Alt+P or clicks on bt_print, then reads the recorded message box
 * requests and the recorded printing pages to check what the print command asks, refuses, prints
 * and reports. Each test starts from init, which builds a new RunningProgram with the notes Garden
 * and Shopping and selects one of them. cleanup destroys it, so no boxes, answers or pages carry
 * over to the next test. Answers to boxes and printer failures are set on run().fakes before the
 * key is sent, because the command reads them while it runs.
 */
#include "core/datetexts/stamptext.h"
#include "runningprogram.h"
#include "ui/skin/picturebutton.h"
#include "ui/workflow/noteprinting.h"
#include "ui/workflow/noteworkflow.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

// Printing the selected note with Alt+P or the Print button on a recording printer: the question,
// the refusals, the page, and the error box.
class TestNotePrinting final : public QObject
{
    Q_OBJECT

    std::unique_ptr<RunningProgram> m_run;
    RunningProgram &run() { return *m_run; }
    // Both return parts of run().fakes, so they belong to the current program and are new in each
    // test.
    FakeMessageBoxes &boxes() { return run().fakes.messageBoxes; }
    FakePrinting &printing() { return run().fakes.printing; }

    // The key goes to the main window's QWindow rather than to a chosen widget, as a key press by
    // the user would.
    void altP() { QTest::keyClick(run().form().windowHandle(), Qt::Key_P, Qt::AltModifier); }

    // Titles of all boxes asked so far, in the order asked, so a test can compare the whole
    // sequence in one step.
    QStringList titles() const
    {
        QStringList result;
        for (const MessageBoxRequest &request : std::as_const(m_run->fakes.messageBoxes.requests))
            result.append(request.title);
        return result;
    }

private Q_SLOTS:
    void init()
    {
        // A new program for each test; it must report loaded before notes are added to it.
        m_run = std::make_unique<RunningProgram>();
        QVERIFY(run().loaded);
        run().addNotes({u"Garden"_s, u"Shopping"_s});
        run().select(1);
    }
    void cleanup() { m_run.reset(); }

    void printsTheSelectedNote()
    {
        // The body of the page must use these two settings, as the checks on the last text run
        // below show.
        run().program->settings().font_name2 = u"DejaVu Serif"_s;
        run().program->settings().font_size2 = 11;
        altP();
        // With no answers queued the question still leads to printing, so two boxes come up: the
        // question first and the notice of completion after it.
        QCOMPARE(titles(), QStringList({u"Quillbox: Print"_s, u"Quillbox: Print"_s}));
        const MessageBoxRequest question = boxes().requests.at(0);
        QCOMPARE(question.text,
                 u"Are you ready to print the selected note on your system's current default printer?"_s);
        QCOMPARE(question.icon, MessageIcon::Question);
        QCOMPARE(question.buttons, MessageButtons::OkCancel);
        QCOMPARE(question.defaultButton, MessageAnswer::Ok);
        const MessageBoxRequest finished = boxes().requests.at(1);
        QCOMPARE(finished.text,
                 u"Quillbox has finished sending the note to your system's current default printer."_s);
        QCOMPARE(finished.icon, MessageIcon::Information);

        // The expected page is two blank lines, the spaced title, the subject, the three times
        // formatted with the user's locale, a blank line and the stored content. Created and
        // modified come from the record and the printed time from the test clock, so the
        // comparison can be exact.
        const NoteRecord &record = run().program->store().collection().note(1);
        const QLocale locale = userTimeLocale();
        const QDateTime now = run().fakes.clock.now();
        QCOMPARE(printing().documents, 1);
        // The page must have been ended, not just started.
        QVERIFY(printing().lastPage.ended);
        QCOMPARE(printing().lastPage.lines(),
                 QStringList({QString(), QString(), u"Q U I L L B O X"_s, QString(), u"subject: Shopping"_s,
                              QString(), u"note created time: "_s + *StampDisplayText(record.created, locale),
                              u"last modified time: "_s + *StampDisplayText(record.modified, locale),
                              u"printed time: "_s + longDateTimeText(now.date(), now.time(), locale),
                              QString(), RunningProgram::contentOf(u"Shopping"_s)}));
        QCOMPARE(printing().lastPage.runs.last().family, u"DejaVu Serif"_s);
        QCOMPARE(printing().lastPage.runs.last().pointSize, 11.0);
        // After the job the main window's cursor must not be left as a wait cursor.
        QVERIFY(run().form().cursor().shape() != Qt::WaitCursor);
    }

    void printButtonPrintsToo()
    {
        // The click lands inside the button at (3, 3); processEvents lets any work queued by the
        // click run before the count is read.
        QTest::mouseClick(run().c().bt_print, Qt::LeftButton, {}, QPoint(3, 3));
        QCoreApplication::processEvents();
        QCOMPARE(printing().documents, 1);
    }

    void cancelPrintsNothing()
    {
        // The only queued answer is Cancel for the question, so no second box appears and no
        // document is started.
        boxes().answers = {MessageAnswer::Cancel};
        altP();
        QCOMPARE(boxes().requests.size(), 1);
        QCOMPARE(printing().documents, 0);
    }

    void nothingSelectedShowsTheMessagePicture()
    {
        // With no current row, the print button shows the msg_select picture instead of asking
        // anything.
        run().c().List1->setCurrentRow(-1);
        QTest::mouseClick(run().c().bt_print, Qt::LeftButton, {}, QPoint(3, 3));
        QCoreApplication::processEvents();
        QVERIFY(run().c().msg_select->isVisible());
        QVERIFY(boxes().requests.isEmpty());
        QCOMPARE(printing().documents, 0);
    }

    void lockedProtectedNoteIsRefused()
    {
        // Locking note 1 with its own content protects it; selecting again makes the main window
        // show it as locked before Alt+P.
        QVERIFY(run().program->store().Lock(1, u"pw"_s, RunningProgram::contentOf(u"Shopping"_s)).ok);
        run().select(1);
        altP();
        QCOMPARE(boxes().requests.size(), 1);
        // A single exclamation box refuses, and the question is never asked.
        QCOMPARE(
            boxes().requests.first().text,
            u"Access denied.  This note is password protected.  Please unlock it first before printing."_s);
        QCOMPARE(boxes().requests.first().icon, MessageIcon::Exclamation);
        QCOMPARE(printing().documents, 0);
    }

    void unlockedProtectedNotePrintsItsPlainText()
    {
        QVERIFY(run().program->store().Lock(1, u"pw"_s, RunningProgram::contentOf(u"Shopping"_s)).ok);
        run().select(1);
        // Unlocking in place means both steps: the content box gets the plain text and the store
        // is told the note is unlocked. Together they let printing go ahead.
        run().c().Text1->setPlainText(run().program->store().Unlock(1, u"pw"_s));
        run().program->store().setNoteUnlocked(true);
        altP();
        QCOMPARE(printing().documents, 1);
        QCOMPARE(printing().lastPage.lines().last(), RunningProgram::contentOf(u"Shopping"_s));
        // The subject stays on its usual line of the header.
        QCOMPARE(printing().lastPage.lines().at(4), u"subject: Shopping"_s);
    }

    // The box shows a long note a part at a time; the page gets the whole note, as it is stored.
    void longNotePrintsWholeWhileItIsStillComingIn()
    {
        // 20000 lines joined with CRLF make a note large enough that the content box does not show
        // all of it right after selection.
        QStringList lines;
        for (int i = 0; i < 20000; ++i)
            lines.append(u"line %1"_s.arg(i));
        run().program->store().SaveNewNote(u"Long"_s, lines.join(u"\r\n"_s));
        // The list rows are rebuilt from the store, so the new note can be selected at row 0.
        run().program->noteListRows().fill();
        run().c().List1->setCurrentRow(0);
        run().program->noteWorkflow().SelectNote();
        QVERIFY(!run().program->noteWorkflow().contentBox().shownWhole());
        altP();
        // QTRY_COMPARE waits, because printing may finish after the key event has returned.
        QTRY_COMPARE(printing().documents, 1);
        // The header takes the first ten lines, so the rest must equal all 20000 stored lines, not
        // only the part the box shows.
        QCOMPARE(printing().lastPage.lines().mid(10), lines);
    }

    void printerFailuresAreReported_data()
    {
        // hasPrinter false means no default printer. failAfterRuns sets after how many runs the
        // printing fails, and the row names say where on the page each count falls.
        QTest::addColumn<bool>("hasPrinter");
        QTest::addColumn<int>("failAfterRuns");
        QTest::addColumn<QString>("description");
        QTest::newRow("no default printer") << false << -1 << u"There is no default printer."_s;
        QTest::newRow("failure in the header") << true << 3 << u"The fake printer ran out of paper."_s;
        QTest::newRow("failure at the end") << true << 100 << u"The fake printer ran out of paper."_s;
    }
    void printerFailuresAreReported()
    {
        QFETCH(bool, hasPrinter);
        QFETCH(int, failAfterRuns);
        QFETCH(QString, description);
        printing().hasPrinter = hasPrinter;
        printing().failAfterRuns = failAfterRuns;
        altP();
        // Each failure gives the question first, then an error box that carries the printer's own
        // description.
        QCOMPARE(titles(), QStringList({u"Quillbox: Print"_s, u"Quillbox: Error: fail to print"_s}));
        QCOMPARE(boxes().requests.last().text, description);
        QCOMPARE(boxes().requests.last().icon, MessageIcon::Exclamation);
        // After a failure the cursor must not stay a wait cursor, and the main window must be
        // enabled again.
        QVERIFY(run().form().cursor().shape() != Qt::WaitCursor);
        QVERIFY(run().form().isEnabled());
    }
};

QTEST_MAIN(TestNotePrinting)
#include "tst_noteprinting.moc"
