// The window system's answers on X, through the connection Qt holds; elsewhere (Wayland) the
// answers of a window system known only through Qt.
#include "windowsystem.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace vcl {

namespace {

    int inputExtension()
    {
        static const int opcode = [] {
            const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
            xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
            if (!connection)
                return -1;
            static constexpr char name[] = "XInputExtension";
            xcb_query_extension_reply_t *reply = xcb_query_extension_reply(
                connection, xcb_query_extension(connection, sizeof name - 1, name), nullptr);
            const int major = reply && reply->present ? reply->major_opcode : -1;
            std::free(reply);
            return major;
        }();
        return opcode;
    }

    // The window a button was pressed in, from a core event or (as Qt asks for them) an event of
    // the X input extension, version 2; or none.
    xcb_window_t windowOfPress(const xcb_generic_event_t *event)
    {
        const int kind = event->response_type & 0x7f;
        if (kind == XCB_BUTTON_PRESS)
            return reinterpret_cast<const xcb_button_press_event_t *>(event)->event;
        if (kind != XCB_GE_GENERIC)
            return XCB_NONE;
        const auto *generic = reinterpret_cast<const xcb_ge_generic_event_t *>(event);
        constexpr std::uint16_t ButtonPress = 4; // XI_ButtonPress
        if (generic->extension != inputExtension() || generic->event_type != ButtonPress)
            return XCB_NONE;
        // A device event: after the generic header, device id, time, detail and root window.
        xcb_window_t window;
        std::memcpy(&window, reinterpret_cast<const char *>(event) + 24, sizeof window);
        return window;
    }

} // namespace

bool pointerButtonHeld()
{
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return false;
    xcb_connection_t *connection = x11->connection();
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return false;
    xcb_query_pointer_reply_t *reply
        = xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr);
    if (!reply)
        return false;
    const bool held = reply->mask & (XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3);
    std::free(reply);
    return held;
}

void setOwnerOnX(const QWidget &window, const QWidget &owner)
{
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    const auto ownerId = xcb_window_t(owner.winId());
    xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()),
        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
}

WId clickedWindow(const QByteArray &type, const void *message)
{
    if (type != "xcb_generic_event_t")
        return 0;
    return windowOfPress(static_cast<const xcb_generic_event_t *>(message));
}

void activateAsUser(const QWidget &window)
{
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    static constexpr char name[] = "_NET_ACTIVE_WINDOW";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (atom && screen) {
        xcb_client_message_event_t message {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = xcb_window_t(window.winId());
        message.type = atom->atom;
        message.data.data32[0] = 2; // a direct action of the person
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, 0, screen->root,
            XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
            reinterpret_cast<const char *>(&message));
        xcb_flush(connection);
    }
    std::free(atom);
}

} // namespace vcl
