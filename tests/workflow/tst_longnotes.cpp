#include "core/store/notefile.h"
#include "runningprogram.h"
#include "ui/skin/picturebutton.h"
#include "ui/workflow/noteworkflow.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextBlock>

using namespace Qt::StringLiterals;

// Notes with very long lines and very large notes in the content box: shown in pieces, edited only
// when the editor can take them, saved back byte for byte.
class TestLongNotes final : public QObject
{
    Q_OBJECT

    std::unique_ptr<RunningProgram> m_run;

    RunningProgram &run() { return *m_run; }
    NoteWorkflow &workflow() { return m_run->program->noteWorkflow(); }
    NoteAreaState &state() { return m_run->program->noteArea(); }

    void select(int row) { run().c().List1->setCurrentRow(row); }

private Q_SLOTS:
    void init()
    {
        m_run = std::make_unique<RunningProgram>();
        QVERIFY(m_run->loaded);
    }
    void cleanup() { m_run.reset(); }

    // Very long lines show in pieces at once, the rest of a long note a part at a time. Edit puts
    // the note's own text back in the box, and OK stores exactly that text; a note with a line too
    // long to edit is refused and kept as it is.
    void longLinesShowInPiecesAndSaveWhole_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("editable");
        QTest::newRow("1 MiB line of words") << u"word "_s.repeated(1024 * 1024 / 5) << false;
        QTest::newRow("1 MiB word") << QString(1024 * 1024, u'x') << false;
        QTest::newRow("16 KiB line of words between short lines")
            << u"start\r\n"_s + u"word "_s.repeated(16 * 1024 / 5) + u"\r\nend"_s << true;
        QTest::newRow("16 KiB word") << QString(16 * 1024, u'y') << true;
        QTest::newRow("long line of surrogate pairs between short lines")
            << u"short\r\n"_s + u"a\U0001F600"_s.repeated(3000) + u"\r\n\r\nend"_s << true;
    }
    void longLinesShowInPiecesAndSaveWhole()
    {
        QFETCH(QString, content);
        QFETCH(bool, editable);
        NoteStore &store = run().program->store();
        QVERIFY(store.SaveNewNote(u"Long"_s, content).ok);
        run().program->noteListRows().fill();
        const QByteArray file = run().noteFileBytes(1);
        select(0);

        const Form1Controls &c = run().c();
        const QString flat = QString(content).remove(u'\r').remove(u'\n');
        QVERIFY(c.Text1->toPlainText().remove(u'\n').startsWith(flat.first(200)));
        QTRY_VERIFY(workflow().contentBox().shownWhole());
        QCOMPARE(c.Text1->toPlainText().remove(u'\n'), flat);
        for (QTextBlock block = c.Text1->document()->begin(); block.isValid(); block = block.next()) {
            QVERIFY(block.text().size() <= NoteContentBox::LongestShownLine);
            QVERIFY(!block.text().endsWith(QChar::highSurrogate(0x1F600)));
        }

        RunningProgram::click(c.bt_edit);
        if (!editable) {
            const QList<MessageBoxRequest> &asked = run().fakes.messageBoxes.requests;
            QCOMPARE(asked.size(), 1);
            QCOMPARE(asked.first().title, u"Quillbox: Edit"_s);
            QCOMPARE(asked.first().text, u"This note has a line too long to edit here."_s);
            QCOMPARE(asked.first().icon, MessageIcon::Exclamation);
            QCOMPARE(state().pendingAction(), PendingAction::None);
            QCOMPARE(run().noteFileBytes(1), file);
            return;
        }
        QCOMPARE(state().pendingAction(), PendingAction::Editing);
        QCOMPARE(c.Text1->toPlainText(), QString(content).remove(u'\r'));
        RunningProgram::click(c.bt_ok);
        QCOMPARE(storedContentOf(run().noteFileBytes(1)), storedContentOf(file));
        QTRY_VERIFY(workflow().contentBox().shownWhole());
        QCOMPARE(c.Text1->toPlainText().remove(u'\n'), flat);

        RunningProgram::click(c.bt_edit);
        c.Text1->moveCursor(QTextCursor::End);
        QTest::keyClicks(c.Text1, u"!"_s);
        RunningProgram::click(c.bt_ok);
        QCOMPARE(storedContentOf(run().noteFileBytes(1)), plainStoredContent(content + u'!'));
        QCOMPARE(store.ReadNoteText(1), content + u'!');
    }

    // Another selection, or a note added, while a long note is still coming in stops the rest of it.
    void aLongNoteStillComingInGivesWay_data()
    {
        QTest::addColumn<bool>("add");
        QTest::newRow("another note selected") << false;
        QTest::newRow("a new note added") << true;
    }
    void aLongNoteStillComingInGivesWay()
    {
        QFETCH(bool, add);
        run().addNotes({u"short"_s});
        QVERIFY(run().program->store().SaveNewNote(u"Long"_s, u"line\n"_s.repeated(100 * 1024)).ok);
        run().program->noteListRows().fill();
        select(0);
        QVERIFY(!workflow().contentBox().shownWhole());
        const Form1Controls &c = run().c();
        if (add)
            RunningProgram::click(c.bt_add);
        else
            select(1);
        for (int turn = 0; turn < 10; ++turn)
            QCoreApplication::processEvents();
        QVERIFY(workflow().contentBox().shownWhole());
        QCOMPARE(c.Text1->toPlainText(), add ? QString() : RunningProgram::contentOf(u"short"_s));
    }

    // A note too large to show is replaced by a notice, is never read whole to be shown, and cannot
    // be edited: its file stays as it was.
    void aNoteTooLargeToShowSaysSoAndRefusesEdit()
    {
        NoteStore &store = run().program->store();
        QVERIFY(store.SaveNewNote(u"Huge"_s, QString(NoteStore::LargestShownNoteFile, u'x')).ok);
        run().program->noteListRows().fill();
        const QByteArray file = run().noteFileBytes(1);
        select(0);

        const Form1Controls &c = run().c();
        QCOMPARE(c.Text1->toPlainText(), QString(NoteStore::TooLargeText).replace(u"\r\n"_s, u"\n"_s));
        QVERIFY(!workflow().contentBox().content());
        RunningProgram::click(c.bt_edit);
        const QList<MessageBoxRequest> &asked = run().fakes.messageBoxes.requests;
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().title, u"Quillbox: Edit"_s);
        QCOMPARE(asked.first().text, u"This note is too large to edit here."_s);
        QCOMPARE(asked.first().icon, MessageIcon::Exclamation);
        QCOMPARE(asked.first().buttons, MessageButtons::Ok);
        QCOMPARE(state().pendingAction(), PendingAction::None);
        QVERIFY(c.List1->isVisible());
        QCOMPARE(run().noteFileBytes(1), file);
    }
};

QTEST_MAIN(TestLongNotes)
#include "tst_longnotes.moc"
