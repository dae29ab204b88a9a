// The window policy at work while a screen shows modally over the main window: what the window
// system and the person do to either reaches the policy, and its answers reach the windows.
#pragma once

#include "windowpolicy.h"
#include "xdecoder.h"

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QTimer>
#include <memory>

class TForm;

namespace vcl {

class ShowingFollower
{
public:
    // Starts following once the modal form has been shown over the main window.
    ShowingFollower(TForm &main, TForm &modal);
    ~ShowingFollower();
    ShowingFollower(const ShowingFollower &) = delete;
    ShowingFollower &operator=(const ShowingFollower &) = delete;

    // What the toolkit reports, or the person does, to either window.
    void happen(const windows::Happening &happening);

private:
    bool notice(const windows::XNotice &notice);
    enum When { Now, Later };
    void carryOut(windows::Reaction reaction, When when);

    QPointer<TForm> m_main;
    QPointer<TForm> m_modal;
    windows::ShowingPolicy m_policy;
    windows::XDecoder m_decoder;
    QTimer m_hiddenAlone;
    QTimer m_reconciler;
    std::unique_ptr<QAbstractNativeEventFilter> m_watch;
};

} // namespace vcl
