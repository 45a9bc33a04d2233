// What is typed in the note editor is kept in a draft on this machine, outside the data directory,
// until OK or Cancel; a draft an earlier run left is offered once at the next start and opens the
// editor again. A protected note's text is never kept. The drafts of the test live under the state
// directory the test's environment names.
#include "core/drafts/notedraft.h"
#include "core/startup/machinelocal.h"
#include "runningprogram.h"
#include "ui/settings/settingsfilewriter.h"
#include "ui/skin/picturebutton.h"
#include "ui/workflow/notedrafts.h"
#include "ui/workflow/noteworkflow.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Returns only the permission bits, or 0 when stat fails, so a missing path never matches 0600 or
// 0700.
mode_t modeOf(const QString &path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 0;
}

// Gives the draft file the running program would use for that data directory, under the machine
// state directory rather than a temporary one.
DraftFile draftOf(const QString &dataDirectory)
{
    return DraftFile(machineStateDirectory(), dataDirectory);
}

} // namespace

class TestNoteDrafts final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void draftKeepsEveryCharacterPrivately()
    {
        QTemporaryDir state;
        QTemporaryDir data;
        // This subdirectory does not exist yet, so write must create it, and the 0700 check
        // applies to the directory it made.
        const QString stateDirectory = state.filePath(u"quillbox/"_s);
        const DraftFile file(stateDirectory, dataDirOf(data));
        // The umlaut, check mark, escaped quotes, newline, tab and a character outside the Basic
        // Multilingual Plane must all survive the round trip unchanged.
        const NoteDraft draft{u"quil0003"_s, u"Sübject ✓ with \"quotes\""_s, u"line 1\nline 2\ttab 𝄞\n"_s};
        QVERIFY(file.write(draft).ok);
        QCOMPARE(file.read(), std::optional<NoteDraft>(draft));
        QVERIFY(file.path().startsWith(stateDirectory));
        QCOMPARE(modeOf(file.path()), mode_t(0600));
        QCOMPARE(modeOf(stateDirectory), mode_t(0700));
        // The same directory by another path has the same draft.
        const QString link = state.filePath(u"link"_s);
        QVERIFY(QFile::link(data.path(), link));
        // The link's path differs in text from data's path, so equal draft paths show that the
        // name comes from the directory itself, not from its spelling.
        QCOMPARE(DraftFile(stateDirectory, link + u'/').path(), file.path());
        file.remove();
        QVERIFY(!QFile::exists(file.path()));
    }

    // Three broken contents are tried: cut-off JSON, an array where an object belongs, and an
    // empty file. Each must read as no draft, and reading must not delete the file.
    void draftThatCannotBeReadOffersNothingAndStays()
    {
        QTemporaryDir state;
        QTemporaryDir data;
        const DraftFile file(state.path() + u'/', dataDirOf(data));
        for (const QByteArray &bytes : {QByteArray("{\"subject\": 3"), QByteArray("[1, 2]"), QByteArray()}) {
            QFile broken(file.path());
            QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
            broken.write(bytes);
            broken.close();
            QVERIFY(!file.read());
            QVERIFY(QFile::exists(file.path()));
        }
    }

    // A plain file sits where the state directory has to go, so creating the directory fails, and
    // the error text must carry that path.
    void aStateDirectoryThatCannotBeMadeSaysWhy()
    {
        QTemporaryDir state;
        QTemporaryDir data;
        QFile blocker(state.filePath(u"quillbox"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        const WriteResult written =
            DraftFile(state.filePath(u"quillbox/"_s), dataDirOf(data)).write({{}, u"s"_s, u"t"_s});
        QVERIFY(!written.ok);
        QVERIFY2(written.error.contains(state.filePath(u"quillbox"_s)), qPrintable(written.error));
    }

    void typedTextIsKeptUntilTheEditorCloses_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<MainControl>("closing");
        // This makes six rows: a new note or an edit of the one note, each closed by OK, by Cancel
        // or by ending the program.
        for (const bool editing : {false, true}) {
            const char *what = editing ? "edit" : "new note";
            QTest::addRow("%s, OK", what) << editing << MainControl::bt_ok;
            QTest::addRow("%s, Cancel", what) << editing << MainControl::bt_cancel;
            QTest::addRow("%s, program closed", what) << editing << MainControl::bt_end;
        }
    }

    void typedTextIsKeptUntilTheEditorCloses()
    {
        QFETCH(bool, editing);
        QFETCH(MainControl, closing);
        RunningProgram run;
        QVERIFY(run.loaded);
        const Form1Controls &c = run.c();
        run.addNotes({u"Shopping"_s});
        if (editing) {
            run.select(1);
            RunningProgram::click(c.bt_edit);
        } else {
            RunningProgram::click(c.bt_add);
            QTest::keyClicks(c.Text2, u"Plan"_s);
        }
        // Typing at the end appends. For the edit, the draft text is the note's text followed by
        // the suffix; for a new note, whose body starts empty, it is only the suffix.
        c.Text1->moveCursor(QTextCursor::End);
        QTest::keyClicks(c.Text1, u" and more"_s);
        const DraftFile file = draftOf(run.directory());
        const NoteDraft typed{editing ? u"quil0001"_s : QString(), editing ? u"Shopping"_s : u"Plan"_s,
                              editing ? u"Shopping content and more"_s : u" and more"_s};
        // QTRY_COMPARE polls until the draft matches, which allows for it being written after the
        // keystrokes rather than at once.
        QTRY_COMPARE(file.read(), std::optional<NoteDraft>(typed));
        QVERIFY(!file.path().startsWith(run.directory()));
        // Hidden files are listed too, so a draft hidden in the data directory would also fail
        // this check.
        QCOMPARE(QDir(run.directory()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{u"quil0001.nte"_s, u"quillbox.ini"_s}));

        // Cancel asks whether to let the typed text go, and closing whether to close: both yes.
        run.fakes.messageBoxes.answers = {closing == MainControl::bt_cancel ? MessageAnswer::Yes
                                                                            : MessageAnswer::Ok};
        // Every way of closing the editor must remove the draft.
        RunningProgram::click(run.form().control(closing));
        QVERIFY(!QFile::exists(file.path()));
        // Nothing typed later in a closed editor brings it back.
        run.program->drafts().keepNow();
        QVERIFY(!QFile::exists(file.path()));
    }

    // The note is locked with a password, then unlocked and its text loaded so it can be edited.
    // Even a forced keepNow after typing must write no draft.
    void aProtectedNoteKeepsNoDraft()
    {
        RunningProgram run;
        QVERIFY(run.loaded);
        run.addNotes({u"Bank"_s});
        QVERIFY(run.program->store().Lock(1, u"pw"_s, u"pin 1234"_s).ok);
        run.select(1);
        run.program->store().setNoteUnlocked(true);
        run.c().Text1->setPlainText(run.program->store().ReadNoteText(1));
        RunningProgram::click(run.c().bt_edit);
        QCOMPARE(run.program->noteArea().pendingAction(), PendingAction::Editing);
        run.c().Text1->moveCursor(QTextCursor::End);
        QTest::keyClicks(run.c().Text1, u" 5678"_s);
        run.program->drafts().keepNow();
        QVERIFY(!QFile::exists(draftOf(run.directory()).path()));
    }

    void anEndWithTheEditorOpenKeepsTheDraft()
    {
        QTemporaryDir dir;
        const DraftFile file = draftOf(dataDirOf(dir));
        {
            // The program lives only in this block, so the draft is checked after the program has
            // been torn down.
            RunningProgram run(dataDirOf(dir));
            QVERIFY(run.loaded);
            RunningProgram::click(run.c().bt_add);
            QTest::keyClicks(run.c().Text1, u"half a thought"_s);
            // What the end of the session or a signal does: the text typed last is written at once.
            run.program->drafts().keepNow();
            QCOMPARE(file.read()->text, u"half a thought"_s);
        }
        // The draft outlasts the program and must be removed by hand, because it lies outside the
        // temporary data directory.
        QVERIFY(QFile::exists(file.path()));
        file.remove();
    }

    void aLeftDraftIsOfferedAtTheNextStart_data()
    {
        QTest::addColumn<QString>("noteFile");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<PendingAction>("editor");
        QTest::newRow("edit of a listed note")
            << u"quil0001"_s << MessageAnswer::Yes << PendingAction::Editing;
        QTest::newRow("new note") << QString() << MessageAnswer::Yes << PendingAction::Adding;
        // quil0007 is none of the notes the first run made, so the draft reopens as a new note.
        QTest::newRow("edit of a note gone since")
            << u"quil0007"_s << MessageAnswer::Yes << PendingAction::Adding;
        // Declining leaves no editor open.
        QTest::newRow("declined") << u"quil0001"_s << MessageAnswer::No << PendingAction::None;
    }

    void aLeftDraftIsOfferedAtTheNextStart()
    {
        QFETCH(QString, noteFile);
        QFETCH(MessageAnswer, answer);
        QFETCH(PendingAction, editor);
        QTemporaryDir dir;
        {
            // The first run creates note quil0001 and saves settings, then ends before the draft
            // is written.
            RunningProgram first(dataDirOf(dir));
            first.addNotes({u"Old subject"_s});
            first.program->settingsWriter().write();
        }
        const DraftFile file = draftOf(dataDirOf(dir));
        QVERIFY(file.write({noteFile, u"New subject"_s, u"typed before the crash"_s}).ok);

        RunningProgram run(dataDirOf(dir), {.boxAnswers = {answer}});
        QVERIFY(run.loaded);
        // Exactly one question is asked, and no second box follows the OK at the end.
        QTRY_COMPARE(run.fakes.messageBoxes.requests.size(), 1);
        const MessageBoxRequest &asked = run.fakes.messageBoxes.requests.first();
        QCOMPARE(asked.icon, MessageIcon::Question);
        QCOMPARE(asked.buttons, MessageButtons::YesNo);
        QVERIFY2(asked.text.contains(u"bring back the text you typed"_s), qPrintable(asked.text));
        QTRY_COMPARE(run.program->noteArea().pendingAction(), editor);
        if (editor == PendingAction::None) {
            // Declining removes the draft, so a later start has nothing to offer.
            QVERIFY(!QFile::exists(file.path()));
            return;
        }
        const Form1Controls &c = run.c();
        QCOMPARE(c.Text2->text(), u"New subject"_s);
        QCOMPARE(c.Text1->toPlainText(), u"typed before the crash"_s);
        RunningProgram::click(c.bt_ok);
        const NoteStore &store = run.program->store();
        // Restoring an edit replaces the one note, while a new note or a gone note's draft adds a
        // second; either way the restored note is note 1.
        QCOMPARE(store.collection().count(), editor == PendingAction::Editing ? 1 : 2);
        QCOMPARE(store.collection().note(1).subject, u"New subject"_s);
        QCOMPARE(store.ReadNoteText(1), u"typed before the crash"_s);
        QVERIFY(!QFile::exists(file.path()));
        QCOMPARE(run.fakes.messageBoxes.requests.size(), 1);
    }
};

QTEST_MAIN(TestNoteDrafts)
#include "tst_notedrafts.moc"
