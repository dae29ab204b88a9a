// The screen shown modally asks for the keyboard again once it is on the screen, where the
// compositor hands the keyboard only on a request (Wayland).
#pragma once

#include "windowsystem.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace vcl {

// Under mutter on Wayland a request made right after the showing was seen overtaken, in the same
// batch, by two that Qt made for the blocked main window: the keyboard stayed there, and every
// key was lost while the screen showed. A request made once the compositor has shown the screen
// comes after those.
class ActivationOnExpose : public QObject
{
public:
    explicit ActivationOnExpose(QWidget &modal)
        : m_modal(modal)
    {
        QWindow *window = modal.windowHandle();
        if (window && windowSystem().activatesOnExpose)
            window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            if (QGuiApplication::focusWindow() != watched)
                m_modal.activateWindow();
        }
        return false;
    }

private:
    QWidget &m_modal;
};

} // namespace vcl
