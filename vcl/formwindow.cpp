// A form's window: its kind and border, and what its first showing settles (its owner, its
// place, its state).
#include "forms.h"
#include "windowsystem.h"
#include "windowtrace.h"

#include <QGuiApplication>
#include <QScreen>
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
    }
    // Later showings keep the state the window was left in.
    if (m_windowState == wsMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);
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
