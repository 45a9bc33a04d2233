#include "ui/workflow/noteprinting.h"

#include "app/program.h"
#include "core/datetexts/stamptext.h"
#include "core/printing/notepage.h"
#include "core/seams/clock.h"
#include "core/seams/messageboxes.h"
#include "core/seams/printing.h"
#include "ui/forms/form1.h"
#include "ui/skin/picturebutton.h"
#include "ui/workflow/noteworkflow.h"

#include <QListWidget>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace {

const QString PrintTitle = QStringLiteral("Quillbox: Print");

} // namespace

NotePrinting::NotePrinting(Program &program) : m_program(program)
{
    connect(program.form().controls().bt_print, &PictureButton::clicked, this, &NotePrinting::Print);
}

NotePrinting::~NotePrinting() = default;

void NotePrinting::Print()
{
    if (m_printing)
        return;
    m_program.playSoundEvent(SoundEvent::PrintNote);
    const int note = m_program.form().controls().List1->currentRow() + 1;
    NoteWorkflow &workflow = m_program.noteWorkflow();
    if (note < 1 || note > m_program.store().collection().count()) {
        workflow.ShowNoteMessage(NoteMessage::SelectNote);
        return;
    }
    workflow.ClearNoteMessages();
    MessageBoxes &boxes = m_program.services().messageBoxes;
    if (m_program.store().collection().note(note).isProtected && !m_program.store().NoteUnlocked()) {
        boxes.ask({PrintTitle,
                   QStringLiteral("Access denied.  This note is password protected.  Please unlock it "
                                  "first before printing."),
                   MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok});
        return;
    }
    const MessageAnswer answer = boxes.ask(
        {PrintTitle,
         QStringLiteral("Are you ready to print the selected note on your system's current default printer?"),
         MessageIcon::Question, MessageButtons::OkCancel, MessageAnswer::Ok});
    if (answer == MessageAnswer::Ok)
        PrintNotePage();
}

bool NotePrinting::PrintNotePage()
{
    const Form1Controls &c = m_program.form().controls();
    const int note = c.List1->currentRow() + 1;
    if (note < 1 || note > m_program.store().collection().count())
        return false;
    m_printing = true;
    const NoteRecord &record = m_program.store().collection().note(note);
    const Settings &settings = m_program.settings();
    const QLocale locale = userTimeLocale();
    const QDateTime now = m_program.services().clock.now();
    const NotePrintout printout{record.subject, StampDisplayText(record.created, locale),
                                StampDisplayText(record.modified, locale),
                                longDateTimeText(now.date(), now.time(), locale),
                                // The note's own text: the box may show long lines in pieces,
                                // or the rest of a long note may still be coming in. Lines end
                                // in a line feed, as the box gives them.
                                m_program.noteWorkflow()
                                    .contentBox()
                                    .content()
                                    .value_or(c.Text1->toPlainText())
                                    .replace(u"\r\n"_s, u"\n"_s),
                                settings.font_name2, double(settings.font_size2)};

    m_program.form().setCursor(Qt::WaitCursor);
    QString openError;
    std::optional<QString> failure;
    if (const std::unique_ptr<PrinterPage> page =
            m_program.services().printing.openDefaultPrinter(&openError))
        failure = ::PrintNotePage(*page, printout);
    else
        failure = openError;
    m_program.form().unsetCursor();
    m_printing = false;

    MessageBoxes &boxes = m_program.services().messageBoxes;
    if (failure) {
        boxes.ask({QStringLiteral("Quillbox: Error: fail to print"), *failure, MessageIcon::Exclamation,
                   MessageButtons::Ok, MessageAnswer::Ok});
        return false;
    }
    boxes.ask(
        {PrintTitle,
         QStringLiteral("Quillbox has finished sending the note to your system's current default printer."),
         MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok});
    return true;
}
