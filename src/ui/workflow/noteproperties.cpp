#include "ui/workflow/noteproperties.h"

#include "app/program.h"
#include "core/datetexts/stamptext.h"
#include "ui/forms/form1.h"
#include "ui/forms/noteform.h"
#include "ui/skin/picturebutton.h"
#include "ui/workflow/secondarycommands.h"

#include <QCoreApplication>
#include <QListWidget>

NoteProperties::NoteProperties(Program &program) : m_program(program)
{
    PictureButton *content = program.form().controls().bt_content;
    connect(content, &PictureButton::clicked, this, &NoteProperties::ShowNoteProperties);
    connect(content, &PictureButton::secondaryClicked, this,
            [this] { runSecondaryCommand(m_program, SecondaryCommand::NoteContent); });
}

NoteProperties::~NoteProperties() = default;

void NoteProperties::ShowNoteProperties()
{
    Form1 &mainWindow = m_program.form();
    const int note = mainWindow.controls().List1->currentRow() + 1;
    const NoteCollection &notes = m_program.store().collection();
    if (m_dialog || note < 1 || note > notes.count() ||
        m_program.noteArea().pendingAction != PendingAction::None)
        return;
    QCoreApplication::processEvents();
    // The pending events may have changed the list.
    if (m_dialog || note > notes.count() || mainWindow.controls().List1->currentRow() + 1 != note)
        return;

    const NoteRecord &record = notes.note(note);
    const QLocale locale = userTimeLocale();
    NoteForm dialog(m_program.skin(), mainWindow.frameOptions(), &mainWindow);
    m_dialog = &dialog;
    mainWindow.setEnabled(false);
    dialog.showFacts({notes.count(), record.subject,
                      StampDisplayText(record.created, locale).value_or(QString()),
                      StampDisplayText(record.modified, locale).value_or(QString()),
                      m_program.store().noteFilePath(note), record.isProtected});
    connect(&dialog, &DialogFrame::okRequested, this, &NoteProperties::ok);
    mainWindow.openDialog(dialog);
    dialog.exec();
    m_dialog = nullptr;
}

void NoteProperties::ok()
{
    if (!m_dialog)
        return;
    m_program.playSoundEvent(SoundEvent::OkButton);
    m_dialog->accept();
}
