/*
 * Checks that the quick-help and about panel texts come back exactly as expected, character for
 * character, with CRLF line ends and tab-separated shortcut columns. Each slot calls one text
 * function and compares its whole result with a literal. Any edit to either text therefore needs
 * the matching literal changed here.
 */
#include "core/panels/paneltexts.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Runs without a QApplication (QTEST_APPLESS_MAIN), since both texts are plain strings and no
// widget is built.
class TestPanelTexts final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void quickHelpWhole();
    void aboutWhole();
};

// Compares the whole help text in one QCOMPARE, so a difference anywhere fails the test, even a
// single blank, tab or line ending.
void TestPanelTexts::quickHelpWhole()
{
    // Adjacent literals join into one, and the _s suffix turns the joined literal into a QString.
    // Every line ends in \r\n, and each shortcut line puts a tab between the action and its keys.
    const QString expected =
        u"QUILLBOX for Linux\r\n\r\n"
        "* This is the Quick Help.  Press the F1 key on your keyboard for the complete Quillbox help "
        "file.\r\n\r\n"
        "The program will create an initialization file (quillbox.ini) in the same directory that the "
        "program is "
        "stored.  Please do not delete and/or modify any file directly by yourself.  Doing so might cause "
        "unexpected loss of data in your notes.\r\n\r\n"
        "To enable sound effect, assign sound files, and various Quillbox options, click the orange OPTIONS "
        "button to customize them.\r\n\r\n"
        "To password-protect a note, select a note that you want to lock first, then click the purple LOCK "
        "button.  To view, edit, delete, or print a password-protected note, you have to unlock the note "
        "first "
        "by clicking the LOCK button.  To disable the password-protection of a note permanently, select the "
        "\"unlock permanently\" option while you are unlocking the note.\r\n\r\n"
        "To view a note's properties (creation and modification dates), after selecting a note, click on the "
        "\"Note Content\" words that are right above the LOCK button.\r\n\r\n"
        "To search, sort, or change order of notes, right-click on the note list to bring up the pop-up menu."
        "\r\n\r\n"
        "In hide-note mode, you can press the F6 key to change the animation or the F7 key to cycle through "
        "all "
        "animations.\r\n\r\n"
        "Keyboard shortcuts are implemented.\r\n"
        "    add a note: \tALT+A\r\n"
        "    edit a note: \tALT+E\r\n"
        "    delete a note: \tALT+D or DEL\r\n"
        "    select a note: \tALT+I then ARROW keys\r\n"
        "    (un)lock a note: \tALT+L\r\n"
        "    print a note: \tALT+P\r\n"
        "\r\n"
        "    search a note: \tF3\r\n"
        "    find in every note: \tCTRL+F\r\n"
        "    sort notes: \tF2\r\n"
        "    move a note: \tALT+Arrow keys or F2\r\n"
        "    properties: \tALT+Enter key or F4\r\n"
        "\r\n"
        "    hide/view notes: \tALT+N or F5\r\n"
        "    option button: \tALT+O\r\n"
        "    help button: \tALT+H\r\n"
        "    help file: \tF1\r\n"
        "    about button: \tALT+B\r\n"
        "    date button: \tALT+S\r\n"
        "    minimize button: \tALT+M\r\n"
        "    end button: \tALT+F4 or ALT+X or ALT+G\r\n"
        "\r\n"
        "    ok button: \tALT+K or F9 or RETURN (sometimes)\r\n"
        "    cancel button: \tALT+C or F12 or ESC\r\n"
        "\r\n"
        "To uninstall this program or other help, press the F1 key to bring up the complete Quillbox help file."_s;
    QCOMPARE(quickHelpText(), expected);
}

void TestPanelTexts::aboutWhole()
{
    // The about text is two CRLF-terminated lines, so the string ends with a line break.
    QCOMPARE(aboutText(), u"QUILLBOX for Linux\r\nversion 1.00.0721\r\n"_s);
}

QTEST_APPLESS_MAIN(TestPanelTexts)
#include "tst_paneltexts.moc"
