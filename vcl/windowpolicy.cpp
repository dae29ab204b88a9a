#include "windowpolicy.h"

#include "check.h"

namespace vcl::windows {

const char *ShowingPolicy::name(State state)
{
    switch (state) {
    case State::Idle:
        return "idle";
    case State::Placing:
        return "placing";
    case State::Up:
        return "up";
    case State::HiddenAlone:
        return "hidden-alone";
    case State::Following:
        return "following";
    case State::AllHidden:
        return "all-hidden";
    }
    return "?";
}

std::vector<Reaction> ShowingPolicy::handle(const Happening &happening)
{
    std::vector<Reaction> out;
    if (happening.kind == Happening::ShowingStarted) {
        started();
    } else if (m_state != State::Idle) {
        const bool showing = happening.role == Role::Showing;
        if (showing
            && (happening.kind == Happening::Focused || happening.kind == Happening::Activated))
            m_keyboard = Keyboard::Had;
        switch (happening.kind) {
        case Happening::ShowingStarted:
            break;
        case Happening::ShowingEnded:
            ended(out);
            break;
        case Happening::Hidden:
            hidden(showing, out);
            break;
        case Happening::Shown:
            shown(showing, out);
            break;
        case Happening::MainStateChanging:
            mainStateChanging(out);
            break;
        case Happening::Focused:
            focused(showing, out);
            break;
        case Happening::FocusedByPointer:
            break;
        case Happening::Activated:
            activated(showing, out);
            break;
        case Happening::Typed:
            typed(out);
            break;
        case Happening::UsedByPerson:
            if (!showing)
                usedByPerson(out);
            break;
        case Happening::TimerEnded:
            timerEnded(happening.timer, out);
            break;
        }
    }
#ifndef NDEBUG
    checkInvariant();
#endif
    return out;
}

const char *ShowingPolicy::brokenInvariant() const
{
    if (m_state == State::Idle
        && (m_screen != Screen::Present || m_mainFocus != MainFocus::None
            || m_keyboard != Keyboard::NeverHad))
        return "no screen shows, yet something of a showing is kept";
    if (m_awaiting != Awaiting::ShownAndFocused && m_state != State::HiddenAlone)
        return "a wait for a screen hidden alone outlives its hiding";
    if ((m_state == State::Placing || m_state == State::HiddenAlone || m_state == State::Following)
        && !m_traits.windowManagerEventsRead)
        return "a state only the window manager's own events tell of, where none are read";
    if (m_state == State::Placing
        && (m_screen != Screen::Present || m_mainFocus != MainFocus::None))
        return "a screen not yet placed was hidden or looked past";
    if ((m_state == State::HiddenAlone || m_state == State::Following)
        && m_screen != Screen::Hidden)
        return "followed or waited for, the showing screen does not count as hidden";
    return nullptr;
}

bool ShowingPolicy::keepsFromToolkit(const Happening &happening) const
{
    return m_state != State::Idle && happening.role == Role::Main
        && (happening.kind == Happening::Focused || happening.kind == Happening::FocusedByPointer);
}

void ShowingPolicy::checkInvariant() const
{
    const char *broken = brokenInvariant();
    ::checkInvariant(!broken, broken ? broken : "");
}

void ShowingPolicy::moveTo(State state)
{
    m_state = state;
    m_awaiting = Awaiting::ShownAndFocused;
}

void ShowingPolicy::started()
{
    // Where the window manager's events are read, the showing counts once they tell of it: a
    // notice read before then is of an earlier showing (its own hide, read late).
    moveTo(m_traits.windowManagerEventsRead ? State::Placing : State::Up);
    m_screen = Screen::Present;
    m_mainFocus = MainFocus::None;
    m_keyboard = Keyboard::NeverHad;
}

void ShowingPolicy::ended(std::vector<Reaction> &out)
{
    moveTo(State::Idle);
    m_screen = Screen::Present;
    m_mainFocus = MainFocus::None;
    m_keyboard = Keyboard::NeverHad;
    out.push_back(Reaction::StopHiddenAlone);
}

void ShowingPolicy::mainStateChanging(std::vector<Reaction> &out)
{
    // Whatever the state reads now, the window manager is minimizing or restoring the main
    // window: a screen hidden meanwhile was not hidden alone. Read late, the state may be back to
    // normal already after a minimize and a restore.
    if (m_state == State::HiddenAlone) {
        out.push_back(Reaction::StopHiddenAlone);
        moveTo(State::Up);
    }
}

void ShowingPolicy::hidden(bool showing, std::vector<Reaction> &out)
{
    if (!showing) {
        // The window manager hid both: a screen hidden meanwhile was not hidden alone.
        if (m_state == State::HiddenAlone)
            out.push_back(Reaction::StopHiddenAlone);
        moveTo(State::AllHidden);
    } else if (m_state != State::Placing) {
        hideShowing(out);
    }
}

void ShowingPolicy::shown(bool showing, std::vector<Reaction> &out)
{
    if (!showing) {
        // The main window shown again after the window manager hid it: a restore, and the screen
        // that shows comes with it. The toolkit's report of a restore is taken as is.
        if (m_state == State::AllHidden || m_state == State::Following
            || !m_traits.windowManagerEventsRead) {
            moveTo(State::Up);
            m_screen = Screen::Present;
            out.push_back(Reaction::BringBack);
        }
    } else if (m_state == State::Placing) {
        moveTo(State::Up);
    } else if (m_state == State::HiddenAlone) {
        if (m_awaiting == Awaiting::ShownAndFocused)
            m_awaiting = Awaiting::Focused;
        else if (m_awaiting == Awaiting::Shown)
            settle(out);
    } else if (m_state == State::Up) {
        m_screen = Screen::Present;
    }
}

void ShowingPolicy::focused(bool showing, std::vector<Reaction> &out)
{
    if (showing) {
        if (m_state != State::HiddenAlone)
            m_mainFocus = MainFocus::None;
        else if (m_awaiting == Awaiting::ShownAndFocused)
            m_awaiting = Awaiting::Shown;
        else if (m_awaiting == Awaiting::Focused)
            settle(out);
        return;
    }
    // The window manager focused the blocked main window: activated by the person (i3's focus
    // command, a task bar), or on its way to minimize the showing screen, which fluxbox reports
    // only after the focus. Once that has had its time, look again.
    if (m_screen == Screen::Present && m_state != State::Placing) {
        m_mainFocus = MainFocus::Pending;
        out.push_back(Reaction::StartLookAgain);
        return;
    }
    activated(false, out);
}

void ShowingPolicy::activated(bool showing, std::vector<Reaction> &out)
{
    if (showing || m_traits.activationIsCompositors || m_state == State::Placing)
        return;
    // Right after the showing screen was minimized, that is the window manager moving the focus
    // on while the program follows: once it has had its time, look again.
    if (m_screen == Screen::Hidden) {
        out.push_back(Reaction::StartLookAgain);
    } else {
        out.push_back(Reaction::BringBack);
        moveTo(State::Up);
    }
}

void ShowingPolicy::typed(std::vector<Reaction> &out)
{
    // Typed before the showing screen ever had the keyboard, the key was meant for it: the
    // compositor hands the keyboard to a window shown only a moment after it is mapped.
    if (m_keyboard == Keyboard::NeverHad && m_screen == Screen::Present
        && (m_state == State::Placing || m_state == State::Up)) {
        out.push_back(Reaction::PassKeyOn);
        return;
    }
    usedByPerson(out);
}

// A press on the blocked main window, or a key or a close there: the screen that shows comes to
// the front. Where the window manager's events are read (X), by a request that says it is the
// person's own action, which a window manager that prevents focus stealing (KWin) grants.
void ShowingPolicy::usedByPerson(std::vector<Reaction> &out)
{
    out.push_back(
        m_traits.windowManagerEventsRead ? Reaction::BringBackForPerson : Reaction::BringBack);
    m_screen = Screen::Present;
    m_mainFocus = MainFocus::None;
    if (m_state != State::Placing)
        moveTo(State::Up);
}

void ShowingPolicy::timerEnded(Timer timer, std::vector<Reaction> &out)
{
    if (timer == Timer::HiddenAlone && m_state == State::HiddenAlone) {
        // No event says that a window manager leaves the screen hidden alone.
        moveTo(State::Following);
        out.push_back(Reaction::FollowMinimizing);
        out.push_back(Reaction::StartLookAgain);
    } else if (timer == Timer::LookAgain && m_screen == Screen::Hidden
        && (m_state == State::Following || m_state == State::Up)) {
        // The main window is up while the showing screen is hidden: a window manager that neither
        // minimized the main window along with it nor let the program do so (no event reports
        // such a refusal), or the main window activated since. The blocked main window must not
        // be all there is.
        moveTo(State::Up);
        m_screen = Screen::Present;
        out.push_back(Reaction::BringBack);
    } else if (timer == Timer::LookAgain && m_mainFocus == MainFocus::Pending
        && m_screen == Screen::Present && m_state == State::Up) {
        // The focus stayed on the blocked main window and nothing was minimized.
        m_mainFocus = MainFocus::None;
        out.push_back(Reaction::BringBack);
    }
}

// The window manager hid the showing screen, the main window up.
void ShowingPolicy::hideShowing(std::vector<Reaction> &out)
{
    m_screen = Screen::Hidden;
    if (!m_traits.windowManagerEventsRead) {
        // The toolkit's report: nothing more will tell whether the window manager takes the main
        // window along, so the program does, and the toolkit's own minimize is all there will be:
        // no report of the program's own request comes, so the main window counts as hidden now.
        if (m_state == State::Up) {
            moveTo(State::AllHidden);
            out.push_back(Reaction::FollowMinimizing);
            out.push_back(Reaction::StartLookAgain);
        }
        return;
    }
    if (m_state == State::HiddenAlone) {
        // Hidden again before it settled: shown and focused count from here.
        moveTo(State::HiddenAlone);
    } else if (m_state == State::Up) {
        moveTo(State::HiddenAlone);
        out.push_back(Reaction::StartHiddenAlone);
    }
}

// mutter and xfwm4 minimize only the screen, give the focus to the main window and, handling that
// focus, show the screen again with the window they activate, then give it the focus. Minimized
// before they are through, the main window would be shown again with the screen. So the program
// follows once the screen shows again and has the focus, in whichever order these come.
void ShowingPolicy::settle(std::vector<Reaction> &out)
{
    moveTo(State::Following);
    out.push_back(Reaction::StopHiddenAlone);
    out.push_back(Reaction::FollowMinimizing);
    out.push_back(Reaction::StartLookAgain);
}

const char *SizePolicy::name(State state)
{
    switch (state) {
    case State::Hidden:
        return "hidden";
    case State::Placing:
        return "placing";
    case State::Given:
        return "given";
    case State::Restored:
        return "restored";
    }
    return "?";
}

std::vector<SizeReaction> SizePolicy::handle(const SizeHappening &happening)
{
    std::vector<SizeReaction> out;
    switch (happening.kind) {
    case SizeHappening::Placed:
        placed(happening, out);
        break;
    case SizeHappening::Resized:
        resized(happening.size, out);
        break;
    case SizeHappening::StateChanged:
        stateChanged(happening.maximized, out);
        break;
    case SizeHappening::TimerEnded:
        timerEnded(happening, out);
        break;
    case SizeHappening::Hidden:
        m_state = State::Hidden;
        break;
    }
    return out;
}

void SizePolicy::placed(const SizeHappening &happening, std::vector<SizeReaction> &out)
{
    m_size = happening.size;
    m_maximized = happening.maximized;
    m_filling = false;
    m_grown = false;
    if (!happening.maximized) {
        m_state = State::Restored;
    } else if (!m_maximizing) {
        // Nothing will maximize it: the program does.
        m_state = State::Given;
        m_filling = true;
        out.push_back(SizeReaction::AskWorkArea);
    } else {
        m_state = State::Placing;
        out.push_back(SizeReaction::StartPlacing);
    }
}

void SizePolicy::resized(Size size, std::vector<SizeReaction> &out)
{
    m_size = size;
    m_grown |= m_state == State::Placing
        && (m_size.width > m_designed.width || m_size.height > m_designed.height);
    if (m_state == State::Restored && offDesign()) {
        out.push_back(SizeReaction::StartSettling); // asked for once a drag is over
    } else if (m_state == State::Given && m_filling) {
        out.push_back(SizeReaction::StartSettling);
    }
}

void SizePolicy::stateChanged(bool maximized, std::vector<SizeReaction> &out)
{
    if (maximized == m_maximized)
        return;
    m_maximized = maximized;
    if (refusedAtFirst(maximized)) {
        // Filled now, before the first frame, not cut for the placing time. What the compositor
        // sizes the window to later (sway tiles the title screen) is taken as it comes.
        m_state = State::Given;
        out.push_back(SizeReaction::AskWorkArea);
        return;
    }
    if (m_state == State::Hidden || m_state == State::Placing) {
        // A state alone does not tell: a window manager may leave the maximized state on a
        // window it does not maximize (i3 floats it). The size tells.
        return;
    }
    if (maximized) {
        m_state = State::Given;
        m_filling = false;
    } else if (m_state == State::Given && !m_filling) {
        // Restored by the person: the designed size, which some window managers leave to the
        // window to ask for (IceWM keeps the maximized size).
        m_state = State::Restored;
        if (offDesign())
            out.push_back(SizeReaction::StartSettling);
    }
}

// Where the first word on a window's state is the window system's answer (Wayland), a window
// placed asking to be maximized and told it is not, before it was given any larger size, will
// not be maximized: sway floats an owned window and cage shows it at its own size.
bool SizePolicy::refusedAtFirst(bool maximized) const
{
    return m_answersAtFirst && m_state == State::Placing && !maximized && !m_grown;
}

void SizePolicy::timerEnded(const SizeHappening &happening, std::vector<SizeReaction> &out)
{
    if (m_state == State::Placing) {
        // Maximized or tiled, the window manager has made it larger than designed, if only
        // before the person restored it. Never larger, no maximize was granted (a tiling
        // window manager floats it, a kiosk centres it, the toolkit's own frame took its
        // part), whatever the state property says. Shown again at the size a maximize gave it
        // before, it is not made larger: kept maximized at that size (IceWM, on a second monitor),
        // it is given what it has.
        const bool larger = m_size.width > m_designed.width || m_size.height > m_designed.height;
        if (!m_grown && !(larger && happening.maximized)) {
            m_state = State::Given;
            m_filling = true;
            out.push_back(SizeReaction::AskWorkArea);
        } else if (happening.maximized) {
            m_state = State::Given;
        } else {
            m_state = State::Restored;
            if (offDesign())
                out.push_back(SizeReaction::StartSettling);
        }
    } else if (m_state == State::Restored && happening.maximized) {
        m_state = State::Given; // a restore reported for a moment only
        m_maximized = true;
    } else if (m_state == State::Restored && offDesign()) {
        // The window manager may still hold the drag, the pointer held still: ask once it is
        // over; asked in its middle, the size would be overridden by the drag's next step.
        out.push_back(
            happening.pointerHeld ? SizeReaction::StartSettling : SizeReaction::AskDesignedSize);
    } else if (m_state == State::Given && m_filling) {
        out.push_back(
            happening.pointerHeld ? SizeReaction::StartSettling : SizeReaction::AskWorkArea);
    }
}

} // namespace vcl::windows
