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

NoteProperties::NoteProperties(Parts parts)
    : m_mainWindow(parts.mainWindow), m_skin(parts.skin), m_store(parts.store), m_noteArea(parts.noteArea),
      m_sounds(parts.sounds)
{
}

NoteProperties::~NoteProperties() = default;

void NoteProperties::ShowNoteProperties()
{
    const int note = m_mainWindow.controls().List1->currentRow() + 1;
    const NoteCollection &notes = m_store.collection();
    if (m_dialog || note < 1 || note > notes.count() || m_noteArea.pendingAction() != PendingAction::None)
        return;
    QCoreApplication::processEvents();
    // The pending events may have changed the list.
    if (m_dialog || note > notes.count() || m_mainWindow.controls().List1->currentRow() + 1 != note)
        return;

    const NoteRecord &record = notes.note(note);
    const QLocale locale = userTimeLocale();
    NoteForm dialog(m_skin, m_mainWindow.frameOptions(), &m_mainWindow);
    m_dialog = &dialog;
    m_mainWindow.setEnabled(false);
    dialog.showFacts({notes.count(), record.subject,
                      StampDisplayText(record.created, locale).value_or(QString()),
                      StampDisplayText(record.modified, locale).value_or(QString()),
                      m_store.noteFilePath(note), record.isProtected});
    connect(&dialog, &DialogFrame::okRequested, this, &NoteProperties::ok);
    m_mainWindow.openDialog(dialog);
    dialog.exec();
    m_dialog = nullptr;
}

void NoteProperties::ok()
{
    if (!m_dialog)
        return;
    m_sounds.playSoundEvent(SoundEvent::OkButton);
    m_dialog->accept();
}
