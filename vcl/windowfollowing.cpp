// The main window and the screen shown over it follow what the window system does to either:
// minimizing, restoring, activating.
#include "forms.h"
#include "wayland.h"
#include "windowsystem.h"

void TForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The event's old state is the window's, which the window system may already have changed.
    const bool wasMinimized = m_minimized;
    m_minimized = isMinimized();
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        followPointer(); // placed by the window manager by now
    TForm *modal = m_application->ModalForm();
    // Only the main window and the screen shown over it go together.
    if (!modal || (this == modal) != (m_owner != nullptr))
        return;
    if (event->type() == QEvent::WindowStateChange && event->spontaneous()
        && wasMinimized != isMinimized()) {
        // The window system minimized the screen that shows, or restored the main window: the
        // program goes with it. Window managers that know owned windows do so themselves. Only
        // these two ways are followed, so a late report of a state set here cannot swing the
        // windows back and forth. Where the window system is watched while the screen shows (on
        // X), the watch follows both, by the window manager's own word and steps.
        if (vcl::watchesMinimizing())
            return;
        if (this == modal && isMinimized())
            m_owner->followMinimizing();
        else if (this != modal && !isMinimized())
            modal->comeToFront();
    } else if (event->type() == QEvent::ActivationChange && this != modal && isActiveWindow()) {
        // The blocked main window was activated. On Wayland that is the compositor handing it the
        // keyboard because it minimized the screen that shows, of which it says nothing else: the
        // person's press there brings the screen back (vcl::FormInputFilter), not this.
        if (vcl::onWayland())
            return;
        // Right after the screen that shows was minimized, that is the window manager moving the
        // focus on while the program follows the minimizing: once the window manager has had its
        // time, reconcile() sees which.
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
    TForm *modal = m_application->ModalForm();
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
    TForm *modal = m_application->ModalForm();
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
