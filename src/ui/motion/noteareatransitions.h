#pragma once

#include "core/workflow/noteareastate.h"

#include <QList>
#include <QtGlobal>

class Motion;
class QWidget;
class RandomSource;

// The note area's layout changes: the editor and the delete confirmation opening and closing, and
// the entrances and exits of OK and Cancel, for the note area and for the side panels. With the
// animation option off every change runs the same steps in the same order, at once. Each change of
// the note area's mode ends by applying the mode table (core/workflow/noteareamode.h), so the table
// alone decides the state a mode leaves behind.
class NoteAreaTransitions final
{
    Q_DISABLE_COPY_MOVE(NoteAreaTransitions)

public:
    NoteAreaTransitions(Motion &motion, RandomSource &random);

    // OK and Cancel enter their note-area homes, by one of three ways chosen at random.
    void bringInOkCancel();
    // OK and Cancel placed, and brought in, for the side panel that PanelMode names; PanelMode 0
    // sends them off to the left and home, hidden.
    void placePanelButtons();

    void openEditorLayout();
    void closeEditorLayout();
    void openDeleteConfirm();
    void closeDeleteConfirm();

    // Pieces of closing the delete confirmation that deleting a note shares: OK and Cancel slide off
    // to the right and hide; the controls it disabled are enabled again.
    void dismissOkCancel();
    void enableAfterDeleteConfirm();

private:
    // Applies the mode table's look for `mode`: shown or hidden, enabled or disabled (main buttons
    // that the busy state holds disabled stay so), read-only, and bt_content's place. While hide mode
    // covers the note area the visibility is left to it.
    void applyMode(PendingAction mode);
    // The controls the delete confirmation shows disabled.
    QList<QWidget *> disabledForDeleteConfirm() const;
    void moveLowerBarBy(int deltaTwips);
    void slideLowerBar(int fromTop, int toTop);
    void settleEditorFocus();
    void enterPanelButtons(bool withCancel, int okTop, int cancelTop, int left);

    Motion &m_motion;
    RandomSource &m_random;
};
