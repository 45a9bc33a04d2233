/*
 * Runs the modal font dialog for one target. open() builds a FontForm on its own stack and
 * disables the main window. It keeps pointers to the form and to the caller's pending fonts only
 * while exec() runs. When the form reports it has unrolled, FillFontLists fills the size list and
 * then the face list. During filling it yields to events and checks after each step that the
 * dialog is still shown and the program is not ending. ok() and cancel() act only once per opening
 * through m_handling, and ok() writes a choice only when the lists were filled.
 */
#include "ui/fonts/fontdialog.h"

#include "core/seams/messageboxes.h"
#include "core/settings/settings.h"
#include "core/waiting/programending.h"
#include "ui/fonts/desktopfonts.h"
#include "ui/forms/fontform.h"
#include "ui/forms/form1.h"
#include "ui/forms/openlistcombo.h"
#include "ui/sound/eventsounds.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

// The face list lets the window answer before its first face and after every this many.
constexpr int FacesBetweenYields = 17;

// Every target gets the same desktop list; the target argument is ignored.
QStringList fontDatabaseFamilies(FontTarget)
{
    return desktopFontFamilies();
}

void yieldToEvents()
{
    QCoreApplication::processEvents();
}

MessageBoxRequest fontMessage(const QString &title, const QString &text, MessageIcon icon,
                              MessageButtons buttons = MessageButtons::Ok,
                              MessageAnswer defaultButton = MessageAnswer::Ok)
{
    return {title, text, icon, buttons, defaultButton};
}

} // namespace

FontDialog::FontDialog(Parts parts) : m_parts(std::move(parts))
{
    if (!m_parts.fontSource)
        m_parts.fontSource = fontDatabaseFamilies;
}

FontDialog::~FontDialog() = default;

void FontDialog::open(FontTarget target, PendingFonts &pending)
{
    // exec() runs a nested event loop, so open() can be reached again while the dialog is up; that
    // call returns at once.
    if (m_form)
        return;
    FontForm dialog(m_parts.skin, m_parts.mainWindow.frameOptions(), &m_parts.mainWindow);
    // Both pointers refer to objects that live only for this call; they are reset after exec()
    // returns, so any late handler sees a null m_form and does nothing.
    m_form = &dialog;
    m_pending = &pending;
    // Reset for each opening so that a fill or a press from an earlier opening cannot block or
    // enable this one.
    m_filled = false;
    m_handling = false;
    m_parts.mainWindow.setEnabled(false);
    dialog.prepare(target);
    connect(&dialog, &DialogFrame::okRequested, this, &FontDialog::ok);
    connect(&dialog, &DialogFrame::cancelRequested, this, &FontDialog::cancel);
    connect(&dialog, &DialogFrame::unrolled, this, &FontDialog::FillFontLists);
    m_parts.mainWindow.openDialog(dialog);
    dialog.exec();
    m_form = nullptr;
    m_pending = nullptr;
}

bool FontDialog::stillShown() const
{
    return m_form && m_form->isVisible() && !m_parts.ending.isEnding();
}

void FontDialog::FillFontLists()
{
    FontForm &dialog = *m_form;
    dialog.setFilling(true);
    // The yield lets the wait cursor show before the work starts. The dialog may have closed
    // during it, hence the check that follows.
    yieldToEvents();
    if (stillShown()) {
        for (const int size : fontSizeChoices())
            dialog.sizeCombo()->addItem(QString::number(size));
        // Sizes are added before the faces are fetched. The pending font is put into the edit
        // lines, and the sample shown, only if every face was added while the dialog stayed up.
        if (fillFaces(m_parts.fontSource(dialog.target()))) {
            // The pending fonts are indexed by the target's enum value.
            const PendingFont &pending = (*m_pending)[size_t(dialog.target())];
            dialog.faceCombo()->setText(pending.name);
            dialog.sizeCombo()->setText(QString::number(pending.size));
            dialog.showSample();
            m_filled = true;
        }
    }
    dialog.setFilling(false);
}

// Adds the offered faces, at most MaxListedFonts of them; false when the dialog closed meanwhile.
bool FontDialog::fillFaces(const QStringList &offered)
{
    QStringList faces = offered;
    // The notice is shown before any face is added, and only the first MaxListedFonts names in the
    // source's order are kept.
    if (faces.size() > MaxListedFonts) {
        m_parts.messageBoxes.ask(fontMessage(
            tr("Quillbox: Options"),
            tr("More than 300 fonts are installed on your system. For performance reason, only 300 "
               "fonts are displayed.  If you'd like to use the font that is not shown here, you can "
               "still type it in."),
            MessageIcon::Information));
        faces = faces.first(MaxListedFonts);
    }
    OpenListCombo &faceList = *m_form->faceCombo();
    for (qsizetype i = 0; i < faces.size(); ++i) {
        // Yields at i = 0, 17, 34 ..., that is before the first face and after every 17 added.
        if (i % FacesBetweenYields == 0)
            yieldToEvents();
        // Checked on every face, not only after yields. Returning false leaves m_filled false, so
        // a later OK writes nothing.
        if (!stillShown())
            return false;
        faceList.addItem(faces[i]);
    }
    return stillShown();
}

void FontDialog::ok()
{
    // A second press while chosenFont yields to events, or after Cancel, is ignored.
    if (!m_form || m_handling)
        return;
    m_handling = true;
    m_parts.sounds.playSoundEvent(SoundEvent::OkButton);
    FontForm &dialog = *m_form;
    // Without filled lists the dialog closes as accepted but pending is left as it was, which is
    // how an early OK acts as Cancel.
    if (m_filled) {
        // The form is disabled because chosenFont is handed yieldToEvents and may let events run
        // while it decides.
        dialog.setEnabled(false);
        const FontTarget target = dialog.target();
        // The offered faces are fetched again from the source and passed with the typed face and
        // size and the font shown now for the target.
        const PendingFont chosen = chosenFont(m_parts.fontSource(target), dialog.faceCombo()->text(),
                                              dialog.sizeCombo()->text(), presentFont(target), yieldToEvents);
        (*m_pending)[size_t(target)] = chosen;
    }
    dialog.accept();
}

void FontDialog::cancel()
{
    if (!m_form || m_handling)
        return;
    m_handling = true;
    m_parts.sounds.playSoundEvent(SoundEvent::CancelButton);
    m_form->reject();
}

ShownFont FontDialog::presentFont(FontTarget target) const
{
    const Form1Controls &c = m_parts.mainWindow.controls();
    switch (target) {
    case FontTarget::NoteList:
        // List and content fonts are read from the live widgets, so they reflect what is on screen
        // rather than stored settings.
        return {c.List1->font().family(), c.List1->font().pointSizeF()};
    case FontTarget::NoteContent:
        return {c.Text1->font().family(), c.Text1->font().pointSizeF()};
    case FontTarget::Printing:
        // Printing, and any value outside the listed cases, falls through to the stored printing
        // font in the settings.
        break;
    }
    return {m_parts.settings.font_name2, double(m_parts.settings.font_size2)};
}

void FontDialog::resetAll(PendingFonts &pending)
{
    const QString title = tr("Quillbox: Font");
    const MessageAnswer answer = m_parts.messageBoxes.ask(fontMessage(
        title, tr("Do you want Quillbox to set all three fonts back to the original factory settings?"),
        MessageIcon::Question, MessageButtons::OkCancel, MessageAnswer::Cancel));
    if (answer != MessageAnswer::Ok)
        return;
    // Every pending entry becomes the factory font; nothing is applied until the pending fonts are
    // used elsewhere.
    pending.fill(factoryFont());
    m_parts.messageBoxes.ask(
        fontMessage(title, tr("Auto assign is now complete."), MessageIcon::Information));
}
