/*
 * Changes a window's X11 skip-taskbar state and its WM_HINTS initial state through Qt's XCB
 * connection. Both entry points return early when Qt has no X11 connection or the window id is 0,
 * so they do nothing on other platforms. The helpers intern atoms and read an atom list, and each
 * frees its XCB reply through a unique_ptr with std::free. Each change ends with xcb_flush so the
 * server gets it at once.
 */
#include "services/x11taskbar.h"

#include <QGuiApplication>
#include <QList>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace {

xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, quint16(std::strlen(name)), name),
                              nullptr),
        &std::free);
    // A failed reply yields XCB_ATOM_NONE, which setX11SkipTaskbar treats as a reason to stop.
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QList<xcb_atom_t> propertyAtoms(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property)
{
    QList<xcb_atom_t> atoms;
    // Reads at most 1024 values from offset 0; a property that is missing, not of type ATOM or not
    // 32-bit gives an empty list.
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024), nullptr),
        &std::free);
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto *values = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        // The value length is in bytes, so 12 bytes give 3 atoms.
        const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
        for (int i = 0; i < count; ++i)
            atoms.append(values[i]);
    }
    return atoms;
}

xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

void setX11SkipTaskbar(quintptr windowId, bool skip)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || windowId == 0)
        return;
    const auto window = xcb_window_t(windowId);
    const xcb_atom_t state = atomNamed(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = atomNamed(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return;

    // Rewriting the whole list with the skip atom removed, then appended once when wanted, keeps
    // it from appearing twice and leaves every other state atom in place.
    QList<xcb_atom_t> atoms = propertyAtoms(connection, window, state);
    atoms.removeAll(skipTaskbar);
    if (skip)
        atoms.append(skipTaskbar);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                        quint32(atoms.size()), atoms.constData());

    // The property alone covers a window not yet mapped; for one already shown, the change is also
    // asked for with a client message to the root window, sent with the substructure masks.
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = state;
    request.data.data32[0] = skip ? 1 : 0; // _NET_WM_STATE_ADD or _REMOVE
    request.data.data32[1] = skipTaskbar;
    request.data.data32[3] = 1; // from an ordinary application
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(connection);
}

void setX11InitialState(quintptr windowId, bool iconic)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || windowId == 0)
        return;
    // WM_HINTS as ICCCM 4.1.2.4 lays it out: flags, input, initial_state, then six more fields.
    constexpr int HintFields = 9;
    constexpr quint32 StateHint = 1U << 1;
    constexpr quint32 NormalState = 1;
    constexpr quint32 IconicState = 3;
    const auto window = xcb_window_t(windowId);
    std::array<quint32, HintFields> hints{};
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, HintFields),
            nullptr),
        &std::free);
    // Existing hints are copied first, at most nine 32-bit fields, so the other fields survive; a
    // window without WM_HINTS starts from all zeros.
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_WM_HINTS) {
        const int count = std::min(HintFields, xcb_get_property_value_length(reply.get()) / 4);
        std::memcpy(hints.data(), xcb_get_property_value(reply.get()), std::size_t(count) * 4);
    }
    hints[0] |= StateHint;
    hints[2] = iconic ? IconicState : NormalState;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                        HintFields, hints.data());
    xcb_flush(connection);
}
