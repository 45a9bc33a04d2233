/*
 * Drives the lock dialog (LockForm) of a running program with fake services: locking, unlocking,
 * changing and removing a note's password, and the subject search that the same dialog serves.
 * Each test starts on a fresh RunningProgram with four notes. answerModal opens the dialog through
 * the program's protection object and runs an answer on it while it is modal, and its result tells
 * whether the dialog closed. The fake message boxes record every request and hand out queued
 * answers, so each test checks the exact message and then the note's file bytes, its protection
 * flag and the content box.
 */
#include "core/store/notefile.h"
#include "modalanswer.h"
#include "runningprogram.h"
#include "smalldisk.h"
#include "ui/forms/lockform.h"
#include "ui/settings/settingsfilewriter.h"
#include "ui/skin/picturebutton.h"
#include "ui/workflow/noteworkflow.h"
#include "ui/workflow/protectiondialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Answer = std::function<void(LockForm &)>;

// Replaces a box's text the way typing over a selection does; with an empty text the old text
// stays, selected.
void type(LockForm &dialog, int box, const QString &text)
{
    QLineEdit *edit = dialog.box(box);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// A click on OK, and then its command, which runs once the mouse event has returned.
void clickOk(LockForm &dialog)
{
    // With no position given, the click lands in the middle of the OK button.
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
}

bool stillOpen(const LockForm &dialog)
{
    return dialog.isVisible();
}

MessageBoxRequest lockMessage(const QString &text)
{
    // The form every lock refusal takes: the lock title, an exclamation icon and a single OK
    // button that is also the default.
    return {u"Quillbox: Lock"_s, text, MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok};
}

bool sameRequest(const MessageBoxRequest &a, const MessageBoxRequest &b)
{
    // Every field the tests set is compared, defaultButton included, so a changed default fails
    // the check.
    return a.title == b.title && a.text == b.text && a.icon == b.icon && a.buttons == b.buttons &&
           a.defaultButton == b.defaultButton;
}

} // namespace

class TestLockForm final : public QObject
{
    Q_OBJECT

    std::unique_ptr<RunningProgram> m_fixture;

    Program &program() { return *m_fixture->program; }
    FakeMessageBoxes &messages() { return m_fixture->fakes.messageBoxes; }

    bool answerProtection(const Answer &answer)
    {
        // Opens the dialog the way the Lock button does; answer runs while the dialog is the modal
        // widget.
        return answerModal<LockForm>([this] { program().protection().openProtectionDialog(); }, answer);
    }

    bool answerSearch(const Answer &answer)
    {
        return answerModal<LockForm>([this] { program().protection().openSearch(); }, answer);
    }

    // Locks note n with the password through the dialog, then selects it afresh (locked again).
    void lockNote(int n, const QString &password)
    {
        // The first select shows the note, so the dialog opens with the two boxes of a new
        // password.
        m_fixture->select(n);
        QVERIFY(answerProtection([&](LockForm &d) {
            type(d, 0, password);
            type(d, 1, password);
            clickOk(d);
        }));
        // Selecting again drops the unlock that a lock leaves behind, so the note is locked when
        // the test goes on.
        m_fixture->select(n);
    }

    // The auto_lock line of quillbox.ini, or "missing".
    QString autoLockInFile()
    {
        // The settings file is read raw, so the test sees what the settings writer stored, not the
        // value in memory.
        QFile file(m_fixture->directory() + u"quillbox.ini"_s);
        if (!file.open(QIODevice::ReadOnly))
            return u"missing"_s;
        for (const QByteArray &line : file.readAll().split('\n')) {
            // Only the first auto_lock= line counts; trimming drops a trailing \r.
            if (line.startsWith("auto_lock="))
                return QString::fromLatin1(line.trimmed());
        }
        return u"missing"_s;
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<RunningProgram>();
        QVERIFY(m_fixture->loaded);
        // Listed as Shopping, Secret plans, Travel LOG, Bank codes.
        m_fixture->addNotes({u"Bank codes"_s, u"Travel LOG"_s, u"Secret plans"_s, u"Shopping"_s});
        // No row is selected, so each test picks its note itself.
        m_fixture->c().List1->setCurrentRow(-1);
    }
    void cleanup() { m_fixture.reset(); }

    void formMatchesTheNote();
    void lockScramblesTheNote();
    void lockRefusals_data();
    void lockRefusals();
    void unlockNeedsTheExactPassword();
    void unlockPermanentlyStoresPlainText();
    void passwordChange_data();
    void passwordChange();
    void removeProtectionAsksFirst();
    void autoLockFollowsCheck1_data();
    void autoLockFollowsCheck1();
    void enterOnACheckBoxMeansOk();
    void search_data();
    void search();
    void searchRefusesAnEmptyText();
    void failedWriteKeepsTheNote();
    void protectionKeepsEveryByteOfALongNote_data();
    void protectionKeepsEveryByteOfALongNote();
};

void TestLockForm::formMatchesTheNote()
{
    m_fixture->select(2);
    // The answer only looks and does not close the dialog, so the result is false.
    QVERIFY(!answerProtection([](LockForm &d) {
        QCOMPARE(d.windowTitle(), u"Quillbox - Lock"_s);
        // A note that is not yet protected asks for a password and its confirmation: two boxes of
        // up to six hidden characters, with Check2 hidden.
        QCOMPARE(d.shownBoxes(), 2);
        QVERIFY(d.box(0)->isVisible() && d.box(1)->isVisible() && !d.box(2)->isVisible());
        QCOMPARE(d.box(0)->echoMode(), QLineEdit::Password);
        QCOMPARE(d.box(0)->maxLength(), 6);
        QVERIFY(!d.findChild<QCheckBox *>(u"Check2"_s)->isVisible());
        QCOMPARE(d.findChild<QLabel *>(u"Label1_1"_s)->text(), u"retype to confirm:"_s);
        // The OK button sits level with the first box.
        QCOMPARE(d.okButton()->y(), d.box(0)->y());
    }));
    // The main window is enabled again once the dialog is gone; the next test shows it disabled
    // while the dialog is open.
    QVERIFY(program().form().isEnabled());

    // Without a selected note the Lock button's dialog does not open.
    program().form().controls().List1->setCurrentRow(-1);
    program().protection().openProtectionDialog();
    // No modal widget means that no dialog opened.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestLockForm::lockScramblesTheNote()
{
    m_fixture->select(2);
    QVERIFY(answerProtection([this](LockForm &d) {
        QVERIFY(!program().form().isEnabled());
        QTest::keyClicks(d.box(0), u"pa55wd"_s);
        QTest::keyClick(d.box(0), Qt::Key_Return); // moves on to the confirmation box
        QCOMPARE(d.focusWidget(), d.box(1));
        QTest::keyClicks(d.box(1), u"pa55wd"_s);
        // Return in the confirmation box confirms the lock and closes the dialog.
        QTest::keyClick(d.box(1), Qt::Key_Return);
    }));
    // A lock that succeeds shows no message.
    QVERIFY(messages().requests.isEmpty());
    const NoteRecord &note = program().store().collection().note(2);
    QVERIFY(note.isProtected);
    // The content no longer stands in the file in plain form, but the subject still does.
    QVERIFY(!m_fixture->noteFileBytes(2).contains("Secret plans content"));
    QVERIFY(m_fixture->noteFileBytes(2).contains("Secret plans"));
    // Readable until another selection, then denied.
    QCOMPARE(program().form().controls().Text1->toPlainText(), RunningProgram::contentOf(u"Secret plans"_s));
    QVERIFY(program().store().NoteUnlocked());
    m_fixture->select(2);
    // Once selected afresh, the note reads as AccessDeniedText, while the password still checks.
    QCOMPARE(program().store().ReadNoteText(2), QString(NoteStore::AccessDeniedText));
    QVERIFY(program().store().CheckNotePassword(2, u"pa55wd"_s));
}

void TestLockForm::lockRefusals_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("message");
    const QString mismatch = u"Passwords you entered do not match.  Please try again."_s;
    // Two empty boxes give the invalid-password message. One empty box against a filled one counts
    // as a mismatch, and so does a difference in case alone.
    QTest::newRow("both empty") << QString() << QString() << u"Invalid password.  Please try again."_s;
    QTest::newRow("confirmation empty") << u"abc"_s << QString() << mismatch;
    QTest::newRow("password empty") << QString() << u"abc"_s << mismatch;
    QTest::newRow("different case") << u"abc"_s << u"aBc"_s << mismatch;
}

void TestLockForm::lockRefusals()
{
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(QString, message);
    m_fixture->select(1);
    // The bytes before the attempt, to show that a refusal writes nothing.
    const QByteArray before = m_fixture->noteFileBytes(1);
    QVERIFY(!answerProtection([&](LockForm &d) {
        type(d, 0, password);
        type(d, 1, confirmation);
        clickOk(d);
        QVERIFY(stillOpen(d));
        // The typed texts stay; the first box has the focus with its text selected.
        QCOMPARE(d.boxText(1), confirmation);
        QCOMPARE(d.focusWidget(), d.box(0));
        // The first box's whole text is selected, so the next typing replaces it.
        QCOMPARE(d.box(0)->selectedText(), password);
        QVERIFY(!d.box(0)->isReadOnly());
    }));
    QCOMPARE(messages().requests.size(), 1);
    QVERIFY(sameRequest(messages().requests.first(), lockMessage(message)));
    QVERIFY(!program().store().collection().note(1).isProtected);
    QCOMPARE(m_fixture->noteFileBytes(1), before);
}

void TestLockForm::unlockNeedsTheExactPassword()
{
    lockNote(3, u"Key9"_s);
    QVERIFY(!answerProtection([&](LockForm &d) {
        // A locked note asks for one password, and Check2 appears beside it.
        QCOMPARE(d.shownBoxes(), 1);
        QVERIFY(d.findChild<QCheckBox *>(u"Check2"_s)->isVisible());
        // "key9" differs from "Key9" only in case, and is refused.
        type(d, 0, u"key9"_s);
        clickOk(d);
    }));
    QCOMPARE(messages().requests.size(), 1);
    QVERIFY(
        sameRequest(messages().requests.first(), lockMessage(u"Incorrect password.  Please try again."_s)));
    QVERIFY(!program().store().NoteUnlocked());

    const QByteArray scrambled = m_fixture->noteFileBytes(3);
    QVERIFY(answerProtection([](LockForm &d) {
        type(d, 0, u"Key9"_s);
        QTest::keyClick(d.box(0), Qt::Key_Return); // the only box: Enter means OK
    }));
    QVERIFY(program().store().NoteUnlocked());
    QCOMPARE(program().store().NoteUnlocked(), true);
    QCOMPARE(program().form().controls().Text1->toPlainText(), RunningProgram::contentOf(u"Travel LOG"_s));
    // Unlocked for this selection only: the file stays scrambled.
    QCOMPARE(m_fixture->noteFileBytes(3), scrambled);
    QVERIFY(program().store().collection().note(3).isProtected);
}

void TestLockForm::unlockPermanentlyStoresPlainText()
{
    lockNote(4, u"xy"_s);
    QVERIFY(answerProtection([](LockForm &d) {
        type(d, 0, u"xy"_s);
        // With Check2 checked the unlock removes the protection: the file is rewritten with plain
        // content and nothing is left unlocked for the selection.
        d.findChild<QCheckBox *>(u"Check2"_s)->setChecked(true);
        clickOk(d);
    }));
    QVERIFY(!program().store().collection().note(4).isProtected);
    QVERIFY(!program().store().NoteUnlocked());
    QVERIFY(m_fixture->noteFileBytes(4).contains("Bank codes content"));
    QCOMPARE(program().form().controls().Text1->toPlainText(), RunningProgram::contentOf(u"Bank codes"_s));
}

void TestLockForm::passwordChange_data()
{
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("message"); // empty: the change is made
    // focusBox is the box that holds the focus after a refusal, or -1 when the change is made.
    QTest::addColumn<int>("focusBox");
    QTest::newRow("changed") << u"old1"_s << u"new2"_s << u"new2"_s << QString() << -1;
    // With the old password wrong and the new ones different, the mismatch is the one reported,
    // and the focus goes to box 1.
    QTest::newRow("new ones differ, reported before the old one")
        << u"wrong"_s << u"new2"_s << u"new3"_s
        << u"New passwords you entered do not match.  Please try again."_s << 1;
    QTest::newRow("old one wrong") << u"wrong"_s << u"new2"_s << u"new2"_s
                                   << u"Incorrect old password.  Please try again."_s << 0;
}

void TestLockForm::passwordChange()
{
    QFETCH(QString, oldPassword);
    QFETCH(QString, newPassword);
    QFETCH(QString, confirmation);
    QFETCH(QString, message);
    QFETCH(int, focusBox);
    lockNote(2, u"old1"_s);
    // The note is unlocked for this selection first; the next opening of the dialog then shows
    // three boxes, for a password change.
    QVERIFY(answerProtection([](LockForm &d) {
        type(d, 0, u"old1"_s);
        clickOk(d);
    }));
    const bool closed = answerProtection([&](LockForm &d) {
        QCOMPARE(d.shownBoxes(), 3);
        type(d, 0, oldPassword);
        type(d, 1, newPassword);
        type(d, 2, confirmation);
        clickOk(d);
        // After a refusal the dialog stays open and the focus marks the box to retype.
        if (focusBox >= 0)
            QCOMPARE(d.focusWidget(), d.box(focusBox));
    });
    NoteStore &store = program().store();
    // In every row the note stays protected and its content never stands in the file in plain
    // form.
    QVERIFY(store.collection().note(2).isProtected);
    QVERIFY(!m_fixture->noteFileBytes(2).contains("Secret plans content"));
    if (message.isEmpty()) {
        QVERIFY(closed);
        QVERIFY(messages().requests.isEmpty());
        QVERIFY(store.CheckNotePassword(2, newPassword));
        // Once the change is made, the old password no longer opens the note.
        QVERIFY(!store.CheckNotePassword(2, u"old1"_s));
        m_fixture->select(2);
        QVERIFY(answerProtection([&](LockForm &d) {
            type(d, 0, newPassword);
            clickOk(d);
        }));
        QCOMPARE(program().form().controls().Text1->toPlainText(),
                 RunningProgram::contentOf(u"Secret plans"_s));
    } else {
        QVERIFY(!closed);
        QCOMPARE(messages().requests.size(), 1);
        QVERIFY(sameRequest(messages().requests.first(), lockMessage(message)));
        // A refused change leaves the old password in force.
        QVERIFY(store.CheckNotePassword(2, u"old1"_s));
    }
}

void TestLockForm::removeProtectionAsksFirst()
{
    lockNote(1, u"pw"_s);
    // The note is unlocked, so the dialog opens in its three-box change form; the right old
    // password with both new boxes empty asks whether to remove the protection.
    QVERIFY(answerProtection([](LockForm &d) {
        type(d, 0, u"pw"_s);
        clickOk(d);
    }));
    const MessageBoxRequest question{u"Quillbox: Lock"_s,
                                     u"Are you sure you want to disable the password protection\n"
                                     "of current selected note?"_s,
                                     MessageIcon::Question, MessageButtons::OkCancel, MessageAnswer::Cancel};
    // The first question is answered Cancel and the second Ok.
    messages().answers = {MessageAnswer::Cancel, MessageAnswer::Ok};
    QVERIFY(answerProtection([&](LockForm &d) {
        type(d, 0, u"pw"_s);
        clickOk(d);
        QVERIFY(stillOpen(d));
        // After Cancel the dialog stays open with the focus on the first new-password box, and the
        // note is still protected.
        QCOMPARE(d.focusWidget(), d.box(1));
        QVERIFY(program().store().collection().note(1).isProtected);
        clickOk(d);
    }));
    QCOMPARE(messages().requests.size(), 2);
    QVERIFY(sameRequest(messages().requests[0], question));
    QVERIFY(sameRequest(messages().requests[1], question));
    // After Ok the protection is gone and the file holds the content in plain form.
    QVERIFY(!program().store().collection().note(1).isProtected);
    QVERIFY(!program().store().NoteUnlocked());
    QVERIFY(m_fixture->noteFileBytes(1).contains("Shopping content"));
    QCOMPARE(program().form().controls().Text1->toPlainText(), RunningProgram::contentOf(u"Shopping"_s));
}

void TestLockForm::autoLockFollowsCheck1_data()
{
    QTest::addColumn<bool>("search");
    QTest::addColumn<int>("closeKey");
    QTest::addColumn<QString>("stored");
    QTest::newRow("lock form, Cancel") << false << int(Qt::Key_Escape) << u"auto_lock=yes"_s;
    // F9 does not close the dialog, so the answer then presses Escape.
    QTest::newRow("lock form, F9 refused then Cancel") << false << int(Qt::Key_F9) << u"auto_lock=yes"_s;
    // In the search dialog Check1 means match case, so checking it leaves auto_lock off.
    QTest::newRow("search form: the box means match case")
        << true << int(Qt::Key_Escape) << u"auto_lock=no"_s;
}

void TestLockForm::autoLockFollowsCheck1()
{
    QFETCH(bool, search);
    QFETCH(int, closeKey);
    QFETCH(QString, stored);
    // Starts with the pop-up off, in memory and in the file.
    program().settings().auto_lock = false;
    // The write reports success through ok, and the file then holds auto_lock=no.
    QVERIFY(program().settingsWriter().write().ok);
    QCOMPARE(autoLockInFile(), u"auto_lock=no"_s);
    m_fixture->select(1);
    const Answer toggleAndClose = [&](LockForm &d) {
        // Check1 starts unchecked because auto_lock is off.
        QVERIFY(!d.check1Checked());
        d.findChild<QCheckBox *>(u"Check1"_s)->setChecked(true);
        QTest::keyClick(d.box(0), Qt::Key(closeKey));
        if (stillOpen(d))
            QTest::keyClick(d.box(0), Qt::Key_Escape);
    };
    QVERIFY(search ? answerSearch(toggleAndClose) : answerProtection(toggleAndClose));
    // Even when the lock dialog is closed by Cancel, Check1's new state is kept in memory and
    // written to the file.
    QCOMPARE(program().settings().auto_lock, !search);
    QCOMPARE(autoLockInFile(), stored);
    // Closing without OK leaves the note unprotected.
    QVERIFY(!program().store().collection().note(1).isProtected);
}

void TestLockForm::enterOnACheckBoxMeansOk()
{
    lockNote(2, u"abc"_s);
    QVERIFY(answerProtection([](LockForm &d) {
        type(d, 0, u"abc"_s);
        QCheckBox *check1 = d.findChild<QCheckBox *>(u"Check1"_s);
        check1->setFocus();
        // Return on a check box acts as OK and does not toggle the box.
        QTest::keyClick(check1, Qt::Key_Return);
    }));
    QVERIFY(program().store().NoteUnlocked());
    // Check1 was not changed, so the pop-up stays on.
    QVERIFY(program().settings().auto_lock);
    QCOMPARE(autoLockInFile(), u"auto_lock=yes"_s);
}

void TestLockForm::search_data()
{
    QTest::addColumn<int>("selectedRow");
    QTest::addColumn<bool>("fromFirst");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("foundRow"); // -1: not found
    // Subjects: Shopping, Secret plans, Travel LOG, Bank codes.
    QTest::newRow("from the first note") << 3 << true << false << u"s"_s << 0;
    QTest::newRow("no selection starts at the first") << -1 << false << false << u"codes"_s << 3;
    QTest::newRow("from the selected note, itself included") << 1 << false << false << u"plan"_s << 1;
    // Started at row 2, "shop" would match only Shopping, which lies above, so nothing is found.
    QTest::newRow("never above the start, no wrap") << 2 << false << false << u"shop"_s << -1;
    // Without match case, "log" finds "Travel LOG" in row 2.
    QTest::newRow("lower case finds upper case") << -1 << true << false << u"log"_s << 2;
    QTest::newRow("match case refuses other case") << -1 << true << true << u"log"_s << -1;
    QTest::newRow("match case finds same case") << -1 << true << true << u"LOG"_s << 2;
}

void TestLockForm::search()
{
    QFETCH(int, selectedRow);
    QFETCH(bool, fromFirst);
    QFETCH(bool, matchCase);
    QFETCH(QString, text);
    QFETCH(int, foundRow);
    QListWidget *list = program().form().controls().List1;
    list->setCurrentRow(selectedRow);
    // In search mode the box shows its text and takes up to 32 characters, with Check2 (from the
    // first note) on and Check1 (match case) off.
    const bool closed = answerSearch([&](LockForm &d) {
        QCOMPARE(d.box(0)->echoMode(), QLineEdit::Normal);
        QCOMPARE(d.box(0)->maxLength(), 32);
        QVERIFY(d.check2Checked());
        QVERIFY(!d.check1Checked());
        d.findChild<QCheckBox *>(u"Check2"_s)->setChecked(fromFirst);
        d.findChild<QCheckBox *>(u"Check1"_s)->setChecked(matchCase);
        type(d, 0, text);
        clickOk(d);
        // When nothing is found the dialog stays open with the text selected for retyping.
        if (foundRow < 0)
            QCOMPARE(d.box(0)->selectedText(), text);
    });
    // The search text is kept whether or not it was found.
    QCOMPARE(program().protection().LastSearchText(), text);
    if (foundRow >= 0) {
        QVERIFY(closed);
        QCOMPARE(list->currentRow(), foundRow);
        QVERIFY(messages().requests.isEmpty());
    } else {
        QVERIFY(!closed);
        // A miss leaves the selection where it was and is reported in one information box.
        QCOMPARE(list->currentRow(), selectedRow);
        QCOMPARE(messages().requests.size(), 1);
        QVERIFY(
            sameRequest(messages().requests.first(),
                        {u"Quillbox: Search"_s,
                         u"Quillbox has finished searching all notes' subject lines.\nNo match is found."_s,
                         MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok}));
    }
    // The next search offers the text, selected whole.
    answerSearch([&](LockForm &d) { QCOMPARE(d.box(0)->selectedText(), text); });
}

void TestLockForm::searchRefusesAnEmptyText()
{
    // OK on an empty box is refused with a message, the dialog stays open, and the empty text is
    // not kept as the last search.
    QVERIFY(!answerSearch([](LockForm &d) { clickOk(d); }));
    QCOMPARE(messages().requests.size(), 1);
    QVERIFY(sameRequest(messages().requests.first(),
                        {u"Quillbox: Search"_s, u"The word you entered is empty.  Please enter again."_s,
                         MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok}));
    QCOMPARE(program().protection().LastSearchText(), QString());
}

void TestLockForm::failedWriteKeepsTheNote()
{
    // The tmpfs lasts for this whole test; the fixture sits in an inner block, so the program ends
    // before the disk is unmounted.
    SmallDisk disk;
    if (!disk.mounted())
        QSKIP("mounting a tmpfs is not permitted here");
    {
        RunningProgram fixture(disk.path());
        QVERIFY(fixture.loaded);
        fixture.addNotes({u"Diary"_s});
        fixture.select(1);
        const QByteArray before = fixture.noteFileBytes(1);
        // Filling the disk makes the lock's write of the note file fail.
        QVERIFY(disk.fill());
        QString keptText;
        const bool closed =
            answerModal<LockForm>([&] { fixture.program->protection().openProtectionDialog(); },
                                  [&](LockForm &d) {
                                      type(d, 0, u"pw"_s);
                                      type(d, 1, u"pw"_s);
                                      clickOk(d);
                                      // Read while the dialog is still open, after the refusal.
                                      keptText = d.boxText(0);
                                  });
        QVERIFY(!closed);
        QCOMPARE(keptText, u"pw"_s);
        const QList<MessageBoxRequest> &requests = fixture.fakes.messageBoxes.requests;
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().title, u"Quillbox: Lock"_s);
        QCOMPARE(requests.first().icon, MessageIcon::Exclamation);
        // The system's reason follows the sentence.
        const QString sentence = u"The note could not be saved, so its protection is unchanged:\n"_s;
        QVERIFY(requests.first().text.startsWith(sentence));
        // Longer than the sentence, so a reason follows it.
        QVERIFY(requests.first().text.size() > sentence.size());
        QVERIFY(!fixture.program->store().collection().note(1).isProtected);
        QVERIFY(!fixture.program->store().NoteUnlocked());
        // The failed write leaves the file as it was, with the note neither protected nor
        // unlocked.
        QCOMPARE(fixture.noteFileBytes(1), before);
    }
}

void TestLockForm::protectionKeepsEveryByteOfALongNote_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("shown");
    // 1024 * 1024 / 5 = 209715 copies of the five characters "word " give one line of 1048575
    // characters.
    QTest::newRow("1 MiB line, shown in pieces") << u"word "_s.repeated(1024 * 1024 / 5) << true;
    // "line\r\n" has six characters, so the text is about six fifths of LargestShownNoteFile long,
    // and the content box shows no content for it.
    QTest::newRow("too large to show")
        << u"line\r\n"_s.repeated(NoteStore::LargestShownNoteFile / 5) << false;
}

// Locking, changing the password and unlocking store the note's own text, never what the content
// box shows in its place.
void TestLockForm::protectionKeepsEveryByteOfALongNote()
{
    QFETCH(QString, content);
    QFETCH(bool, shown);
    NoteStore &store = program().store();
    QVERIFY(store.SaveNewNote(u"Long"_s, content).ok);
    // The list is refilled, so the new note, saved as the newest, is row 0 and note 1.
    program().noteListRows().fill();
    QListWidget *list = program().form().controls().List1;
    // Clearing and then setting the row makes each selection a fresh one, which drops any unlock.
    const auto selectAfresh = [list] {
        list->setCurrentRow(-1);
        list->setCurrentRow(0);
    };
    // The stored content as first saved, before any protection, kept to compare at the end.
    const QByteArray stored = storedContentOf(m_fixture->noteFileBytes(1));
    selectAfresh();
    // content() has a value only when the box shows the note's own text, which it does for the
    // long line and not for the too-large note.
    QCOMPARE(program().noteWorkflow().contentBox().content().has_value(), shown);

    QVERIFY(answerProtection([](LockForm &d) {
        type(d, 0, u"old1"_s);
        type(d, 1, u"old1"_s);
        clickOk(d);
    }));
    QVERIFY(messages().requests.isEmpty());
    QVERIFY(store.collection().note(1).isProtected);
    // Selected afresh, the locked note is first unlocked through the one-box form; the next
    // opening of the dialog is the three-box change.
    selectAfresh();
    QVERIFY(answerProtection([](LockForm &d) {
        type(d, 0, u"old1"_s);
        clickOk(d);
    }));
    QVERIFY(answerProtection([](LockForm &d) {
        type(d, 0, u"old1"_s);
        type(d, 1, u"new2"_s);
        type(d, 2, u"new2"_s);
        clickOk(d);
    }));
    QVERIFY(messages().requests.isEmpty());
    QVERIFY(store.CheckNotePassword(1, u"new2"_s));
    selectAfresh();
    QVERIFY(answerProtection([](LockForm &d) {
        type(d, 0, u"new2"_s);
        // With Check2 checked, the unlock removes the protection and the file holds plain content
        // again.
        d.findChild<QCheckBox *>(u"Check2"_s)->setChecked(true);
        clickOk(d);
    }));
    QVERIFY(!store.collection().note(1).isProtected);
    // The final stored content equals the first byte for byte, though the box showed only pieces
    // of it or nothing at all.
    QCOMPARE(storedContentOf(m_fixture->noteFileBytes(1)), stored);
}

QTEST_MAIN(TestLockForm)
#include "tst_lockform.moc"
