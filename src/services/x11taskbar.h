#pragma once

#include <QtGlobal>

// Sets or clears the window's skip-taskbar state (_NET_WM_STATE_SKIP_TASKBAR) on X11: in the
// property, which a window manager reads when the window is mapped, and by a request to the window
// manager for a window already shown. Does nothing on other platforms.
void setX11SkipTaskbar(quintptr windowId, bool skip);

// Sets the state the window manager gives the window when it is next mapped (WM_HINTS
// initial_state): iconic or normal. Qt sets it to iconic when it minimizes the window and leaves it
// so after the window manager restores it, so a window hidden later would come back minimized.
// Does nothing on other platforms.
void setX11InitialState(quintptr windowId, bool iconic);
