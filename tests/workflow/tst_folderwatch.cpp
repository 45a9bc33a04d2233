// The running program and another program (a sync tool) on one notes folder: what arrives, changes
// or goes shows in the window without a key pressed and without a message box, and an open editor or
// delete confirmation is never overtaken.
#include "runningprogram.h"

#include "core/store/notefile.h"
#include "ui/skin/picturebutton.h"
#include "ui/workflow/noteworkflow.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

QByteArray noteBytes(const QString &subject, const QString &text)
{
    // Fixed creation and change stamps make the bytes depend only on the subject and the text.
    return composeNoteFile(u"20200101120000"_s, u"20210101120000"_s, subject, plainStoredContent(text));
}

// As a sync tool writes: a temporary file beside the note, renamed over it.
void putFromOutside(const QString &directory, const QString &fileBaseName, const QByteArray &bytes)
{
    // For the directory "/d/" and "quil0002" the temporary file is
    // "/d/.syncthing.quil0002.nte.tmp". It is closed before the rename so that every byte is
    // written when the note appears, and the rename replaces the note in one step, so no partly
    // written file ever stands under the note's name.
    const QString temporary = directory + u".syncthing."_s + fileBaseName + u".nte.tmp"_s;
    QFile file(temporary);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    QVERIFY(::rename(QFile::encodeName(temporary).constData(),
                     QFile::encodeName(directory + fileBaseName + u".nte"_s).constData()) == 0);
}

QStringList rowsOf(const QListWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows.append(list->item(i)->text());
    return rows;
}

QString shown(const QString &text)
{
    // Turns \r\n into the \n that a QPlainTextEdit gives back, so that a stored text can be
    // compared with the content box.
    return QString(text).replace(u"\r\n"_s, u"\n"_s);
}

} // namespace

class TestFolderWatch final : public QObject
{
    Q_OBJECT

    std::unique_ptr<RunningProgram> m_run;

    RunningProgram &run() { return *m_run; }
    const Form1Controls &c() { return m_run->c(); }
    QString dir() { return m_run->directory(); }
    // n counts from 1, as the store numbers notes; the list row of note n is n - 1.
    QString nameOf(int n) { return m_run->program->store().collection().note(n).fileBaseName; }
    QLabel *notice() { return run().form().findChild<QLabel *>(u"lbl_notice"_s); }

private Q_SLOTS:
    void init()
    {
        // Each test gets a fresh program on a fresh temporary data directory, so files from one
        // test never reach another.
        m_run = std::make_unique<RunningProgram>();
        QVERIFY(m_run->loaded);
        // addNotes lists the last subject first, so the rows read One, Two, Three and note 1 is
        // One.
        run().addNotes({u"Three"_s, u"Two"_s, u"One"_s});
    }

    void cleanup() { m_run.reset(); }

    void changesShowWithoutAKey()
    {
        // Row 1 is note 2, "Two".
        c().List1->setCurrentRow(1);
        QCOMPARE(c().Text1->toPlainText(), u"Two content"_s);

        putFromOutside(dir(), nameOf(2), noteBytes(u"Two, from the laptop"_s, u"new text"_s));
        // QTRY_ keeps running the event loop, which is where the folder watch can notice the
        // rename and reload the shown note.
        QTRY_COMPARE(c().Text1->toPlainText(), u"new text"_s);
        // The row takes the new subject but keeps its place, and the selection stays on it.
        QCOMPARE(rowsOf(c().List1), (QStringList{u"One"_s, u"Two, from the laptop"_s, u"Three"_s}));
        QCOMPARE(c().List1->currentRow(), 1);
        QVERIFY(notice()->isVisible());

        // Temporary files are never notes; a new note and a conflict copy join at the end.
        QFile partial(dir() + u"quil0050.nte.part"_s);
        // The .part file is written in place, not renamed, and must not be listed.
        QVERIFY(partial.open(QIODevice::WriteOnly));
        partial.write(noteBytes(u"Partial"_s, u"p"_s));
        partial.close();
        putFromOutside(dir(), u"quil0040"_s, noteBytes(u"Arrived"_s, u"a"_s));
        // A file named after note 1 with a sync-conflict suffix is listed as a conflict copy of
        // One.
        putFromOutside(dir(), nameOf(1) + u".sync-conflict-20261214-101500-ABCDEFG"_s,
                       noteBytes(u"One"_s, u"the other One"_s));
        // Five rows: the three notes, the arrival and the conflict copy; the partial file adds
        // none.
        QTRY_COMPARE(c().List1->count(), 5);
        QStringList arrived = rowsOf(c().List1).mid(3);
        // The order of the two arrivals is not checked, only that both follow the three notes.
        arrived.sort();
        QCOMPARE(arrived, (QStringList{u"Arrived"_s, u"One [conflict copy]"_s}));
        // Arrivals of other files do not reload the shown note.
        QCOMPARE(c().Text1->toPlainText(), u"new text"_s);

        // The shown note's file goes: the selection moves as after Delete.
        QVERIFY(QFile::remove(run().program->store().noteFilePath(2)));
        QTRY_COMPARE(c().List1->count(), 4);
        // Row 1 now holds Three, which becomes the shown note, as it would after Delete.
        QCOMPARE(c().List1->currentRow(), 1);
        QCOMPARE(c().Text1->toPlainText(), u"Three content"_s);

        // Deleting the conflict copy deletes its file.
        const int copyRow = int(rowsOf(c().List1).indexOf(u"One [conflict copy]"_s));
        c().List1->setCurrentRow(copyRow);
        // Taken before the delete, while copyRow + 1 still numbers this note.
        const QString copyPath = run().program->store().noteFilePath(copyRow + 1);
        RunningProgram::click(c().bt_del);
        // bt_del opens the delete confirmation and bt_ok confirms it; no message box is asked
        // along the way.
        RunningProgram::click(c().bt_ok);
        QVERIFY(!QFile::exists(copyPath));
        QVERIFY(run().fakes.messageBoxes.requests.isEmpty());
    }

    void aProtectedNoteStaysLocked()
    {
        NoteStore &store = run().program->store();
        // Lock's result reports success through ok; Unlock gives back the note's text for the
        // right password.
        QVERIFY(store.Lock(1, u"pw"_s, u"secret"_s).ok);
        c().List1->setCurrentRow(0);
        c().Text1->setPlainText(store.Unlock(1, u"pw"_s));
        QCOMPARE(c().Text1->toPlainText(), u"secret"_s);
        QByteArray changed = run().noteFileBytes(1);
        // Turning a "\r\n20" into "\r\n19" changes the file's bytes without going through the
        // store.
        changed.replace("\r\n20", "\r\n19"); // another machine's save of the same note
        putFromOutside(dir(), nameOf(1), changed);
        // The reloaded note is shown as denied rather than with the text unlocked before, and
        // NoteUnlocked drops back to false.
        QTRY_COMPARE(c().Text1->toPlainText(), shown(NoteStore::AccessDeniedText));
        QVERIFY(!store.NoteUnlocked());
    }

    // The editor keeps what is typed; its save keeps the other version as well.
    void anOpenEditorIsLeftAlone()
    {
        c().List1->setCurrentRow(0);
        // Edit shows Text2, the subject box, and lets Text1 take typing.
        RunningProgram::click(c().bt_edit);
        QTRY_VERIFY(c().Text2->isVisible());
        // Ctrl+End puts the cursor after the content, so " typed" is appended.
        QTest::keyClick(c().Text1, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(c().Text1, u" typed"_s);
        putFromOutside(dir(), nameOf(1), noteBytes(u"One elsewhere"_s, u"other text"_s));
        QTRY_COMPARE(c().List1->item(0)->text(), u"One elsewhere"_s);
        // The list row follows the outside subject, but neither the typed content nor the subject
        // box changes.
        QCOMPARE(c().Text1->toPlainText(), u"One content typed"_s);
        QCOMPARE(c().Text2->text(), u"One"_s);

        RunningProgram::click(c().bt_ok);
        const QString copy = NoteStore::conflictCopySubject(u"One"_s);
        // Saving over a note changed outside keeps the outside version as note 1 and stores the
        // edit as a new note under the conflict copy subject, listed second and selected.
        QTRY_COMPARE(rowsOf(c().List1), (QStringList{u"One elsewhere"_s, copy, u"Two"_s, u"Three"_s}));
        QCOMPARE(c().List1->currentRow(), 1);
        QCOMPARE(c().Text1->toPlainText(), u"One content typed"_s);
        // The conflict is reported in the notice label, never in a message box.
        QVERIFY(notice()->isVisible());
        QVERIFY(notice()->text().contains(copy));
        QVERIFY(run().fakes.messageBoxes.requests.isEmpty());
        QCOMPARE(run().program->store().ReadNoteText(1), u"other text"_s);
    }

    void deleteOfAChangedNoteAsksAgain()
    {
        c().List1->setCurrentRow(0);
        RunningProgram::click(c().bt_del);
        // The file changes while the delete confirmation is open.
        putFromOutside(dir(), nameOf(1), noteBytes(u"One"_s, u"changed meanwhile"_s));
        run().fakes.messageBoxes.answers = {MessageAnswer::No};
        // Confirming now asks a Yes/No question first; the No queued here keeps the note and shows
        // its new text.
        RunningProgram::click(c().bt_ok);
        QCOMPARE(run().fakes.messageBoxes.requests.size(), 1);
        QCOMPARE(run().fakes.messageBoxes.requests.first().buttons, MessageButtons::YesNo);
        QVERIFY(QFile::exists(run().program->store().noteFilePath(1)));
        QCOMPARE(c().Text1->toPlainText(), u"changed meanwhile"_s);
        QCOMPARE(c().List1->count(), 3);

        // In the second round the question is answered Yes, so the note goes even though it
        // changed once more.
        RunningProgram::click(c().bt_del);
        run().fakes.messageBoxes.answers = {MessageAnswer::Yes};
        putFromOutside(dir(), nameOf(1), noteBytes(u"One"_s, u"and again"_s));
        RunningProgram::click(c().bt_ok);
        QCOMPARE(run().fakes.messageBoxes.requests.size(), 2);
        QCOMPARE(c().List1->count(), 2);
    }
};

QTEST_MAIN(TestFolderWatch)
#include "tst_folderwatch.moc"
