/*
 * Runs the sound dialog modally: open() connects the form's list, edit and buttons to this object,
 * blocks in exec(), then forgets the form and table. While it is open the selected row shows that
 * event's working file and each edit writes back to it; OK keeps and Cancel reverts the working
 * column, and a flag lets only the first of them act. The browser is built on the first Browse and
 * reused until open() returns.
 */
#include "ui/sound/sounddialog.h"

#include "core/seams/messageboxes.h"
#include "core/sound/autoassign.h"
#include "core/sound/playablesound.h"
#include "core/sound/soundbrowsing.h"
#include "core/sound/soundtable.h"
#include "core/sound/soundtheme.h"
#include "ui/forms/form1.h"
#include "ui/forms/sndform.h"
#include "ui/forms/sndform2.h"
#include "ui/sound/eventsounds.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>

namespace {

QString soundTitle()
{
    return QCoreApplication::translate("SoundDialog", "Quillbox: Sound");
}

} // namespace

SoundDialog::SoundDialog(Parts parts) : m_parts(std::move(parts)) {}

SoundDialog::~SoundDialog() = default;

void SoundDialog::open(SoundTable &table)
{
    // m_form is set only while exec() runs, so a second call meanwhile returns at once.
    if (m_form)
        return;
    // The form lives in this frame; every pointer to it is cleared before open() returns.
    SndForm dialog(m_parts.skin, m_parts.mainWindow.frameOptions(), &m_parts.mainWindow);
    m_form = &dialog;
    m_table = &table;
    m_handling = false;
    m_parts.mainWindow.setEnabled(false);

    connect(dialog.eventList(), &QListWidget::currentRowChanged, this, &SoundDialog::selectEvent);
    connect(dialog.eventList(), &QListWidget::itemDoubleClicked, this,
            [this] { m_parts.sounds.playWaveFile(m_form->fileEdit()->text()); });
    connect(dialog.fileEdit(), &QLineEdit::textChanged, this, &SoundDialog::fileEdited);
    connect(dialog.playButton(), &QPushButton::clicked, this,
            [this] { m_parts.sounds.playWaveFile(m_form->fileEdit()->text()); });
    connect(dialog.stopButton(), &QPushButton::clicked, this, [this] { m_parts.sounds.playWaveFile({}); });
    connect(dialog.browseButton(), &QPushButton::clicked, this, &SoundDialog::browse);
    connect(dialog.autoAssignButton(), &QPushButton::clicked, this, &SoundDialog::autoAssign);
    connect(&dialog, &DialogFrame::okRequested, this, &SoundDialog::ok);
    connect(&dialog, &DialogFrame::cancelRequested, this, &SoundDialog::cancel);
    // Set after the connections so that selectEvent hears the change and the edit shows the first
    // event's file.
    dialog.eventList()->setCurrentRow(0);

    m_parts.mainWindow.openDialog(dialog);
    dialog.exec();
    // Released while the form it was built over still exists, so the next open() builds a new
    // browser.
    m_browser.reset();
    m_form = nullptr;
    m_table = nullptr;
}

SoundEvent SoundDialog::selectedEvent() const
{
    return soundEventFromIndex(m_form->eventList()->currentRow()).value_or(SoundEvent::HideNote);
}

void SoundDialog::selectEvent(int row)
{
    if (const std::optional<SoundEvent> event = soundEventFromIndex(row))
        m_form->showFile(m_table->file(*event, SoundTable::Column::Working));
}

void SoundDialog::fileEdited(const QString &text)
{
    if (const std::optional<SoundEvent> event = soundEventFromIndex(m_form->eventList()->currentRow()))
        m_table->setFile(*event, SoundTable::Column::Working, text.trimmed());
}

void SoundDialog::autoAssign()
{
    const QString question =
        tr("Quillbox can automatically assign some sound files that are currently used for your desktop "
           "sound theme.  This can save you time from assigning all Quillbox sound events by yourself. "
           "However, this will have no effect if your desktop sound theme has no sound files for these "
           "events.") +
        tr("\n\nDo you want Quillbox to do this?");
    // Any answer but OK leaves the table untouched.
    if (m_parts.messageBoxes.ask({soundTitle(), question, MessageIcon::Question, MessageButtons::OkCancel,
                                  MessageAnswer::Ok}) != MessageAnswer::Ok)
        return;
    // Searches the generic data folders for the theme named in the user's config folder, accepting
    // only files isPlayableSoundFile passes.
    const SoundThemeLookup lookup(
        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation),
        desktopSoundThemeName(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)),
        isPlayableSoundFile);
    autoAssignSounds(*m_table, [&lookup](const QString &name) { return lookup.find(name); });
    m_form->showFile(m_table->file(selectedEvent(), SoundTable::Column::Working));
    m_parts.messageBoxes.ask({soundTitle(), tr("Auto assign is now complete."), MessageIcon::Information,
                              MessageButtons::Ok, MessageAnswer::Ok});
}

void SoundDialog::browse()
{
    if (m_browser && m_browser->isVisible())
        return;
    SndForm &dialog = *m_form;
    dialog.setEnabled(false);
    if (!m_browser) {
        m_browser = std::make_unique<SndForm2>(m_parts.skin, m_parts.mainWindow.frameOptions(), &dialog);
        connect(m_browser.get(), &DialogFrame::okRequested, this, &SoundDialog::browserOk);
        connect(m_browser.get(), &DialogFrame::cancelRequested, this, &SoundDialog::browserCancel);
        connect(m_browser.get(), &SndForm2::testRequested, this,
                [this] { m_parts.sounds.playWaveFile(m_browser->fileEdit()->text()); });
        connect(m_browser->stopButton(), &QPushButton::clicked, this,
                [this] { m_parts.sounds.playWaveFile({}); });
    }
    SndForm2 &browser = *m_browser;
    m_browserHandling = false;
    const int fullHeight = browser.height();
    // The browser starts at the current file and its folder; only browserOk copies a path back, so
    // Cancel leaves the form's edit as it was.
    browser.showFolder(folderOfPath(dialog.fileEdit()->text()));
    browser.fileEdit()->setText(dialog.fileEdit()->text());
    m_parts.mainWindow.openDialog(browser);
    browser.exec();
    // Hidden while it was still unrolling, it would open that short next time.
    browser.resize(browser.width(), fullHeight);
    dialog.setEnabled(true);
    dialog.activateWindow();
}

void SoundDialog::browserOk()
{
    // Reset on each Browse, the flag stops a second OK or Cancel from acting while the first
    // closes the browser.
    if (m_browserHandling)
        return;
    m_browserHandling = true;
    // These OK and Cancel sounds go through playSoundEvent, so they follow the sound option,
    // unlike Test and Stop.
    m_parts.sounds.playSoundEvent(SoundEvent::OkButton);
    m_form->fileEdit()->setText(m_browser->fileEdit()->text());
    m_browser->accept();
}

void SoundDialog::browserCancel()
{
    if (m_browserHandling)
        return;
    m_browserHandling = true;
    m_parts.sounds.playSoundEvent(SoundEvent::CancelButton);
    m_browser->reject();
}

void SoundDialog::ok()
{
    if (!m_form || m_handling)
        return;
    m_handling = true;
    m_parts.sounds.playSoundEvent(SoundEvent::OkButton);
    // The edit's text is written for the selected event once more, then keepWorking makes the
    // working column the snapshot.
    m_table->setFile(selectedEvent(), SoundTable::Column::Working, m_form->fileEdit()->text().trimmed());
    m_table->keepWorking();
    m_form->accept();
}

void SoundDialog::cancel()
{
    if (!m_form || m_handling)
        return;
    m_handling = true;
    m_parts.sounds.playSoundEvent(SoundEvent::CancelButton);
    // Every edit made while the dialog was open, for any event, goes back to the snapshot.
    m_table->revertWorking();
    m_form->reject();
}
