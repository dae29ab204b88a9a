// The window policy at work while a screen shows modally over the main window: what the window
// system and the person do to either reaches the policy, and its answers reach the windows.
#pragma once

#include "windowpolicy.h"
#include "xdecoder.h"

#include <QAbstractNativeEventFilter>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TForm;

namespace vcl {

class ShowingFollower
{
public:
    // Starts following once the modal form has been shown over the main window; mark is where the
    // program's requests stood right before the showing (markRequests).
    ShowingFollower(TForm &main, TForm &modal, std::uint16_t mark);
    ~ShowingFollower();
    ShowingFollower(const ShowingFollower &) = delete;
    ShowingFollower &operator=(const ShowingFollower &) = delete;

    // What the toolkit reports, or the person does, to either window.
    void happen(const windows::Happening &happening);
    // A key typed into the blocked main window (Wayland). Typed before the showing screen ever
    // had the keyboard, it goes on to that screen at once. After that it asks for the showing
    // screen, and once the compositor has had its time the keys go to it if the keyboard did not
    // come: sway only marks a window urgent when asked to activate it, and a key dropped there
    // would leave the person typing into a screen that takes nothing.
    void typed(const QKeyEvent &key);

private:
    bool notice(const windows::XNotice &notice);
    void timerEnded(windows::Timer timer);
    // The policy's answers to what one line of the trace says, written down after it before any
    // is carried out: carrying one out may make the toolkit report a happening at once.
    std::vector<windows::Reaction> decide(
        const std::string &line, const std::vector<windows::Happening> &happenings);
    enum When { Now, Later };
    void carryOut(windows::Reaction reaction, When when);
    void holdKey(const QKeyEvent &key);
    // The key, to the showing screen's focused control, while the showing goes on.
    void passOn(QKeyEvent &key);

    QPointer<TForm> m_main;
    QPointer<TForm> m_modal;
    windows::ShowingPolicy m_policy;
    windows::XDecoder m_decoder;
    QTimer m_hiddenAlone;
    QTimer m_lookAgain;
    QTimer m_keysHeld;
    std::vector<std::unique_ptr<QKeyEvent>> m_heldKeys;
    std::unique_ptr<QAbstractNativeEventFilter> m_watch;
};

} // namespace vcl
