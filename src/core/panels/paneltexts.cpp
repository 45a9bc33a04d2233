/*
 * Builds the quick-help and about panel texts from fixed English source strings, translating each
 * one as the text is built. The tables hold source texts marked with QT_TRANSLATE_NOOP, which only
 * marks them for the translation tools. quickHelpText() then looks each one up through
 * QCoreApplication::translate in the same "QuickHelp" context, so each call uses the translators
 * installed at that moment. The paragraphs come first, then the shortcut heading and rows, then
 * one closing sentence.
 */
#include "core/panels/paneltexts.h"

#include <QCoreApplication>

namespace {

// Every line of both panels ends with this pair, and a paragraph gets it twice, so an empty line
// separates it from the next.
const QString Crlf = QStringLiteral("\r\n");

// One row of the shortcut list. The label and the keys are separate source texts, looked up one by
// one, so a translator can change either alone.
struct Shortcut
{
    const char *label;
    const char *keys;
    bool groupEnds; // a blank line follows
};

// Rows print in this order. groupEnds is set on the print, properties, end and cancel rows, which
// splits the list into four blocks, with an empty line after the last block as well.
constexpr Shortcut Shortcuts[] = {
    {QT_TRANSLATE_NOOP("QuickHelp", "add a note: "), QT_TRANSLATE_NOOP("QuickHelp", "ALT+A"), false},
    {QT_TRANSLATE_NOOP("QuickHelp", "edit a note: "), QT_TRANSLATE_NOOP("QuickHelp", "ALT+E"), false},
    {QT_TRANSLATE_NOOP("QuickHelp", "delete a note: "), QT_TRANSLATE_NOOP("QuickHelp", "ALT+D or DEL"),
     false},
    {QT_TRANSLATE_NOOP("QuickHelp", "select a note: "),
     QT_TRANSLATE_NOOP("QuickHelp", "ALT+I then ARROW keys"), false},
    {QT_TRANSLATE_NOOP("QuickHelp", "(un)lock a note: "), QT_TRANSLATE_NOOP("QuickHelp", "ALT+L"), false},
    {QT_TRANSLATE_NOOP("QuickHelp", "print a note: "), QT_TRANSLATE_NOOP("QuickHelp", "ALT+P"), true},
    {QT_TRANSLATE_NOOP("QuickHelp", "search a note: "), QT_TRANSLATE_NOOP("QuickHelp", "F3"), false},
    {QT_TRANSLATE_NOOP("QuickHelp", "find in every note: "), QT_TRANSLATE_NOOP("QuickHelp", "CTRL+F"), false},
    {QT_TRANSLATE_NOOP("QuickHelp", "sort notes: "), QT_TRANSLATE_NOOP("QuickHelp", "F2"), false},
    {QT_TRANSLATE_NOOP("QuickHelp", "move a note: "), QT_TRANSLATE_NOOP("QuickHelp", "ALT+Arrow keys or F2"),
     false},
    {QT_TRANSLATE_NOOP("QuickHelp", "properties: "), QT_TRANSLATE_NOOP("QuickHelp", "ALT+Enter key or F4"),
     true},
    {QT_TRANSLATE_NOOP("QuickHelp", "hide/view notes: "), QT_TRANSLATE_NOOP("QuickHelp", "ALT+N or F5"),
     false},
    {QT_TRANSLATE_NOOP("QuickHelp", "option button: "), QT_TRANSLATE_NOOP("QuickHelp", "ALT+O"), false},
    {QT_TRANSLATE_NOOP("QuickHelp", "help button: "), QT_TRANSLATE_NOOP("QuickHelp", "ALT+H"), false},
    {QT_TRANSLATE_NOOP("QuickHelp", "help file: "), QT_TRANSLATE_NOOP("QuickHelp", "F1"), false},
    {QT_TRANSLATE_NOOP("QuickHelp", "about button: "), QT_TRANSLATE_NOOP("QuickHelp", "ALT+B"), false},
    {QT_TRANSLATE_NOOP("QuickHelp", "date button: "), QT_TRANSLATE_NOOP("QuickHelp", "ALT+S"), false},
    {QT_TRANSLATE_NOOP("QuickHelp", "minimize button: "), QT_TRANSLATE_NOOP("QuickHelp", "ALT+M"), false},
    {QT_TRANSLATE_NOOP("QuickHelp", "end button: "),
     QT_TRANSLATE_NOOP("QuickHelp", "ALT+F4 or ALT+X or ALT+G"), true},
    {QT_TRANSLATE_NOOP("QuickHelp", "ok button: "),
     QT_TRANSLATE_NOOP("QuickHelp", "ALT+K or F9 or RETURN (sometimes)"), false},
    {QT_TRANSLATE_NOOP("QuickHelp", "cancel button: "), QT_TRANSLATE_NOOP("QuickHelp", "ALT+C or F12 or ESC"),
     true},
};

// Printed before the shortcuts, in order, each followed by two CR LF pairs; the first entry is the
// panel's title line.
const char *const Paragraphs[] = {
    QT_TRANSLATE_NOOP("QuickHelp", "QUILLBOX for Linux"),
    QT_TRANSLATE_NOOP(
        "QuickHelp",
        "* This is the Quick Help.  Press the F1 key on your keyboard for the complete Quillbox help file."),
    QT_TRANSLATE_NOOP(
        "QuickHelp",
        "The program will create an initialization file (quillbox.ini) in the same directory that the "
        "program is stored.  Please do not delete and/or modify any file directly by yourself.  Doing so "
        "might cause "
        "unexpected loss of data in your notes."),
    QT_TRANSLATE_NOOP(
        "QuickHelp",
        "To enable sound effect, assign sound files, and various Quillbox options, click the orange OPTIONS "
        "button to customize them."),
    QT_TRANSLATE_NOOP(
        "QuickHelp",
        "To password-protect a note, select a note that you want to lock first, then click the purple LOCK "
        "button.  To view, edit, delete, or print a password-protected note, you have to unlock the note "
        "first by clicking the LOCK button.  To disable the password-protection of a note permanently, "
        "select the "
        "\"unlock permanently\" option while you are unlocking the note."),
    QT_TRANSLATE_NOOP(
        "QuickHelp",
        "To view a note's properties (creation and modification dates), after selecting a note, click on the "
        "\"Note Content\" words that are right above the LOCK button."),
    QT_TRANSLATE_NOOP("QuickHelp", "To search, sort, or change order of notes, right-click on the note list "
                                   "to bring up the pop-up menu."),
    QT_TRANSLATE_NOOP("QuickHelp", "In hide-note mode, you can press the F6 key to change the animation or "
                                   "the F7 key to cycle through all animations."),
};

} // namespace

QString quickHelpText()
{
    QString text;
    // The context must match the one given to QT_TRANSLATE_NOOP, or the lookup misses and the
    // English source text is shown.
    for (const char *paragraph : Paragraphs)
        text += QCoreApplication::translate("QuickHelp", paragraph) + Crlf + Crlf;
    // The heading gets a single CR LF, so the first row sits directly beneath it.
    text += QCoreApplication::translate("QuickHelp", "Keyboard shortcuts are implemented.") + Crlf;
    for (const Shortcut &shortcut : Shortcuts) {
        // Four spaces indent each row, and the tab lets the panel line up the keys. Labels already
        // end in ": ", so a row reads "    add a note: " then a tab, "ALT+A" and CR LF.
        text += QStringLiteral("    ") + QCoreApplication::translate("QuickHelp", shortcut.label) +
                QLatin1Char('\t') + QCoreApplication::translate("QuickHelp", shortcut.keys) + Crlf;
        // The cancel row closes its block too, so an empty line comes before the closing sentence.
        if (shortcut.groupEnds)
            text += Crlf;
    }
    // No CR LF follows this sentence, so the text ends without a line break.
    text += QCoreApplication::translate(
        "QuickHelp", "To uninstall this program or other help, press the F1 key to bring up the "
                     "complete Quillbox help file.");
    return text;
}

QString aboutText()
{
    // The title uses the same source text and context as the first paragraph, so one translation
    // serves both panels.
    return QCoreApplication::translate("QuickHelp", "QUILLBOX for Linux") + Crlf +
           QCoreApplication::translate("QuickHelp", "version 1.00.0721") + Crlf;
}
