// A click on the main window while a screen shows modally over it: what the modal showing does
// with it.
#pragma once

#include "forms.h"
#include "windowsystem.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace vcl {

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
        if (const WId clicked = clickedWindow(type, message);
            clicked && clicked == m_main.winId()) {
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
    TForm &m_main;
    QPointer<TForm> m_modal;
};

} // namespace vcl
