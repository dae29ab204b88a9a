// The window system's answers on X, through the connection Qt holds; elsewhere (Wayland) the
// answers of a window system known only through Qt.
#include "windowsystem.h"

#include <QGuiApplication>
#include <QTimer>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>
#include <xcb/xcb.h>

namespace vcl {

namespace {

    xcb_connection_t *connectionToX()
    {
        const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        return x11 ? x11->connection() : nullptr;
    }

    int inputExtension()
    {
        static const int opcode = [] {
            xcb_connection_t *connection = connectionToX();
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

    xcb_atom_t atomOnX(xcb_connection_t *connection, std::string_view name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection,
            xcb_intern_atom(connection, 0, std::uint16_t(name.size()), name.data()), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_NONE);
        std::free(reply);
        return atom;
    }

    // The window manager's word on a window now (ICCCM's WM_STATE), not Qt's, which follows it
    // only once Qt has handled the events before.
    bool iconicOnX(xcb_connection_t *connection, xcb_atom_t wmState, xcb_window_t window)
    {
        constexpr std::uint32_t IconicState = 3;
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, wmState, wmState, 0, 1), nullptr);
        const bool iconic = reply && xcb_get_property_value_length(reply) >= 4
            && *static_cast<const std::uint32_t *>(xcb_get_property_value(reply)) == IconicState;
        std::free(reply);
        return iconic;
    }

    // While a screen shows over the main window, on X: the window manager minimized that screen,
    // and the program goes with it (follow): minimized, the main window takes the screen with it.
    // Window managers that know owned windows minimize the main window themselves. mutter and
    // xfwm4 minimize only the screen, give the focus to the main window and, handling that focus,
    // show the screen again, as they show every window that belongs to a window they activate,
    // and then give the screen the focus. Minimized before they are through, the main window
    // would be shown again with the screen: before the screen shows, with it; between its showing
    // and its focus, by xfwm4 once it has given the focus. So the program follows once the
    // screen shows again and has the focus, or when it has stayed hidden a while: no event says
    // that a window manager will leave it hidden. The focus that the window manager gives the
    // blocked main window is kept from Qt, which would hand it on to the screen that shows and so
    // restore it.
    //
    // The main window shown again after the window manager hid it is a restore: the screen comes
    // to the front (restored). Qt's report of the main window's state is no guide here: right
    // after the program asked for the minimizing, under xfwm4, the window's _NET_WM_STATE changed
    // before the window was hidden, and Qt, which takes a window for minimized only once that
    // property says hidden, reported a restore. The window manager's word is taken in the order
    // of its events: a property read now may already tell what a later event reports (a restore
    // right after the minimizing), so a window that was unmapped is shown only by its map.
    class MinimizeFollower : public QAbstractNativeEventFilter
    {
    public:
        MinimizeFollower(xcb_connection_t *connection, const QWidget &main, const QWidget &modal,
            std::function<void()> follow, std::function<void()> restored)
            : m_connection(connection)
            , m_main(xcb_window_t(main.winId()))
            , m_modal(xcb_window_t(modal.winId()))
            , m_follow(std::move(follow))
            , m_restored(std::move(restored))
        {
            m_hiddenAlone.setSingleShot(true);
            m_hiddenAlone.setInterval(1000);
            QObject::connect(&m_hiddenAlone, &QTimer::timeout, m_follow);
            m_wmState = atomOnX(m_connection, "WM_STATE");
            m_mainHidden = iconicOnX(m_connection, m_wmState, m_main);
            qApp->installNativeEventFilter(this);
        }
        ~MinimizeFollower() override { qApp->removeNativeEventFilter(this); }
        MinimizeFollower(const MinimizeFollower &) = delete;
        MinimizeFollower &operator=(const MinimizeFollower &) = delete;

        bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
        {
            if (type != "xcb_generic_event_t")
                return false;
            const auto *event = static_cast<const xcb_generic_event_t *>(message);
            switch (event->response_type & 0x7f) {
            case XCB_UNMAP_NOTIFY: {
                // Hidden by the window manager (the program hides them only once the showing is
                // over).
                const xcb_window_t window
                    = reinterpret_cast<const xcb_unmap_notify_event_t *>(event)->window;
                if (window == m_modal) {
                    m_unmapped = true;
                    noteModal(true);
                } else if (window == m_main) {
                    m_mainUnmapped = true;
                    noteMain(true);
                }
                break;
            }
            case XCB_MAP_NOTIFY: {
                const xcb_window_t window
                    = reinterpret_cast<const xcb_map_notify_event_t *>(event)->window;
                if (window == m_modal) {
                    m_unmapped = false;
                    noteModal(false);
                } else if (window == m_main) {
                    m_mainUnmapped = false;
                    noteMain(false);
                }
                break;
            }
            case XCB_PROPERTY_NOTIFY: {
                // A compositing window manager (mutter) minimizes a window without unmapping it.
                const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
                if (change->atom != m_wmState)
                    break;
                const bool iconic = iconicOnX(m_connection, m_wmState, change->window);
                // An unmapped window is shown again only once it is mapped.
                if (change->window == m_modal && (iconic || !m_unmapped))
                    noteModal(iconic);
                else if (change->window == m_main)
                    noteMainState(iconic);
                break;
            }
            case XCB_FOCUS_IN: {
                const auto *focus = reinterpret_cast<const xcb_focus_in_event_t *>(event);
                if (focus->event == m_modal && focus->mode != XCB_NOTIFY_MODE_GRAB
                    && focus->mode != XCB_NOTIFY_MODE_UNGRAB
                    && focus->detail != XCB_NOTIFY_DETAIL_POINTER) {
                    m_focusedAgain = true;
                    followOnceSettled();
                }
                // Window managers give the focus to the screen that shows themselves when the
                // person activates the main window, and a click on it is BlockedClicks' to follow.
                return focus->event == m_main;
            }
            }
            return false;
        }

    private:
        // The window manager changed the main window's state: whatever it reads now, the window
        // manager is minimizing or restoring the main window, so a screen hidden meanwhile was
        // not hidden alone. Read late (by a program that was busy), the state may already be back
        // to normal after a minimizing and a restore.
        void noteMainState(bool iconic)
        {
            m_hiddenAlone.stop();
            if (iconic || !m_mainUnmapped)
                noteMain(iconic);
        }

        void noteMain(bool hidden)
        {
            if (hidden) {
                m_mainHidden = true;
                m_hiddenAlone.stop(); // the window manager hid both
            } else if (m_mainHidden) {
                m_mainHidden = false;
                QTimer::singleShot(0, &m_hiddenAlone, m_restored); // once Qt has seen the map
            }
        }

        void noteModal(bool hidden)
        {
            if (hidden) {
                m_shownAgain = false;
                m_focusedAgain = false;
                if (!m_hiddenAlone.isActive() && !m_mainHidden)
                    m_hiddenAlone.start();
            } else if (m_hiddenAlone.isActive()) {
                m_shownAgain = true;
                followOnceSettled();
            }
        }

        // Follows once the window manager has shown the screen again and given it the focus,
        // in whichever order its events come.
        void followOnceSettled()
        {
            if (!m_hiddenAlone.isActive() || !m_shownAgain || !m_focusedAgain)
                return;
            m_hiddenAlone.stop();
            QTimer::singleShot(0, &m_hiddenAlone, m_follow); // once Qt is done with these events
        }

        xcb_connection_t *m_connection;
        xcb_window_t m_main;
        xcb_window_t m_modal;
        std::function<void()> m_follow;
        std::function<void()> m_restored;
        xcb_atom_t m_wmState = XCB_NONE;
        // Runs while the screen is hidden, or shown again without the focus, and the main window
        // up; when it ends, the program follows (no event says that a window manager leaves the
        // screen so).
        QTimer m_hiddenAlone;
        bool m_unmapped = false;
        // The main window as the window manager's events have left it so far.
        bool m_mainHidden = false;
        bool m_mainUnmapped = false;
        // Since the screen was last hidden: shown again, and given the focus.
        bool m_shownAgain = false;
        bool m_focusedAgain = false;
    };

} // namespace

bool pointerButtonHeld()
{
    xcb_connection_t *connection = connectionToX();
    if (!connection)
        return false;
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
    xcb_connection_t *connection = connectionToX();
    if (!connection)
        return;
    const auto ownerId = xcb_window_t(owner.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()),
        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
}

void setNameApartOnX(const QWidget &owner, bool apart)
{
    xcb_connection_t *connection = connectionToX();
    if (!connection)
        return;
    QByteArray name = owner.windowTitle().toUtf8();
    if (apart)
        name += "\xe2\xa0\x80"; // U+2800 in UTF-8
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(owner.winId()),
        atomOnX(connection, "_NET_WM_NAME"), atomOnX(connection, "UTF8_STRING"), 8,
        uint32_t(name.size()), name.constData());
}

WId clickedWindow(const QByteArray &type, const void *message)
{
    if (type != "xcb_generic_event_t")
        return 0;
    return windowOfPress(static_cast<const xcb_generic_event_t *>(message));
}

void activateAsUser(const QWidget &window)
{
    xcb_connection_t *connection = connectionToX();
    if (!connection)
        return;
    const xcb_atom_t atom = atomOnX(connection, "_NET_ACTIVE_WINDOW");
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (atom != XCB_NONE && screen) {
        xcb_client_message_event_t message {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = xcb_window_t(window.winId());
        message.type = atom;
        message.data.data32[0] = 2; // a direct action of the person
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, 0, screen->root,
            XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
            reinterpret_cast<const char *>(&message));
        xcb_flush(connection);
    }
}

std::unique_ptr<QAbstractNativeEventFilter> watchMinimizing(const QWidget &main,
    const QWidget &modal, std::function<void()> follow, std::function<void()> restored)
{
    xcb_connection_t *connection = connectionToX();
    if (!connection)
        return nullptr;
    return std::make_unique<MinimizeFollower>(
        connection, main, modal, std::move(follow), std::move(restored));
}

bool watchesMinimizing()
{
    return connectionToX() != nullptr;
}

} // namespace vcl
