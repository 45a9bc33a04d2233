/*
 * Keeps the editor's text in a draft file, written by a one-second single-shot timer that every
 * keystroke restarts while drafting is on. editorOpened turns drafting on, except for a protected
 * note; discard turns it off and removes the file. keepNow writes at once only when a write is
 * still due. At the next start offerLeftDraft reads any draft left behind and asks whether to
 * bring it back.
 */
#include "ui/workflow/notedrafts.h"

#include "core/seams/messageboxes.h"
#include "core/store/notestore.h"
#include "core/waiting/programending.h"
#include "ui/forms/form1.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSessionManager>

NoteDrafts::NoteDrafts(Parts parts) : m_parts(std::move(parts))
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(QuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &NoteDrafts::writeDraft);
    // The session ends: it may not wait for the editor, so the editor's text stays in the draft.
    if (qGuiApp) {
        // Marks the session's end, so that an answer given to the restore question meanwhile does
        // not remove the draft.
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) {
            m_sessionEnding = true;
            keepNow();
        });
        connect(qGuiApp, &QCoreApplication::aboutToQuit, this, &NoteDrafts::keepNow);
    }
}

void NoteDrafts::editorOpened(int n)
{
    const NoteCollection &notes = m_parts.store.collection();
    // Any n outside 1 to count, such as 0, counts as a new note, whose draft has an empty note
    // file name.
    const bool editing = n >= 1 && n <= notes.count();
    if (editing && notes.note(n).isProtected) {
        // Its text is shown unlocked in the editor; a draft would keep it readable by anyone.
        m_editorOpen = false;
        // Drafting stays off and any draft already on disk goes.
        m_parts.file.remove();
        return;
    }
    m_editorOpen = true;
    m_noteFile = editing ? notes.note(n).fileBaseName : QString();
}

void NoteDrafts::discard()
{
    m_editorOpen = false;
    m_quiet.stop();
    m_parts.file.remove();
}

void NoteDrafts::keepNow()
{
    // An active timer means something was typed since the last write; otherwise there is nothing
    // new to write.
    if (m_quiet.isActive()) {
        m_quiet.stop();
        writeDraft();
    }
}

void NoteDrafts::textTyped()
{
    if (m_editorOpen)
        m_quiet.start();
}

void NoteDrafts::writeDraft()
{
    if (!m_editorOpen)
        return;
    const Form1Controls &c = m_parts.form.controls();
    const WriteResult written = m_parts.file.write({m_noteFile, c.Text2->text(), c.Text1->toPlainText()});
    // The editor still holds the text; a later keystroke tries again.
    if (!written.ok)
        qWarning("quillbox: the draft could not be kept: %s", qUtf8Printable(written.error));
}

std::optional<NoteDraft> NoteDrafts::offerLeftDraft()
{
    const std::optional<NoteDraft> draft = m_parts.file.read();
    if (!draft)
        return std::nullopt;
    const QString question =
        draft->noteFile.isEmpty()
            ? tr("Quillbox ended while a new note was being written.\n\nDo you want to bring back the "
                 "text you typed?")
            : tr("Quillbox ended while a note was being edited.\n\nDo you want to bring back the text "
                 "you typed?");
    const MessageAnswer answer = m_parts.messageBoxes.ask(
        {tr("Quillbox"), question, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes});
    // Checked after the box closes, since the program may start ending while it is open; the draft
    // then stays for the next run.
    if (m_parts.ending.isEnding() || m_sessionEnding)
        return std::nullopt;
    if (answer == MessageAnswer::Yes)
        return draft;
    m_parts.file.remove();
    return std::nullopt;
}
