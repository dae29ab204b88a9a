#include "forms.h"

#include "application.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <xcb/xcb.h>

namespace {
// On X, whether a pointer button is held anywhere: while one is, a window manager may be
// dragging an edge of a window, and a size the program asks for meanwhile is overridden or
// ignored (KWin and xfwm4 ignore it, and the program would then draw for a size the window
// does not have). Elsewhere, false.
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

// Tells the window manager that an ordinary window belongs to another, so that it has no task-bar
// entry of its own and stays above its owner. Qt names only dialogs and tool windows so on X, and
// takes the name away from any other window it shows: this comes right after the showing, in
// the same batch of requests as the map, before the window manager reads the window's hints.
void setOwnerOnX(const QWidget &window, const QWidget &owner)
{
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    const auto ownerId = xcb_window_t(owner.winId());
    xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()),
        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
}

xcb_connection_t *connectionToX()
{
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atomOnX(xcb_connection_t *connection, std::string_view name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection,
        xcb_intern_atom(connection, 0, std::uint16_t(name.size()), name.data()), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_NONE);
    std::free(reply);
    return atom;
}

// The window manager's word on a window now (ICCCM's WM_STATE), not Qt's, which follows it only
// once Qt has handled the events before.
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

// While a screen shows over the main window, on X: the window manager minimized that screen, and
// the program goes with it (follow): minimized, the main window takes the screen with it. Window
// managers that know owned windows minimize the main window themselves. mutter and xfwm4 minimize
// only the screen, give the focus to the main window and, once they have handled that focus, show
// the screen again, as they show every window that belongs to a window they activate; minimized
// before that, the main window would be shown again with it. So the program follows once the
// screen shows again, or when it has stayed hidden a while: no event says that a window manager
// will leave it hidden. The focus that the window manager gives the blocked main window is kept
// from Qt, which would hand it on to the screen that shows and so restore it.
class MinimizeFollower : public QAbstractNativeEventFilter
{
public:
    MinimizeFollower(const TForm &main, const TForm &modal, std::function<void()> follow)
        : m_connection(connectionToX())
        , m_main(xcb_window_t(main.winId()))
        , m_modal(xcb_window_t(modal.winId()))
        , m_follow(std::move(follow))
    {
        if (!m_connection)
            return;
        m_hiddenAlone.setSingleShot(true);
        m_hiddenAlone.setInterval(1000);
        QObject::connect(&m_hiddenAlone, &QTimer::timeout, m_follow);
        m_wmState = atomOnX(m_connection, "WM_STATE");
        qApp->installNativeEventFilter(this);
    }
    ~MinimizeFollower() override
    {
        if (m_connection)
            qApp->removeNativeEventFilter(this);
    }
    MinimizeFollower(const MinimizeFollower &) = delete;
    MinimizeFollower &operator=(const MinimizeFollower &) = delete;

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        switch (event->response_type & 0x7f) {
        case XCB_UNMAP_NOTIFY:
            // Hidden by the window manager (the program hides it only once the showing is over).
            if (reinterpret_cast<const xcb_unmap_notify_event_t *>(event)->window == m_modal) {
                m_unmapped = true;
                noteModal(true);
            }
            break;
        case XCB_MAP_NOTIFY:
            if (reinterpret_cast<const xcb_map_notify_event_t *>(event)->window == m_modal) {
                m_unmapped = false;
                noteModal(false);
            }
            break;
        case XCB_PROPERTY_NOTIFY: {
            // A compositing window manager (mutter) minimizes a window without unmapping it.
            const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            if (change->atom != m_wmState)
                break;
            const bool iconic = iconicOnX(m_connection, m_wmState, change->window);
            // An unmapped window is shown again only once it is mapped.
            if (change->window == m_modal && (iconic || !m_unmapped))
                noteModal(iconic);
            else if (change->window == m_main && iconic)
                m_hiddenAlone.stop(); // the window manager minimized both
            break;
        }
        case XCB_FOCUS_IN:
            // Window managers give the focus to the screen that shows themselves when the person
            // activates the main window, and a click on it is BlockedClicks' to follow.
            return reinterpret_cast<const xcb_focus_in_event_t *>(event)->event == m_main;
        }
        return false;
    }

private:
    void noteModal(bool hidden)
    {
        if (hidden && !m_hiddenAlone.isActive() && !iconicOnX(m_connection, m_wmState, m_main)) {
            m_hiddenAlone.start();
        } else if (!hidden && m_hiddenAlone.isActive()) {
            m_hiddenAlone.stop();
            QTimer::singleShot(0, &m_hiddenAlone, m_follow); // once Qt is done with these events
        }
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_main;
    xcb_window_t m_modal;
    std::function<void()> m_follow;
    xcb_atom_t m_wmState = XCB_NONE;
    // Runs while the screen is hidden and the main window up; when it ends, the program follows.
    QTimer m_hiddenAlone;
    bool m_unmapped = false;
};

// While a screen shows over the main window: a click on the blocked main window brings that
// screen to the front. Qt hands it the focus when the window manager gives the
// main window the focus, but with the time of an earlier event, so a window manager that prevents
// focus stealing (KWin) refuses it and leaves the focus on the blocked window; the click's own time
// it grants.
class BlockedClicks : public QAbstractNativeEventFilter
{
public:
    BlockedClicks(TForm &main, TForm &modal)
        : m_main(main)
        , m_modal(&modal)
    {
        qApp->installNativeEventFilter(this);
    }
    ~BlockedClicks() override { qApp->removeNativeEventFilter(this); }
    BlockedClicks(const BlockedClicks &) = delete;
    BlockedClicks &operator=(const BlockedClicks &) = delete;

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        if (clickedWindow(static_cast<const xcb_generic_event_t *>(message))
            == xcb_window_t(m_main.winId())) {
            // Once Qt has taken the click.
            QTimer::singleShot(0, m_modal, [modal = m_modal] {
                if (modal && modal->isShowingModal()) {
                    modal->comeToFront();
                    activateAsUser(*modal);
                }
            });
        }
        return false;
    }

private:
    // Asks the window manager to activate the window as a direct action of the person (the
    // click), which is what it is: Qt asks as the program.
    static void activateAsUser(const QWidget &window)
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

    // The window a button was pressed in, from a core event or (as Qt asks for them) an event of
    // the X input extension, version 2; or none.
    static xcb_window_t clickedWindow(const xcb_generic_event_t *event)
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

    static int inputExtension()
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

    TForm &m_main;
    QPointer<TForm> m_modal;
};
} // namespace

TForm::TForm(TComponent *)
    : m_owner(Application->MainForm())
{
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(true);
    m_client = new QWidget;
    m_client->setAutoFillBackground(true);
    m_scroll->setWidget(m_client);
    // Scrolling moves the controls under the pointer.
    connect(
        m_scroll->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TForm::followPointer);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, &TForm::followPointer);
    // The end of a window manager's drag of an edge reaches no window of the program (the window
    // manager holds the pointer until the release), so the size keeper looks again a moment after
    // the last resize, and again while a button is held (keepDesignedSize).
    m_sizeKeeper.setSingleShot(true);
    m_sizeKeeper.setInterval(200);
    connect(&m_sizeKeeper, &QTimer::timeout, this, &TForm::keepDesignedSize);
    // A window manager that refuses a request to minimize or restore says nothing: the state is
    // looked at again once a request could have been granted (reconcile).
    m_reconciler.setSingleShot(true);
    m_reconciler.setInterval(500);
    connect(&m_reconciler, &QTimer::timeout, this, &TForm::reconcile);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
}

TForm::~TForm() = default;

TForm *TForm::formOf(const QObject *object)
{
    for (; object; object = object->parent()) {
        if (auto *form = dynamic_cast<const TForm *>(object))
            return const_cast<TForm *>(form);
    }
    return nullptr;
}

// Called once the layout is read: the window takes the border it asks for and its designed size.
void TForm::applyBorderStyle()
{
    // A screen created after the main window belongs to it, as an owned window: it stays above
    // it, shares its task-bar entry and is minimized and restored with it. It is an ordinary
    // window that is transient for the main window (prepareFirstShowing), not a dialog: some
    // window managers offer a dialog neither minimizing nor, once restored, maximizing.
    Qt::WindowFlags flags = Qt::Window;
    if (m_borderStyle == bsSingle) {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    }
    setWindowFlags(flags);
    resize(m_clientSize);
}

void TForm::prepareFirstShowing()
{
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    if (m_owner) {
        m_owner->create();
        create();
        windowHandle()->setTransientParent(m_owner->windowHandle());
    }
    if (m_position == poScreenCenter) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect available = screen->availableGeometry();
            move(available.center() - QPoint(width() / 2, height() / 2));
        }
    }
    // Later showings keep the state the window was left in.
    if (m_windowState == wsMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TForm::restoreFocus()
{
    QWidget *target = m_lastFocus;
    if (!target && !m_tabOrder.empty())
        target = m_tabOrder.front();
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

void TForm::showAsMainWindow()
{
    prepareFirstShowing();
    show();
    restoreFocus();
}

TModalResult TForm::ShowModal()
{
    Q_ASSERT(isHidden());
    ModalResult = mrNone;
    setWindowModality(Qt::ApplicationModal);
    // A window manager may take its state from a hidden window (xfwm4 does): the screen comes back
    // in the state the person left it in.
    if (m_shownBefore)
        setWindowState(m_stateLeftIn);
    prepareFirstShowing();
    m_showingModal = true;
    show();
    if (m_owner)
        setOwnerOnX(*this, *m_owner);
    restoreFocus();
    raise();
    activateWindow();
    // As the class library does: handle one batch of events at a time and look at the modal
    // result after each, so the showing ends right after the handler that set it.
    QEventLoop loop;
    std::optional<BlockedClicks> blockedClicks;
    std::optional<MinimizeFollower> minimizeFollower;
    if (m_owner) {
        blockedClicks.emplace(*m_owner, *this);
        minimizeFollower.emplace(*m_owner, *this, [owner = m_owner] { owner->followMinimizing(); });
    }
    while (ModalResult == mrNone)
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    m_showingModal = false;
    m_stateLeftIn = windowState() & ~Qt::WindowMinimized;
    hide();
    if (TForm *main = Application->MainForm(); main && main != this && main->isVisible())
        main->activateWindow();
    return ModalResult;
}

void TForm::Close()
{
    if (m_showingModal)
        ModalResult = mrCancel;
    else
        close();
}

void TForm::closeEvent(QCloseEvent *event)
{
    if (m_showingModal) {
        ModalResult = mrCancel; // the modal loop hides the form
        event->ignore();
        return;
    }
    if (Application->MainForm() == this)
        Application->Terminate();
    event->accept();
}

void TForm::hideEvent(QHideEvent *event)
{
    if (QWidget *focus = focusWidget())
        m_lastFocus = focus;
    QWidget::hideEvent(event);
}

void TForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    followPointer(); // the window changed under the pointer
    // A fixed single border: a window manager that cannot forbid dragging the edges without also
    // forbidding maximizing gets the designed size back once the drag is over. Asked for in the
    // middle of a drag, it would be overridden by the next step of the drag.
    if (m_borderStyle == bsSingle && isVisible() && !m_clientSize.isEmpty() && isRestored()
        && size() != m_clientSize)
        m_sizeKeeper.start();
}

void TForm::keepDesignedSize()
{
    if (!isRestored() || size() == m_clientSize)
        return;
    // The window manager may still hold the drag, the pointer held still: ask once it is over.
    if (pointerButtonHeld())
        m_sizeKeeper.start();
    else
        resize(m_clientSize);
}

bool TForm::isRestored() const
{
    return !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

void TForm::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    followPointer();
}

void TForm::followPointer()
{
    for (QWidget *control : m_controls) {
        if (auto *paintBox = dynamic_cast<TPaintBox *>(control))
            paintBox->followPointer();
    }
}

void TForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The event's old state is the window's, which the window system may already have changed.
    const bool wasMinimized = m_minimized;
    m_minimized = isMinimized();
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        followPointer(); // placed by the window manager by now
    TForm *modal = Application->ModalForm();
    // Only the main window and the screen shown over it go together.
    if (!modal || (this == modal) != (m_owner != nullptr))
        return;
    if (event->type() == QEvent::WindowStateChange && event->spontaneous()
        && wasMinimized != isMinimized()) {
        // The window system minimized the screen that shows, or restored the main window: the
        // program goes with it. Window managers that know owned windows do so themselves. Only
        // these two ways are followed, so a late report of a state set here cannot swing the
        // windows back and forth.
        if (this == modal && isMinimized()) {
            // On X, MinimizeFollower follows, when the window manager's own steps allow it.
            if (!connectionToX())
                m_owner->followMinimizing();
        } else if (this != modal && !isMinimized()) {
            modal->comeToFront();
        }
    } else if (event->type() == QEvent::ActivationChange && this != modal && isActiveWindow()) {
        // The blocked main window was activated. Right after the screen that shows was
        // minimized, that is the window manager moving the focus on while the program follows
        // the minimizing: once the window manager has had its time, reconcile() sees which.
        if (modal->isMinimized())
            m_reconciler.start();
        else
            modal->comeToFront();
    }
}

// The screen that shows was minimized: the program follows, unless the window manager has
// minimized the main window already.
void TForm::followMinimizing()
{
    TForm *modal = Application->ModalForm();
    if (!modal || modal == this || isMinimized())
        return;
    // The window manager hides the owned screen with it; minimized itself as well, the screen
    // would stay hidden when the main window is restored.
    setMinimized(true);
    m_reconciler.start();
}

// The main window is up while the screen that shows is minimized: a window manager that neither
// minimized the main window along with it nor let the program do so (no event reports such a
// refusal), or the main window activated since. The blocked main window must not be all there is:
// the screen that shows comes back.
void TForm::reconcile()
{
    TForm *modal = Application->ModalForm();
    if (modal && modal != this && modal->isMinimized() && isVisible() && !isMinimized())
        modal->comeToFront();
}

void TForm::setMinimized(bool minimized)
{
    if (isMinimized() != minimized)
        setWindowState(windowState() ^ Qt::WindowMinimized);
}

void TForm::comeToFront()
{
    setMinimized(false);
    raise();
    activateWindow();
}

void TForm::labelVisibilityChanged(TLabel *label)
{
    if (!isVisible())
        return;
    for (QWidget *control : m_controls) {
        if (control == label)
            break; // only what was created earlier lies under the label
        if (auto *paintBox = dynamic_cast<TPaintBox *>(control)) {
            const QRect under = label->geometry().intersected(paintBox->geometry());
            if (!under.isEmpty())
                paintBox->invalidate(under.translated(-paintBox->pos()));
        }
    }
}

std::vector<TButton *> TForm::buttons() const
{
    std::vector<TButton *> result;
    for (QWidget *control : m_controls) {
        if (auto *button = dynamic_cast<TButton *>(control))
            result.push_back(button);
    }
    return result;
}

TButton *TForm::defaultButton() const
{
    for (TButton *button : buttons()) {
        if (button->Default)
            return button;
    }
    return nullptr;
}

TButton *TForm::cancelButton() const
{
    for (TButton *button : buttons()) {
        if (button->Cancel)
            return button;
    }
    return nullptr;
}
