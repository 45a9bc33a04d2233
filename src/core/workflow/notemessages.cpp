#include "core/workflow/notemessages.h"

namespace {

const QString deletionDenied = QStringLiteral(
    "Access denied.  This note is password protected.  Please unlock it first before deletion.");

MessageBoxRequest refusal(const QString &title, const QString &text)
{
    return {title, text, MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok};
}

} // namespace

namespace NoteMessages {

MessageBoxRequest editRefusal()
{
    return refusal(
        QStringLiteral("Quillbox: Edit"),
        QStringLiteral(
            "Access denied.  This note is password protected.  Please unlock it first before editing."));
}

MessageBoxRequest longDeleteRefusal()
{
    MessageBoxRequest request = refusal(
        QStringLiteral("Quillbox: Deleting"),
        deletionDenied + QStringLiteral("\n\n") +
            QStringLiteral(
                "If you forget the password, you can still delete it manually.  Each note is stored "
                "in one file with extension *.nte.  To get the full file location of a note, open the "
                "note's properties (access log) window by right clicking on the note.  Please quit "
                "Quillbox program before this manual deletion.") +
            QStringLiteral("\n\n") +
            QStringLiteral("Click YES if you want this manual deletion info to be displayed in the future.\n"
                           "Click NO, only ACCESS DENIED message will be displayed in the future."));
    request.buttons = MessageButtons::YesNo;
    request.defaultButton = MessageAnswer::Yes;
    return request;
}

MessageBoxRequest shortDeleteRefusal()
{
    return refusal(QStringLiteral("Quillbox: Deleting"), deletionDenied);
}

} // namespace NoteMessages
