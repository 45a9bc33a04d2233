/*
 * Carries out the note area's guarded transitions: each checks the present state first and, when
 * its rule forbids the change, returns false or does nothing, leaving every field as it was.
 */
#include "core/workflow/noteareastate.h"

bool NoteAreaState::startPendingAction(PendingAction action)
{
    if (action == PendingAction::None || m_pendingAction != PendingAction::None)
        return false;
    m_pendingAction = action;
    return true;
}

void NoteAreaState::markEdited()
{
    if (m_pendingAction == PendingAction::Adding || m_pendingAction == PendingAction::Editing)
        m_editDirty = true;
}

bool NoteAreaState::openPanel(PanelMode panel)
{
    // Notes is the closed state, so asking to open it is refused just like opening a second panel.
    if (panel == PanelMode::Notes || m_panelMode != PanelMode::Notes)
        return false;
    m_panelMode = panel;
    return true;
}

void NoteAreaState::resetLayout()
{
    m_pendingAction = PendingAction::None;
    m_panelMode = PanelMode::Notes;
    m_busy = false;
}
