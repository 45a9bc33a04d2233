/*
 * Builds the message box requests for refusing to edit or delete a password protected note. A
 * shared helper gives each request an exclamation icon and a single OK button, and the long
 * deletion refusal widens that to Yes and No.
 */
#include "core/workflow/notemessages.h"

#include <QCoreApplication>

namespace {

// Both deletion refusals use this, so the long one opens with the same sentence that the short one
// shows alone.
QString deletionDenied()
{
    return QCoreApplication::translate(
        "NoteMessages",
        "Access denied.  This note is password protected.  Please unlock it first before deletion.");
}

MessageBoxRequest refusal(const QString &title, const QString &text)
{
    return {title, text, MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok};
}

} // namespace

namespace NoteMessages {

MessageBoxRequest editRefusal()
{
    return refusal(
        QCoreApplication::translate("NoteMessages", "Quillbox: Edit"),
        QCoreApplication::translate(
            "NoteMessages",
            "Access denied.  This note is password protected.  Please unlock it first before editing."));
}

MessageBoxRequest longDeleteRefusal()
{
    MessageBoxRequest request = refusal(
        QCoreApplication::translate("NoteMessages", "Quillbox: Deleting"),
        deletionDenied() + QStringLiteral("\n\n") +
            QCoreApplication::translate(
                "NoteMessages",
                "If you forget the password, you can still delete it manually.  Each note is stored "
                "in one file with extension *.nte.  To get the full file location of a note, open the "
                "note's properties (access log) window by right clicking on the note.  Please quit "
                "Quillbox program before this manual deletion.") +
            QStringLiteral("\n\n") +
            QCoreApplication::translate(
                "NoteMessages",
                "Click YES if you want this manual deletion info to be displayed in the future.\n"
                "Click NO, only ACCESS DENIED message will be displayed in the future."));
    // Yes is the default button, so pressing Enter answers that the manual deletion explanation
    // should keep appearing, as the message text describes.
    request.buttons = MessageButtons::YesNo;
    request.defaultButton = MessageAnswer::Yes;
    return request;
}

MessageBoxRequest shortDeleteRefusal()
{
    return refusal(QCoreApplication::translate("NoteMessages", "Quillbox: Deleting"), deletionDenied());
}

} // namespace NoteMessages
