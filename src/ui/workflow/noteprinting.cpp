/*
 * Prints the selected note on the default printer. Print checks the selection, as List1's row plus
 * one, plays its sound and refuses a protected note that is not unlocked, then asks for
 * confirmation. PrintNotePage builds a NotePrintout from the note's record, the stamps in the
 * user's time locale, the clock's current time and the print font from the settings, and hands it
 * to the free function PrintNotePage with the default printer's page. Failure and success are each
 * reported in a message box; m_printing is set only while printing runs.
 */
#include "ui/workflow/noteprinting.h"

#include "core/datetexts/stamptext.h"
#include "core/printing/notepage.h"
#include "core/seams/clock.h"
#include "core/seams/messageboxes.h"
#include "core/seams/printing.h"
#include "core/settings/settings.h"
#include "core/store/notestore.h"
#include "ui/forms/form1.h"
#include "ui/skin/picturebutton.h"
#include "ui/sound/eventsounds.h"
#include "ui/workflow/noteworkflow.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace {

QString printTitle()
{
    return QCoreApplication::translate("NotePrinting", "Quillbox: Print");
}

} // namespace

NotePrinting::NotePrinting(Parts parts) : m_parts(std::move(parts)) {}

NotePrinting::~NotePrinting() = default;

void NotePrinting::Print()
{
    // m_printing is set only while a page is being printed, so a Print arriving then returns at
    // once.
    if (m_printing)
        return;
    m_parts.sounds.playSoundEvent(SoundEvent::PrintNote);
    // No selection gives row -1, so note 0, which fails the range check.
    const int note = m_parts.form.controls().List1->currentRow() + 1;
    if (note < 1 || note > m_parts.store.collection().count()) {
        m_parts.workflow.ShowNoteMessage(NoteMessage::SelectNote);
        return;
    }
    m_parts.workflow.ClearNoteMessages();
    // A protected note prints only while the store's unlocked flag is set.
    if (m_parts.store.collection().note(note).isProtected && !m_parts.store.NoteUnlocked()) {
        m_parts.messageBoxes.ask({printTitle(),
                                  tr("Access denied.  This note is password protected.  Please unlock it "
                                     "first before printing."),
                                  MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok});
        return;
    }
    const MessageAnswer answer = m_parts.messageBoxes.ask(
        {printTitle(),
         tr("Are you ready to print the selected note on your system's current default printer?"),
         MessageIcon::Question, MessageButtons::OkCancel, MessageAnswer::Ok});
    if (answer == MessageAnswer::Ok)
        PrintNotePage();
}

bool NotePrinting::PrintNotePage()
{
    const Form1Controls &c = m_parts.form.controls();
    const int note = c.List1->currentRow() + 1;
    // Checked again because PrintNotePage is public and may be called without Print.
    if (note < 1 || note > m_parts.store.collection().count())
        return false;
    m_printing = true;
    const NoteRecord &record = m_parts.store.collection().note(note);
    const QLocale locale = userTimeLocale();
    const QDateTime now = m_parts.clock.now();
    // When content() is empty because the box shows the too-large notice, the box's own text, the
    // notice, is printed.
    const NotePrintout printout{
        record.subject, StampDisplayText(record.created, locale), StampDisplayText(record.modified, locale),
        longDateTimeText(now.date(), now.time(), locale),
        // The note's own text: the box may show long lines in pieces,
        // or the rest of a long note may still be coming in. Lines end
        // in a line feed, as the box gives them.
        m_parts.workflow.contentBox().content().value_or(c.Text1->toPlainText()).replace(u"\r\n"_s, u"\n"_s),
        m_parts.settings.font_name2, double(m_parts.settings.font_size2)};

    // The wait cursor goes back on both paths before any message box appears.
    m_parts.form.setCursor(Qt::WaitCursor);
    QString openError;
    std::optional<QString> failure;
    // A null page means the printer could not be opened and openError says why; the page is
    // destroyed at the end of this if statement, before the cursor is reset.
    if (const std::unique_ptr<PrinterPage> page = m_parts.printing.openDefaultPrinter(&openError))
        failure = ::PrintNotePage(*page, printout);
    else
        failure = openError;
    m_parts.form.unsetCursor();
    m_printing = false;

    if (failure) {
        m_parts.messageBoxes.ask({tr("Quillbox: Error: fail to print"), *failure, MessageIcon::Exclamation,
                                  MessageButtons::Ok, MessageAnswer::Ok});
        return false;
    }
    m_parts.messageBoxes.ask(
        {printTitle(), tr("Quillbox has finished sending the note to your system's current default printer."),
         MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok});
    return true;
}
