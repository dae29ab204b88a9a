// The window system's answers on X, through the connection Qt holds; elsewhere (Wayland) the
// answers of a window system known only through Qt.
#include "windowsystem.h"

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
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

    // An atom stays what it is for as long as the server runs: each is asked for once, and the
    // filters that read events on every property change wait for no answer of the server's.
    xcb_atom_t atomOnX(xcb_connection_t *connection, std::string_view name)
    {
        static std::map<std::string, xcb_atom_t, std::less<>> known;
        if (const auto found = known.find(name); found != known.end())
            return found->second;
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection,
            xcb_intern_atom(connection, 0, std::uint16_t(name.size()), name.data()), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_NONE);
        std::free(reply);
        if (atom != XCB_NONE)
            known.emplace(name, atom);
        return atom;
    }

    // The name of the window manager that runs, if one does: it names itself on the root window
    // (EWMH), by a window that names it again and carries the name. std::nullopt: none runs.
    std::optional<QByteArray> windowManagerOnX(xcb_connection_t *connection)
    {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const xcb_atom_t check = atomOnX(connection, "_NET_SUPPORTING_WM_CHECK");
        if (!screen || check == XCB_NONE)
            return std::nullopt;
        const auto supporting = [&](xcb_window_t window) -> xcb_window_t {
            xcb_get_property_reply_t *reply = xcb_get_property_reply(connection,
                xcb_get_property(connection, 0, window, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
            xcb_window_t named = XCB_NONE;
            if (reply && xcb_get_property_value_length(reply) >= 4)
                named = *static_cast<const xcb_window_t *>(xcb_get_property_value(reply));
            std::free(reply);
            return named;
        };
        const xcb_window_t child = supporting(screen->root);
        if (child == XCB_NONE || supporting(child) != child)
            return std::nullopt;
        const xcb_atom_t nameAtom = atomOnX(connection, "_NET_WM_NAME");
        xcb_get_property_reply_t *reply = xcb_get_property_reply(connection,
            xcb_get_property(connection, 0, child, nameAtom, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
            nullptr);
        QByteArray name;
        if (reply)
            name = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                xcb_get_property_value_length(reply));
        std::free(reply);
        return name;
    }

    // Whether the window manager says it knows the maximized state (EWMH's _NET_SUPPORTED on the
    // root window): i3 lists neither half of it, floats a window that asks for it at the window's
    // own size, and leaves the state on it.
    bool maximizingOnX(xcb_connection_t *connection)
    {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const xcb_atom_t supported = atomOnX(connection, "_NET_SUPPORTED");
        const xcb_atom_t wide = atomOnX(connection, "_NET_WM_STATE_MAXIMIZED_HORZ");
        const xcb_atom_t tall = atomOnX(connection, "_NET_WM_STATE_MAXIMIZED_VERT");
        if (!screen || supported == XCB_NONE)
            return false;
        constexpr std::uint32_t MostAtoms = 4096;
        xcb_get_property_reply_t *reply = xcb_get_property_reply(connection,
            xcb_get_property(connection, 0, screen->root, supported, XCB_ATOM_ATOM, 0, MostAtoms),
            nullptr);
        if (!reply)
            return false;
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        const std::span<const xcb_atom_t> listed(
            atoms, size_t(xcb_get_property_value_length(reply)) / sizeof(xcb_atom_t));
        const bool both = std::find(listed.begin(), listed.end(), wide) != listed.end()
            && std::find(listed.begin(), listed.end(), tall) != listed.end();
        std::free(reply);
        return both;
    }

    // The window manager's word on a window now (ICCCM's WM_STATE: 0 withdrawn, 1 normal, 3
    // iconic; none where it never managed the window or took it back), not Qt's, which follows it
    // only once Qt has handled the events before.
    std::optional<std::uint32_t> wmStateOnX(
        xcb_connection_t *connection, xcb_atom_t wmState, xcb_window_t window)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, wmState, wmState, 0, 1), nullptr);
        std::optional<std::uint32_t> state;
        if (reply && xcb_get_property_value_length(reply) >= 4)
            state = *static_cast<const std::uint32_t *>(xcb_get_property_value(reply));
        std::free(reply);
        return state;
    }

    bool iconicOnX(xcb_connection_t *connection, xcb_atom_t wmState, xcb_window_t window)
    {
        constexpr std::uint32_t IconicState = 3;
        return wmStateOnX(connection, wmState, window) == IconicState;
    }

    // A window the program hid is the window manager's until it has read the unmap: a window
    // manager of mutter's line (mutter, muffin, marco) then deletes the window's _NET_WM_STATE,
    // the maximized state Qt writes before it maps the window again included, and the window
    // opens restored. So the window is mapped again only once the window manager has withdrawn it,
    // as ICCCM asks of a program that reuses a window; it takes a few milliseconds. A window
    // manager that does not run (stopped) is waited for a fifth of a second at most.
    void awaitWithdrawn(xcb_connection_t *connection, xcb_window_t window)
    {
        constexpr std::uint32_t WithdrawnState = 0;
        const xcb_atom_t wmState = atomOnX(connection, "WM_STATE");
        if (wmState == XCB_NONE)
            return;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
        while (true) {
            const std::optional<std::uint32_t> state = wmStateOnX(connection, wmState, window);
            if (!state || *state == WithdrawnState || std::chrono::steady_clock::now() > deadline)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // A focus event that a program sent (the program itself, see directKeysTo), not the server.
    bool isSentFocus(const xcb_generic_event_t *event)
    {
        return (event->response_type & 0x80) && (event->response_type & 0x7f) == XCB_FOCUS_IN;
    }

    // The focus event the program sends itself (directKeysTo) reaches the toolkit only for the
    // screen that shows still: one read after the showing is over would leave the toolkit counting
    // a hidden window as focused, and it would hand that window the keys. Until it is read, a key
    // that X delivers to another window of the program would still go there: it is sent again, to
    // be read after the focus event.
    class SentFocusGate : public QAbstractNativeEventFilter
    {
    public:
        explicit SentFocusGate(xcb_connection_t *connection)
            : m_connection(connection)
        {
            qApp->installNativeEventFilter(this);
        }

        void expect(xcb_window_t window)
        {
            m_expected = window;
            m_pending = window != XCB_NONE;
        }

        bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
        {
            const auto *event = static_cast<const xcb_generic_event_t *>(message);
            if (type != "xcb_generic_event_t")
                return false;
            if (isSentFocus(event)) {
                const auto *focus = reinterpret_cast<const xcb_focus_in_event_t *>(event);
                if (focus->event != m_expected)
                    return true;
                m_pending = false;
                return false;
            }
            const int kind = event->response_type & 0x7f;
            if (!m_pending || (event->response_type & 0x80)
                || (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE))
                return false;
            const auto *key = reinterpret_cast<const xcb_key_press_event_t *>(event);
            if (key->event == m_expected)
                return false;
            xcb_key_press_event_t again = *key;
            xcb_send_event(m_connection, 0, key->event, XCB_EVENT_MASK_NO_EVENT,
                reinterpret_cast<const char *>(&again));
            xcb_flush(m_connection);
            return true;
        }

    private:
        xcb_connection_t *m_connection;
        xcb_window_t m_expected = XCB_NONE;
        bool m_pending = false; // sent, not read yet
    };

    // The X events about the two windows while a screen shows, as the decoder's records. The
    // window manager's word on WM_STATE is read when its change is read, not Qt's, which follows
    // it only once Qt has handled the events before.
    class ShowingWatch : public QAbstractNativeEventFilter
    {
    public:
        ShowingWatch(xcb_connection_t *connection, const QWidget &main, const QWidget &modal,
            std::uint16_t mark, std::function<bool(const windows::XNotice &)> notice)
            : m_connection(connection)
            , m_main(xcb_window_t(main.winId()))
            , m_modal(xcb_window_t(modal.winId()))
            , m_notice(std::move(notice))
            , m_wmState(atomOnX(connection, "WM_STATE"))
        {
            m_notice({ windows::XNotice::Showed, windows::Role::Showing, mark });
            if (iconicOnX(m_connection, m_wmState, m_main))
                m_notice({ windows::XNotice::WmState, windows::Role::Main, mark, true });
            qApp->installNativeEventFilter(this);
        }
        ~ShowingWatch() override { qApp->removeNativeEventFilter(this); }
        ShowingWatch(const ShowingWatch &) = delete;
        ShowingWatch &operator=(const ShowingWatch &) = delete;

        bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
        {
            if (type != "xcb_generic_event_t")
                return false;
            const std::optional<windows::XNotice> notice
                = noticeOf(static_cast<const xcb_generic_event_t *>(message));
            return notice && m_notice(*notice);
        }

    private:
        std::optional<windows::Role> roleOf(xcb_window_t window) const
        {
            if (window == m_main)
                return windows::Role::Main;
            if (window == m_modal)
                return windows::Role::Showing;
            return std::nullopt;
        }

        std::optional<windows::XNotice> noticeOf(const xcb_generic_event_t *event) const
        {
            using windows::XNotice;
            if (isSentFocus(event))
                return std::nullopt; // the program's own (directKeysTo), not the window manager's
            xcb_window_t window = XCB_NONE;
            XNotice notice { XNotice::Map };
            notice.sequence = event->sequence;
            switch (event->response_type & 0x7f) {
            case XCB_MAP_NOTIFY:
                window = reinterpret_cast<const xcb_map_notify_event_t *>(event)->window;
                break;
            case XCB_UNMAP_NOTIFY:
                notice.kind = XNotice::Unmap;
                window = reinterpret_cast<const xcb_unmap_notify_event_t *>(event)->window;
                break;
            case XCB_PROPERTY_NOTIFY: {
                const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
                if (change->atom != m_wmState)
                    return std::nullopt;
                notice.kind = XNotice::WmState;
                window = change->window;
                notice.iconic = iconicOnX(m_connection, m_wmState, window);
                break;
            }
            case XCB_FOCUS_IN: {
                const auto *focus = reinterpret_cast<const xcb_focus_in_event_t *>(event);
                notice.kind = XNotice::FocusIn;
                window = focus->event;
                notice.byWindowManager = focus->mode != XCB_NOTIFY_MODE_GRAB
                    && focus->mode != XCB_NOTIFY_MODE_UNGRAB
                    && focus->detail != XCB_NOTIFY_DETAIL_POINTER;
                break;
            }
            default:
                notice.kind = XNotice::Press;
                window = windowOfPress(event);
                break;
            }
            const std::optional<windows::Role> role = roleOf(window);
            if (!role)
                return std::nullopt;
            notice.role = *role;
            return notice;
        }

        xcb_connection_t *m_connection;
        xcb_window_t m_main;
        xcb_window_t m_modal;
        std::function<bool(const windows::XNotice &)> m_notice;
        xcb_atom_t m_wmState;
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

const WindowSystem &windowSystem()
{
    static const WindowSystem answers = [] {
        WindowSystem system;
        if (xcb_connection_t *connection = connectionToX()) {
            system.traits.windowManagerEventsRead = true;
            const std::optional<QByteArray> name = windowManagerOnX(connection);
            system.windowManaged = name.has_value();
            system.windowManagerMaximizes = name && maximizingOnX(connection);
            system.taskBarListsOwnedWindows
                = name && (name->startsWith("IceWM") || name->toLower().startsWith("fluxbox"));
        } else if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            system.traits.activationIsCompositors = true;
            system.programBlocksWindows = true;
            system.activatesOnExpose = true;
            system.compositorSizes = true;
            system.answersAtFirst = true;
        }
        return system;
    }();
    return answers;
}

std::optional<bool> maximizedNow(const QWidget &window)
{
    xcb_connection_t *connection = connectionToX();
    if (!connection)
        return std::nullopt;
    const xcb_atom_t state = atomOnX(connection, "_NET_WM_STATE");
    const xcb_atom_t wide = atomOnX(connection, "_NET_WM_STATE_MAXIMIZED_HORZ");
    const xcb_atom_t tall = atomOnX(connection, "_NET_WM_STATE_MAXIMIZED_VERT");
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection,
        xcb_get_property(connection, 0, xcb_window_t(window.winId()), state, XCB_ATOM_ATOM, 0, 64),
        nullptr);
    if (!reply)
        return std::nullopt;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
    const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
    const bool maximized = std::find(atoms, atoms + count, wide) != atoms + count
        && std::find(atoms, atoms + count, tall) != atoms + count;
    std::free(reply);
    return maximized;
}

namespace {

    class MaximizedWatch : public QAbstractNativeEventFilter
    {
    public:
        MaximizedWatch(
            xcb_connection_t *connection, const QWidget &window, std::function<void(bool)> changed)
            : m_window(window)
            , m_id(xcb_window_t(window.winId()))
            , m_state(atomOnX(connection, "_NET_WM_STATE"))
            , m_changed(std::move(changed))
        {
            qApp->installNativeEventFilter(this);
        }
        ~MaximizedWatch() override { qApp->removeNativeEventFilter(this); }
        MaximizedWatch(const MaximizedWatch &) = delete;
        MaximizedWatch &operator=(const MaximizedWatch &) = delete;

        bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
        {
            const auto *event = static_cast<const xcb_generic_event_t *>(message);
            if (type != "xcb_generic_event_t"
                || (event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
                return false;
            const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            if (change->window != m_id || change->atom != m_state)
                return false;
            if (const std::optional<bool> maximized = maximizedNow(m_window))
                m_changed(*maximized);
            return false;
        }

    private:
        const QWidget &m_window;
        xcb_window_t m_id;
        xcb_atom_t m_state;
        std::function<void(bool)> m_changed;
    };

} // namespace

std::unique_ptr<QAbstractNativeEventFilter> watchMaximized(
    const QWidget &window, std::function<void(bool maximized)> changed)
{
    xcb_connection_t *connection = connectionToX();
    if (!connection)
        return nullptr;
    return std::make_unique<MaximizedWatch>(connection, window, std::move(changed));
}

void setApartFromTaskBar(const QWidget &window)
{
    xcb_connection_t *connection = connectionToX();
    if (!connection)
        return;
    // Qt writes the property of a window it maps by adding its own states to those it finds.
    const xcb_atom_t state = atomOnX(connection, "_NET_WM_STATE");
    const xcb_atom_t skip = atomOnX(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    const auto id = xcb_window_t(window.winId());
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 64), nullptr);
    bool there = false;
    if (reply) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
        there = std::find(atoms, atoms + count, skip) != atoms + count;
        std::free(reply);
    }
    if (!there)
        xcb_change_property(
            connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skip);
}

void showOwned(QWidget &window, const QWidget &owner)
{
    xcb_connection_t *connection = connectionToX();
    if (!connection) {
        window.show();
        return;
    }
    if (!window.isVisible() && window.testAttribute(Qt::WA_WState_Created))
        awaitWithdrawn(connection, xcb_window_t(window.winId()));
    // The owner written right after Qt's map is a race: openbox, reading the window in between,
    // placed a quarter of the first showings on the primary monitor. While the server is held for
    // this connection alone, the window manager reads the window once both requests are done.
    xcb_grab_server(connection);
    window.show();
    const auto ownerId = xcb_window_t(owner.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()),
        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_ungrab_server(connection);
    xcb_flush(connection);
}

void setNameApart(QWidget &owner, bool apart)
{
    QString name = owner.windowTitle();
    if (apart)
        name += QChar(0x2800);
    xcb_connection_t *connection = connectionToX();
    if (!connection) {
        // The compositor's name of the window only: Qt's, which a screen reader hears, stays.
        if (QWindow *window = owner.windowHandle())
            window->setTitle(name);
        return;
    }
    const QByteArray bytes = name.toUtf8();
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(owner.winId()),
        atomOnX(connection, "_NET_WM_NAME"), atomOnX(connection, "UTF8_STRING"), 8,
        uint32_t(bytes.size()), bytes.constData());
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

bool iconify(const QWidget &window)
{
    xcb_connection_t *connection = connectionToX();
    if (!connection)
        return false;
    // Qt asks by taking the maximized state away and adding it again around the request, and
    // IceWM restores a window whose maximized state is added.
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return false;
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window.winId());
    message.type = atomOnX(connection, "WM_CHANGE_STATE");
    message.data.data32[0] = 3; // IconicState
    xcb_send_event(connection, 0, screen->root,
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
    return true;
}

void takeFocus(const QWidget &window)
{
    xcb_connection_t *connection = connectionToX();
    if (!connection)
        return;
    // Right after the map, in the same batch: with no window manager between, the window is
    // viewable by the time the server reads this.
    xcb_set_input_focus(
        connection, XCB_INPUT_FOCUS_PARENT, xcb_window_t(window.winId()), XCB_CURRENT_TIME);
    xcb_flush(connection);
}

void directKeysTo(const QWidget *window)
{
    xcb_connection_t *connection = connectionToX();
    if (!connection)
        return;
    // For the rest of the run, as the toolkit's connection.
    static auto *gate = new SentFocusGate(connection);
    const auto id = window ? xcb_window_t(window->winId()) : xcb_window_t(XCB_NONE);
    gate->expect(id);
    if (!window)
        return;
    // Qt hands a key to the window it counts as focused, whichever window X delivered it to, and
    // counts as focused the window of the last focus event it read: the program sends itself one.
    xcb_focus_in_event_t focus {};
    focus.response_type = XCB_FOCUS_IN;
    focus.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    focus.event = id;
    focus.mode = XCB_NOTIFY_MODE_NORMAL;
    xcb_send_event(
        connection, 0, id, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&focus));
    xcb_flush(connection);
}

std::uint16_t markRequests()
{
    xcb_connection_t *connection = connectionToX();
    if (!connection)
        return 0;
    // A request of its own, whose number the events the server sends once it has read it carry,
    // or a later one: every request the program makes for the showing comes after it, and every
    // notice of an earlier request before.
    const xcb_get_input_focus_cookie_t mark = xcb_get_input_focus(connection);
    xcb_discard_reply(connection, mark.sequence);
    return std::uint16_t(mark.sequence);
}

std::unique_ptr<QAbstractNativeEventFilter> watchShowing(const QWidget &main, const QWidget &modal,
    std::uint16_t mark, std::function<bool(const windows::XNotice &)> notice)
{
    xcb_connection_t *connection = connectionToX();
    if (!connection)
        return nullptr;
    return std::make_unique<ShowingWatch>(connection, main, modal, mark, std::move(notice));
}

} // namespace vcl
