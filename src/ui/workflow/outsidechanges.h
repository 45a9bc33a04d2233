#pragma once

#include "core/store/notefolderwatch.h"

#include <QObject>
#include <QString>
#include <QTimer>

class Form1;
class ListOrdering;
class NoteContentBox;
class NoteListRows;
class NoteStore;
class QLabel;
struct ConflictCopy;
struct DirectoryChanges;
class NoteAreaState;
struct Settings;

// Brings the window up to date when other programs (a sync tool, an editor) change the notes in the
// data directory while Quillbox runs: the list gains, loses and renames rows, the note shown shows its
// new text (a protected note stays locked), and a line over the foot of the list says what happened,
// for a few seconds; no message box interrupts. An open editor is left as it is: its note stays in the
// list until its save, which keeps the other version if the file changed (see NoteStore). While a
// dialog, a menu or a store step runs, the changes wait for it.
class OutsideChanges final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OutsideChanges)

public:
    static constexpr int NoticeMs = 6000;

    struct Parts
    {
        Form1 &form;
        NoteAreaState &noteArea;
        NoteStore &store;
        Settings &settings;
        ListOrdering &ordering;
        NoteListRows &rows;
        // The note area's content box, which shows the selected note's new text.
        NoteContentBox &contentBox;
        const QString &dataDirectory;
    };

    explicit OutsideChanges(Parts parts);

    void startWatching();
    // Reads the directory now and shows what changed.
    void apply();

    void tellArrivedAtStart(int count);
    // A save kept the user's text as a conflict copy: the list shows it, selected, and says why.
    void showConflictCopy(const ConflictCopy &conflict);

private:
    bool mustWait() const;
    void showChanges(const DirectoryChanges &changes, const QString &selectedName, int selectedRow);
    void tell(const QString &text);
    int rowOf(const QString &fileBaseName) const;

    Parts m_parts;
    NoteFolderWatch m_watch;
    QTimer m_retry;
    QTimer m_noticeTimer;
    QLabel *m_notice = nullptr;
};
