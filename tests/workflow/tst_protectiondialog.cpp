/*
 * Checks the protection dialog's decision logic without a GUI. It covers which form a note's state
 * selects, how each form is set up, what the lock, unlock and password-change entries decide, the
 * subject search, and how keys map to dialog actions. Each test calls a free function and compares
 * the returned struct or enum. QTest runs each `X_data` slot first to fill the rows that `X`
 * fetches. A counting password check built on a lambda shows whether, and how often, a decision
 * consulted the stored password.
 */
#include "core/store/notecollection.h"
#include "core/workflow/protectiondecision.h"
#include "core/workflow/protectionform.h"
#include "core/workflow/subjectsearch.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Answers like the note store's password check and counts how often it was asked.
struct FakePasswordCheck
{
    // Aggregate initialisation sets only this member, as in `FakePasswordCheck
    // store{u"Secret"_s}`.
    QString password;
    // Each call of the returned check adds one, so the password-change rows can assert whether the
    // old password was checked at all.
    int asked = 0;

    // The lambda captures `this`, so the struct must outlive every use of the returned check. Its
    // comparison is exact and case-sensitive: "secret" fails against "Secret".
    PasswordCheck check()
    {
        return [this](const QString &typed) {
            ++asked;
            return typed == password;
        };
    }
};

// Row order follows the list order, and the search rows rely on this. The file base name is built
// from the count before each append, so the third subject gets "quil0002".
NoteCollection notesWithSubjects(const QStringList &subjects)
{
    NoteCollection notes;
    for (const QString &subject : subjects) {
        NoteRecord record;
        // The arguments are width 4, base 10 and fill '0', so a count of 7 becomes "quil0007".
        record.fileBaseName = u"quil%1"_s.arg(notes.count(), 4, 10, QLatin1Char('0'));
        record.subject = subject;
        notes.append(record);
    }
    return notes;
}

} // namespace

// Each `X_data` slot supplies the table for the slot `X` of the same name.
class TestProtectionDialog final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formFollowsTheNote_data();
    void formFollowsTheNote();
    void formLooks();
    void autoLockAfterClose();
    void lockForm_data();
    void lockForm();
    void unlockForm_data();
    void unlockForm();
    void passwordChangeForm_data();
    void passwordChangeForm();
    void removingProtectionAsksFirst();
    void search_data();
    void search();
    void emptySearchKeepsTheLastText();
    void dialogKeys_data();
    void dialogKeys();
};

// The last row passes the same locked state as "locked note" but yields Search, so the search flag
// decides the form before the protection state does.
void TestProtectionDialog::formFollowsTheNote_data()
{
    QTest::addColumn<bool>("search");
    QTest::addColumn<bool>("isProtected");
    QTest::addColumn<bool>("unlocked");
    QTest::addColumn<ProtectionForm>("form");
    QTest::newRow("plain note") << false << false << false << ProtectionForm::Lock;
    QTest::newRow("locked note") << false << true << false << ProtectionForm::Unlock;
    QTest::newRow("unlocked note") << false << true << true << ProtectionForm::PasswordChange;
    QTest::newRow("search over a locked note") << true << true << false << ProtectionForm::Search;
}

void TestProtectionDialog::formFollowsTheNote()
{
    QFETCH(bool, search);
    QFETCH(bool, isProtected);
    QFETCH(bool, unlocked);
    QFETCH(ProtectionForm, form);
    QCOMPARE(protectionForm(search, isProtected, unlocked), form);
}

void TestProtectionDialog::formLooks()
{
    // The lock form is given "old" as the last search text but still starts empty. Its first check
    // box follows the bool argument, here true.
    const ProtectionFormLook lock = protectionFormLook(ProtectionForm::Lock, true, u"old"_s);
    QCOMPARE(lock.windowTitle, u"Quillbox - Lock"_s);
    QCOMPARE(lock.boxCaptions, (QStringList{u"password:"_s, u"retype to confirm:"_s}));
    QVERIFY(lock.passwordCharacters);
    // Lock boxes accept at most 6 characters, while the search box accepts 32.
    QCOMPARE(lock.maxLength, 6);
    QVERIFY(!lock.check2Visible);
    QCOMPARE(lock.check1Caption, u"&Auto pop-up this window when a locked note is selected"_s);
    QVERIFY(lock.check1Checked);
    QVERIFY(lock.initialText.isEmpty());
    QVERIFY(
        lock.explanation.startsWith(u"To protect the current selected note, enter your password below.\n"_s));

    // The unlock form has a single box, and its second check box offers a permanent unlock that
    // starts unchecked.
    const ProtectionFormLook unlock = protectionFormLook(ProtectionForm::Unlock, false, QString());
    QCOMPARE(unlock.boxCaptions, QStringList{u"password:"_s});
    QVERIFY(unlock.check2Visible);
    QCOMPARE(unlock.check2Caption, u"&Unlock permanently"_s);
    QVERIFY(!unlock.check2Checked);
    // The false argument leaves the auto pop-up check box unchecked.
    QVERIFY(!unlock.check1Checked);

    // The password-change form shows three boxes and hides the second check box.
    const ProtectionFormLook change = protectionFormLook(ProtectionForm::PasswordChange, false, QString());
    QCOMPARE(change.boxCaptions,
             (QStringList{u"old password:"_s, u"new password:"_s, u"retype to confirm:"_s}));
    QVERIFY(!change.check2Visible);

    // The search form offers the last search text in a plain box, and never shows auto_lock.
    const ProtectionFormLook search = protectionFormLook(ProtectionForm::Search, true, u"milk"_s);
    QCOMPARE(search.explanation, u"Type a word or phrase and then click on OK.\n"
                                 u"Quillbox will search all notes' subject lines for the text."_s);
    QCOMPARE(search.boxCaptions, QStringList{u"Find:"_s});
    QVERIFY(!search.passwordCharacters);
    QCOMPARE(search.maxLength, 32);
    QCOMPARE(search.initialText, u"milk"_s);
    QCOMPARE(search.check2Caption, u"&Search from the first note"_s);
    QVERIFY(search.check2Visible && search.check2Checked);
    QCOMPARE(search.check1Caption, u"&Match case"_s);
    QVERIFY(!search.check1Checked);
    QVERIFY(search.searchTitle);
}

void TestProtectionDialog::autoLockAfterClose()
{
    // The `::` prefix calls the free function rather than this slot of the same name. For Lock and
    // Unlock the result equals the second argument. For PasswordChange and Search there is no
    // value.
    QCOMPARE(::autoLockAfterClose(ProtectionForm::Unlock, true, false), std::optional(true));
    QCOMPARE(::autoLockAfterClose(ProtectionForm::Lock, false, true), std::optional(false));
    QVERIFY(!::autoLockAfterClose(ProtectionForm::PasswordChange, true, true).has_value());
    QVERIFY(!::autoLockAfterClose(ProtectionForm::Search, true, false).has_value());
}

void TestProtectionDialog::lockForm_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("message"); // empty: the note is locked
    // Both boxes empty gives "invalid". A filled password with an empty confirmation counts as a
    // mismatch instead.
    QTest::newRow("both empty") << QString() << QString() << u"Invalid password.  Please try again."_s;
    QTest::newRow("one empty") << u"abc"_s << QString()
                               << u"Passwords you entered do not match.  Please try again."_s;
    // The match is case-sensitive, so "abc" and "aBc" differ.
    QTest::newRow("case differs") << u"abc"_s << u"aBc"_s
                                  << u"Passwords you entered do not match.  Please try again."_s;
    QTest::newRow("alike") << u"abc"_s << u"abc"_s << QString();
}

void TestProtectionDialog::lockForm()
{
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(QString, message);

    // Success closes the dialog with a Lock change carrying the typed password. Any failure keeps
    // it open, with focus on box 0 and an exclamation OK box titled "Quillbox: Lock".
    const ProtectionDecision decision = decideLockForm(password, confirmation);
    if (message.isEmpty()) {
        QCOMPARE(decision.step, ProtectionStep::Close);
        QCOMPARE(decision.change, ProtectionChange::Lock);
        QCOMPARE(decision.password, password);
        QVERIFY(!decision.message.has_value());
        return;
    }
    QCOMPARE(decision.step, ProtectionStep::StayOpen);
    QCOMPARE(decision.focusBox, 0);
    QVERIFY(decision.message.has_value());
    QCOMPARE(decision.message->text, message);
    QCOMPARE(decision.message->title, u"Quillbox: Lock"_s);
    QCOMPARE(decision.message->icon, MessageIcon::Exclamation);
    QCOMPARE(decision.message->buttons, MessageButtons::Ok);
}

void TestProtectionDialog::unlockForm_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("permanently");
    QTest::addColumn<ProtectionStep>("step");
    QTest::addColumn<ProtectionChange>("change");
    QTest::newRow("for this selection")
        << u"Secret"_s << false << ProtectionStep::Close << ProtectionChange::Unlock;
    QTest::newRow("permanently") << u"Secret"_s << true << ProtectionStep::Close
                                 << ProtectionChange::UnlockPermanently;
    // The change column is not compared for StayOpen rows, so Lock here is a placeholder value.
    QTest::newRow("wrong case") << u"secret"_s << false << ProtectionStep::StayOpen << ProtectionChange::Lock;
}

void TestProtectionDialog::unlockForm()
{
    QFETCH(QString, typed);
    QFETCH(bool, permanently);
    QFETCH(ProtectionStep, step);
    QFETCH(ProtectionChange, change);

    // The typed text is checked against "Secret", so only an exact case match closes the dialog.
    FakePasswordCheck store{u"Secret"_s};
    const ProtectionDecision decision = decideUnlockForm(typed, permanently, store.check());
    QCOMPARE(decision.step, step);
    if (step == ProtectionStep::Close) {
        QCOMPARE(decision.change, change);
        QCOMPARE(decision.password, typed); // the in-memory key block is made afresh from it
    } else {
        // The message is dereferenced without a presence check, so every StayOpen unlock outcome
        // must carry one.
        QCOMPARE(decision.message->text, u"Incorrect password.  Please try again."_s);
        QCOMPARE(decision.focusBox, 0);
    }
}

void TestProtectionDialog::passwordChangeForm_data()
{
    QTest::addColumn<QStringList>("boxes"); // old, new, retyped
    QTest::addColumn<ProtectionStep>("step");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focusBox");
    QTest::addColumn<int>("checksAsked");

    // Zero checks and focus on box 1 show that the two new boxes are compared before the old
    // password is verified: "new1" against "new2" fails first.
    QTest::newRow("new ones differ, reported before a wrong old one")
        << QStringList{u"wrong"_s, u"new1"_s, u"new2"_s} << ProtectionStep::StayOpen
        << u"New passwords you entered do not match.  Please try again."_s << 1 << 0;
    // A wrong old password takes one check and sends focus back to box 0.
    QTest::newRow("wrong old one") << QStringList{u"wrong"_s, u"new1"_s, u"new1"_s}
                                   << ProtectionStep::StayOpen
                                   << u"Incorrect old password.  Please try again."_s << 0 << 1;
    QTest::newRow("new password") << QStringList{u"old"_s, u"new1"_s, u"new1"_s} << ProtectionStep::Close
                                  << QString() << 0 << 1;
    // The old password is checked once and passes. Empty new boxes then produce the removal
    // question, with focus on box 1 instead of a close.
    QTest::newRow("empty new password asks")
        << QStringList{u"old"_s, QString(), QString()} << ProtectionStep::AskRemoveProtection
        << u"Are you sure you want to disable the password protection\n"
           u"of current selected note?"_s
        << 1 << 1;
}

void TestProtectionDialog::passwordChangeForm()
{
    QFETCH(QStringList, boxes);
    QFETCH(ProtectionStep, step);
    QFETCH(QString, message);
    QFETCH(int, focusBox);
    QFETCH(int, checksAsked);

    FakePasswordCheck store{u"old"_s};
    const ProtectionDecision decision = decidePasswordChangeForm(boxes[0], boxes[1], boxes[2], store.check());
    QCOMPARE(decision.step, step);
    // This count proves the order of the checks, not just their results.
    QCOMPARE(store.asked, checksAsked);
    if (step == ProtectionStep::Close) {
        QCOMPARE(decision.change, ProtectionChange::ChangePassword);
        QCOMPARE(decision.password, boxes[1]);
        return;
    }
    // The title is "Quillbox: Lock" both for error messages and for the removal question.
    QCOMPARE(decision.message->text, message);
    QCOMPARE(decision.message->title, u"Quillbox: Lock"_s);
    QCOMPARE(decision.focusBox, focusBox);
}

void TestProtectionDialog::removingProtectionAsksFirst()
{
    FakePasswordCheck store{u"old"_s};
    // Passing the right old password with both new boxes empty reaches the removal question.
    const ProtectionDecision question =
        decidePasswordChangeForm(u"old"_s, QString(), QString(), store.check());
    QCOMPARE(question.message->icon, MessageIcon::Question);
    QCOMPARE(question.message->buttons, MessageButtons::OkCancel);
    // Cancel as the default button means pressing Enter on the question keeps the protection.
    QCOMPARE(question.message->defaultButton, MessageAnswer::Cancel);

    // Cancelling keeps the dialog open without another message and returns focus to the
    // new-password box, index 1.
    const ProtectionDecision kept = decisionAfterRemoveQuestion(MessageAnswer::Cancel);
    QCOMPARE(kept.step, ProtectionStep::StayOpen);
    QVERIFY(!kept.message.has_value());
    QCOMPARE(kept.focusBox, 1);

    // Only Ok turns the question into a close with a RemoveProtection change.
    const ProtectionDecision removed = decisionAfterRemoveQuestion(MessageAnswer::Ok);
    QCOMPARE(removed.step, ProtectionStep::Close);
    QCOMPARE(removed.change, ProtectionChange::RemoveProtection);
}

void TestProtectionDialog::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fromFirst");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<int>("selectedRow");
    QTest::addColumn<int>("foundRow");

    // Subjects: row 0 "Milk run", row 1 "Shopping list", row 2 "MILK prices", row 3 "Garden".
    QTest::newRow("from the first note") << u"milk"_s << true << false << 2 << 0;
    // Without fromFirst the search starts at the selected row itself, so row 2 "MILK prices" is
    // found.
    QTest::newRow("from the selected note itself") << u"milk"_s << false << false << 2 << 2;
    // Starting at row 3 "Garden" finds nothing, and the search does not wrap back to rows 0 to 2.
    QTest::newRow("never above the start") << u"milk"_s << false << false << 3 << -1;
    // A selected row of -1 starts at row 0, and "list" is found in row 1.
    QTest::newRow("no selection starts at the first") << u"list"_s << false << false << -1 << 1;
    QTest::newRow("case ignored") << u"PRICES"_s << true << false << -1 << 2;
    // With case matched, "milk" occurs in neither "Milk run" nor "MILK prices", so the result is
    // -1.
    QTest::newRow("case matched") << u"milk"_s << true << true << -1 << -1;
    QTest::newRow("case matched finds") << u"MILK"_s << true << true << -1 << 2;
    // Matching is by substring, so "den" is found inside "Garden".
    QTest::newRow("anywhere in the subject") << u"den"_s << true << true << -1 << 3;
}

void TestProtectionDialog::search()
{
    QFETCH(QString, text);
    QFETCH(bool, fromFirst);
    QFETCH(bool, matchCase);
    QFETCH(int, selectedRow);
    QFETCH(int, foundRow);

    const NoteCollection notes =
        notesWithSubjects({u"Milk run"_s, u"Shopping list"_s, u"MILK prices"_s, u"Garden"_s});
    const SearchOutcome outcome = searchSubjects(notes, text, fromFirst, matchCase, selectedRow);
    QCOMPARE(outcome.foundRow, foundRow);
    // Every non-empty search records its text as the last search text, whether or not a row was
    // found.
    QCOMPARE(outcome.lastSearchText, std::optional(text));
    if (foundRow >= 0) {
        QVERIFY(!outcome.message.has_value());
        return;
    }
    // A search that finds no row reports an information message rather than an error.
    QVERIFY(outcome.message.has_value());
    QCOMPARE(outcome.message->title, u"Quillbox: Search"_s);
    QCOMPARE(outcome.message->text,
             u"Quillbox has finished searching all notes' subject lines.\nNo match is found."_s);
    QCOMPARE(outcome.message->icon, MessageIcon::Information);
}

void TestProtectionDialog::emptySearchKeepsTheLastText()
{
    // An empty search text yields no last search text at all, so the previous one is not
    // overwritten. An exclamation message asks for new input.
    const SearchOutcome outcome = searchSubjects(notesWithSubjects({u"Milk"_s}), QString(), true, false, 0);
    QCOMPARE(outcome.foundRow, -1);
    QVERIFY(!outcome.lastSearchText.has_value());
    QCOMPARE(outcome.message->text, u"The word you entered is empty.  Please enter again."_s);
    QCOMPARE(outcome.message->title, u"Quillbox: Search"_s);
    QCOMPARE(outcome.message->icon, MessageIcon::Exclamation);
}

void TestProtectionDialog::dialogKeys_data()
{
    // Keys are stored as `int` values of `Qt::Key`, matching the first parameter of
    // `protectionKeyAction`.
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<ProtectionFocus>("focus");
    QTest::addColumn<int>("shownBoxes");
    QTest::addColumn<ProtectionKeyAction>("action");

    const Qt::KeyboardModifiers plain = Qt::NoModifier;
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const auto other = ProtectionFocus::Other;
    // Esc, F12, Alt+F4 and Alt+C all cancel. F9 and Alt+K act as OK.
    QTest::newRow("Esc") << int(Qt::Key_Escape) << plain << other << 1 << ProtectionKeyAction::Cancel;
    QTest::newRow("F12") << int(Qt::Key_F12) << plain << other << 1 << ProtectionKeyAction::Cancel;
    QTest::newRow("Alt+F4") << int(Qt::Key_F4) << alt << other << 1 << ProtectionKeyAction::Cancel;
    QTest::newRow("Alt+C") << int(Qt::Key_C) << alt << other << 1 << ProtectionKeyAction::Cancel;
    // An unmodified C while a box has focus gives None, so the letter is typed into the box
    // instead of cancelling.
    QTest::newRow("plain C types") << int(Qt::Key_C) << plain << ProtectionFocus::Box0 << 1
                                   << ProtectionKeyAction::None;
    QTest::newRow("F9") << int(Qt::Key_F9) << plain << other << 1 << ProtectionKeyAction::Ok;
    QTest::newRow("Alt+K") << int(Qt::Key_K) << alt << other << 1 << ProtectionKeyAction::Ok;
    // Enter in a box goes to the next box while a later box is shown: Box0 of 2 and Box1 of 3 do.
    // In the last shown box it acts as OK.
    QTest::newRow("Enter to the next box")
        << int(Qt::Key_Return) << plain << ProtectionFocus::Box0 << 2 << ProtectionKeyAction::NextBox;
    QTest::newRow("Enter in the only box")
        << int(Qt::Key_Return) << plain << ProtectionFocus::Box0 << 1 << ProtectionKeyAction::Ok;
    // Key_Enter from the keypad behaves like Key_Return.
    QTest::newRow("Enter in the second of three")
        << int(Qt::Key_Enter) << plain << ProtectionFocus::Box1 << 3 << ProtectionKeyAction::NextBox;
    QTest::newRow("Enter in the last of two")
        << int(Qt::Key_Return) << plain << ProtectionFocus::Box1 << 2 << ProtectionKeyAction::Ok;
    QTest::newRow("Enter in the third")
        << int(Qt::Key_Return) << plain << ProtectionFocus::Box2 << 3 << ProtectionKeyAction::Ok;
    // Enter on a check box acts as OK, while focus on any other control gives None.
    QTest::newRow("Enter on a check box")
        << int(Qt::Key_Return) << plain << ProtectionFocus::Check1 << 1 << ProtectionKeyAction::Ok;
    QTest::newRow("Enter elsewhere") << int(Qt::Key_Return) << plain << other << 2
                                     << ProtectionKeyAction::None;
}

void TestProtectionDialog::dialogKeys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(ProtectionFocus, focus);
    QFETCH(int, shownBoxes);
    QFETCH(ProtectionKeyAction, action);
    QCOMPARE(protectionKeyAction(key, modifiers, focus, shownBoxes), action);
}

// This creates a QCoreApplication-based main for the test. The `.moc` include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestProtectionDialog)
#include "tst_protectiondialog.moc"
