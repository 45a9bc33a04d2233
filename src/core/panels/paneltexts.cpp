#include "core/panels/paneltexts.h"

namespace {

const QString Crlf = QStringLiteral("\r\n");

struct Shortcut
{
    const char *label;
    const char *keys;
    bool groupEnds; // a blank line follows
};

constexpr Shortcut Shortcuts[] = {
    {"    add a note: ", "ALT+A", false},
    {"    edit a note: ", "ALT+E", false},
    {"    delete a note: ", "ALT+D or DEL", false},
    {"    select a note: ", "ALT+I then ARROW keys", false},
    {"    (un)lock a note: ", "ALT+L", false},
    {"    print a note: ", "ALT+P", true},
    {"    search a note: ", "F3", false},
    {"    find in every note: ", "CTRL+F", false},
    {"    sort notes: ", "F2", false},
    {"    move a note: ", "ALT+Arrow keys or F2", false},
    {"    properties: ", "ALT+Enter key or F4", true},
    {"    hide/view notes: ", "ALT+N or F5", false},
    {"    option button: ", "ALT+O", false},
    {"    help button: ", "ALT+H", false},
    {"    help file: ", "F1", false},
    {"    about button: ", "ALT+B", false},
    {"    date button: ", "ALT+S", false},
    {"    minimize button: ", "ALT+M", false},
    {"    end button: ", "ALT+F4 or ALT+X or ALT+G", true},
    {"    ok button: ", "ALT+K or F9 or RETURN (sometimes)", false},
    {"    cancel button: ", "ALT+C or F12 or ESC", true},
};

const char *const Paragraphs[] = {
    "QUILLBOX for Linux",
    "* This is the Quick Help.  Press the F1 key on your keyboard for the complete Quillbox help file.",
    "The program will create an initialization file (quillbox.ini) in the same directory that the program "
    "is stored.  Please do not delete and/or modify any file directly by yourself.  Doing so might cause "
    "unexpected loss of data in your notes.",
    "To enable sound effect, assign sound files, and various Quillbox options, click the orange OPTIONS "
    "button to customize them.",
    "To password-protect a note, select a note that you want to lock first, then click the purple LOCK "
    "button.  To view, edit, delete, or print a password-protected note, you have to unlock the note first "
    "by clicking the LOCK button.  To disable the password-protection of a note permanently, select the "
    "\"unlock permanently\" option while you are unlocking the note.",
    "To view a note's properties (creation and modification dates), after selecting a note, click on the "
    "\"Note Content\" words that are right above the LOCK button.",
    "To search, sort, or change order of notes, right-click on the note list to bring up the pop-up menu.",
    "In hide-note mode, you can press the F6 key to change the animation or the F7 key to cycle through all "
    "animations.",
};

} // namespace

QString quickHelpText()
{
    QString text;
    for (const char *paragraph : Paragraphs)
        text += QString::fromUtf8(paragraph) + Crlf + Crlf;
    text += QStringLiteral("Keyboard shortcuts are implemented.") + Crlf;
    for (const Shortcut &shortcut : Shortcuts) {
        text +=
            QString::fromUtf8(shortcut.label) + QLatin1Char('\t') + QString::fromUtf8(shortcut.keys) + Crlf;
        if (shortcut.groupEnds)
            text += Crlf;
    }
    text += QStringLiteral("To uninstall this program or other help, press the F1 key to bring up the "
                           "complete Quillbox help file.");
    return text;
}

QString aboutText()
{
    return QStringLiteral("QUILLBOX for Linux") + Crlf + QStringLiteral("version 1.00.0721") + Crlf;
}
