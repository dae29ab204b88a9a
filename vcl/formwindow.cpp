// A form's window: its kind and border, what its first showing settles (its owner, its place,
// its state), and its size as the window system sets it, handed to its size policy.
#include "forms.h"
#include "windowsystem.h"
#include "windowtrace.h"

#include <QExposeEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

// Called once the layout is read: the window takes the border it asks for and its designed size.
void TForm::applyBorderStyle()
{
    // A screen created after the main window belongs to it, as an owned window: it stays above
    // it, shares its task-bar entry and is minimized and restored with it. It is an ordinary
    // window that is transient for the main window (vcl::showOwned), not a dialog: some
    // window managers offer a dialog neither minimizing nor, once restored, maximizing.
    Qt::WindowFlags flags = Qt::Window;
    if (m_borderStyle == bsSingle) {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    }
    setWindowFlags(flags);
    resize(m_clientSize);
    const vcl::windows::DesignLine design { m_owner ? vcl::windows::Role::Showing
                                                    : vcl::windows::Role::Main,
        { m_clientSize.width(), m_clientSize.height() },
        m_borderStyle == bsSingle && !vcl::windowSystem().compositorSizes,
        vcl::windowSystem().windowManagerMaximizes, vcl::windowSystem().answersAtFirst };
    vcl::windows::trace(vcl::windows::textOf(design));
    m_sizing.emplace(design.designed, design.fixedBorder, design.maximizing, design.answersAtFirst);
}

void TForm::prepareFirstShowing()
{
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    QScreen *screen = firstScreen();
    if (m_owner) {
        m_owner->create();
        create();
        windowHandle()->setTransientParent(m_owner->windowHandle());
        if (screen)
            windowHandle()->setScreen(screen);
    }
    if (m_position == poScreenCenter && screen) {
        const QRect available = screen->availableGeometry();
        move(available.center() - QPoint(width() / 2, height() / 2));
    } else if (m_position == poDefault && screen && screen != QGuiApplication::primaryScreen()) {
        // Left to place it, fluxbox puts a window on the primary monitor and maximizes it there,
        // whatever its owner: off the primary monitor, the screen asks for its owner's monitor's
        // corner. On the primary, the window manager places it as it always has.
        move(screen->availableGeometry().topLeft());
    }
    // Later showings keep the state the window was left in.
    if (m_windowState == wsMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

// IceWM restores a window where it lay maximized, in its monitor's corner, at the maximized size:
// a screen that opens centred comes back to its monitor's middle with its designed size, as it
// does where the window manager puts it back where it was.
void TForm::centreWhereMaximized()
{
    QScreen *monitor = screen();
    if (m_position != poScreenCenter || !monitor)
        return;
    const QRect available = monitor->availableGeometry();
    if (frameGeometry().contains(available.topLeft())) // IceWM's frame reaches beyond it
        move(available.center() - QPoint(width() / 2, height() / 2));
}

namespace {

// Holds a window's first expose back for one turn of the event loop, and then tells it again: Qt
// reports the window exposed and the state that the compositor's first configure brought in one
// batch, and where it draws the window's frame itself (cage) the expose comes first, so the
// screen would show once at the size it had before that answer.
class FirstExposeHeld : public QObject
{
public:
    static constexpr const char *Name = "first-expose-held";

    explicit FirstExposeHeld(QWidget &form)
        : QObject(&form)
        , m_form(form)
    {
        setObjectName(QLatin1String(Name));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Hidden before it was ever exposed, the window's last expose says so: passed on.
        if (event->type() != QEvent::Expose || !static_cast<QWindow *>(watched)->isExposed())
            return QObject::eventFilter(watched, event);
        watched->removeEventFilter(this);
        QTimer::singleShot(0, &m_form, [window = QPointer(static_cast<QWindow *>(watched))] {
            // Told again: the widget counts itself shown, and paints, only once told so.
            if (window && window->isExposed()) {
                QExposeEvent exposed(QRect(QPoint(), window->size()));
                QCoreApplication::sendEvent(window, &exposed);
            }
        });
        deleteLater();
        return true;
    }

private:
    QWidget &m_form;
};

} // namespace

// Where the compositor's first configure answers a screen that asks to be maximized, its first
// frame is painted once that answer has been taken, at the size it asks for.
void TForm::paintOnceAnswered()
{
    if (!vcl::windowSystem().answersAtFirst || !windowHandle() || !m_sizing
        || m_sizing->state() != vcl::windows::SizePolicy::State::Placing
        || findChild<QObject *>(QLatin1String(FirstExposeHeld::Name), Qt::FindDirectChildrenOnly))
        return;
    windowHandle()->installEventFilter(new FirstExposeHeld(*this));
}

// The screen a form first opens on: its owner's, the monitor the person is using, else the
// primary one.
QScreen *TForm::firstScreen() const
{
    if (m_owner) {
        if (QScreen *screen = m_owner->screen())
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

void TForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    followPointer(); // the window changed under the pointer
    if (isVisible())
        sizeHappened({ vcl::windows::SizeHappening::Resized, { width(), height() } });
}

bool TForm::isRestored() const
{
    return !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}
