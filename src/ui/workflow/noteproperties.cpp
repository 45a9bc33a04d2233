/*
 * Opens the properties window for the selected note. ShowNoteProperties builds a modal NoteForm on
 * the stack with the note's facts, disables the main window and returns only once exec ends;
 * m_dialog points at that form only while it is open, which blocks a second opening and lets ok
 * accept it.
 */
#include "ui/workflow/noteproperties.h"

#include "core/datetexts/stamptext.h"
#include "core/store/notestore.h"
#include "core/workflow/noteareastate.h"
#include "ui/forms/form1.h"
#include "ui/forms/noteform.h"
#include "ui/skin/picturebutton.h"
#include "ui/sound/eventsounds.h"

#include <QCoreApplication>
#include <QListWidget>

NoteProperties::NoteProperties(Parts parts) : m_parts(std::move(parts)) {}

NoteProperties::~NoteProperties() = default;

void NoteProperties::ShowNoteProperties()
{
    const int note = m_parts.mainWindow.controls().List1->currentRow() + 1;
    const NoteCollection &notes = m_parts.store.collection();
    // Nothing opens while a note-area action is pending.
    if (m_dialog || note < 1 || note > notes.count() ||
        m_parts.noteArea.pendingAction() != PendingAction::None)
        return;
    // Waiting events run before the window is built; they may have removed or changed the selected
    // note, hence the second check.
    QCoreApplication::processEvents();
    // The pending events may have changed the list.
    if (m_dialog || note > notes.count() || m_parts.mainWindow.controls().List1->currentRow() + 1 != note)
        return;

    const NoteRecord &record = notes.note(note);
    const QLocale locale = userTimeLocale();
    NoteForm dialog(m_parts.skin, m_parts.mainWindow.frameOptions(), &m_parts.mainWindow);
    m_dialog = &dialog;
    m_parts.mainWindow.setEnabled(false);
    dialog.showFacts({notes.count(), record.subject,
                      StampDisplayText(record.created, locale).value_or(QString()),
                      StampDisplayText(record.modified, locale).value_or(QString()),
                      m_parts.store.noteFilePath(note), record.isProtected});
    connect(&dialog, &DialogFrame::okRequested, this, &NoteProperties::ok);
    m_parts.mainWindow.openDialog(dialog);
    dialog.exec();
    // The dialog lives on this function's stack and ends with it, so the pointer must not outlive
    // exec.
    m_dialog = nullptr;
}

void NoteProperties::ok()
{
    // An OK arriving after the window has closed does nothing.
    if (!m_dialog)
        return;
    m_parts.sounds.playSoundEvent(SoundEvent::OkButton);
    m_dialog->accept();
}
