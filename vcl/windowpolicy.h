// How the program's windows answer what the window manager and the person do to them: a screen
// shown modally over the main window is minimized, restored and activated together with it, and a
// form keeps the size it is meant to have. Free of Qt and of any display, each policy takes what
// happened (a Happening) and answers with what to do (Reactions); it alone decides, also what the
// toolkit is not told. The window system's side feeds it (the X decoder on X, Qt's reports
// elsewhere) and the forms carry its answers out.
//
// Window managers differ in what they do and in the order they report it; what each does, and
// what answers it, is in the table of windowquirks.md beside this file.
#pragma once

#include <string>
#include <vector>

namespace vcl::windows {

// The two windows that go together while a screen shows: the main window (the title screen) and
// the screen shown modally over it.
enum class Role { Main, Showing };

enum class Timer {
    HiddenAlone, // the showing screen hidden while the main window is up: follow when it ends
    LookAgain, // after a minimize or a focus of the main window: look again once things have
               // settled
};

struct Happening
{
    enum Kind {
        // The program's own doing.
        ShowingStarted, // the program showed a screen modally over the main window
        ShowingEnded, // the program hid it: the showing is over
        // The window system's word.
        Hidden, // the window manager hid the window (minimized or unmapped it)
        Shown, // the window manager showed the window again (mapped it, or no longer minimized)
        MainStateChanging, // the window manager wrote the main window's state, whatever it says
        Focused, // the window manager gave the window the keyboard focus (X)
        FocusedByPointer, // the pointer or a grab gave it the focus, not the window manager (X)
        Activated, // the window became the active one, as the toolkit reports it
        UsedByPerson, // the person pressed on, typed into or asked to close the window
        Typed, // a key typed into the blocked main window (where the program sees it: Wayland)
        TimerEnded,
    };
    Kind kind;
    Role role = Role::Main;
    Timer timer = Timer::HiddenAlone;
};

enum class Reaction {
    FollowMinimizing, // minimize the main window along with the showing screen (without
                      // touching its other states: IceWM restores a window that is maximized
                      // again while it is being minimized)
    BringBack, // the showing screen restored, raised and active
    BringBackForPerson, // so, and activated by a request that says it is the person's own action
    StartHiddenAlone,
    StopHiddenAlone,
    StartLookAgain,
    PassKeyOn, // the key typed goes to the showing screen: it was typed ahead into the main
               // window before the showing screen ever had the keyboard
};

// What the window system in use tells the program, which decides what a happening means.
struct WindowSystemTraits
{
    // The window manager's own events are read (X): a minimize, a restore and the focus are
    // followed by them, not by the toolkit's later report of a window's state.
    bool windowManagerEventsRead = false;
    // Activating a window is the compositor's, not the person's: it hands the keyboard to the
    // main window when it minimizes the screen that shows, and says nothing else of it (Wayland).
    bool activationIsCompositors = false;
};

// While a screen shows over the main window: follows a minimize of either, brings the showing
// screen back when the main window is restored or used by the person.
//
// Four things vary apart, each a small machine of its own: where the showing stands (State), what
// a wait for the window manager to be through with a screen hidden alone still awaits (Awaiting),
// whether the showing screen counts as hidden (Screen), whether a focus of the blocked main window
// is to be looked at again (MainFocus), and whether the showing screen has had the keyboard
// (Keyboard). What may never hold together is refused by checkInvariant.
class ShowingPolicy
{
public:
    explicit ShowingPolicy(WindowSystemTraits traits)
        : m_traits(traits)
    {
    }

    std::vector<Reaction> handle(const Happening &happening);

    enum class State {
        Idle, // no screen shows
        Placing, // shown by the program, not yet seen shown by the window manager
        Up, // shows, the main window up
        HiddenAlone, // hidden by the window manager while the main window is up
        Following, // the program minimized the main window along with it
        AllHidden, // the window manager hid the main window (and so the showing screen)
    };
    // HiddenAlone: the program follows once the screen is shown again and has the focus, in
    // whichever order these come (see settle). Elsewhere nothing is awaited: ShownAndFocused.
    enum class Awaiting {
        ShownAndFocused,
        Focused, // shown again, the focus still to come
        Shown, // focused again, still to be shown
    };
    // Hidden from the window manager's hide of it on, until a restore, the person or the program
    // brings it back: shown again meanwhile (mutter, xfwm4), it still waits for the program.
    enum class Screen { Present, Hidden };
    // Pending: the window manager focused the blocked main window while the showing screen was
    // present; once that has had its time, the program looks again.
    enum class MainFocus { None, Pending };
    // Whether the showing screen has had the keyboard since it was shown: a key typed into the
    // main window after that reaches for the showing screen, before it was typed ahead.
    enum class Keyboard { NeverHad, Had };

    State state() const { return m_state; }
    Awaiting awaiting() const { return m_awaiting; }
    Screen screen() const { return m_screen; }
    MainFocus mainFocus() const { return m_mainFocus; }
    Keyboard keyboard() const { return m_keyboard; }
    static const char *name(State state);

    // The toolkit must not be told of the happening: a focus of the blocked main window, which Qt
    // would hand on to the showing screen and so restore it while a window manager minimizes it.
    bool keepsFromToolkit(const Happening &happening) const;

    // What no sequence of happenings may come to, in words; nullptr while all is as it can be.
    const char *brokenInvariant() const;
    // Stops the program, saying what broke, on a combination that cannot be. Run after every
    // happening in a debug build.
    void checkInvariant() const;

private:
    // What each happening comes to, the showing screen's or the main window's.
    void started();
    void ended(std::vector<Reaction> &out);
    void mainStateChanging(std::vector<Reaction> &out);
    void hidden(bool showing, std::vector<Reaction> &out);
    void shown(bool showing, std::vector<Reaction> &out);
    void focused(bool showing, std::vector<Reaction> &out);
    void activated(bool showing, std::vector<Reaction> &out);
    void typed(std::vector<Reaction> &out);
    void usedByPerson(std::vector<Reaction> &out);
    void timerEnded(Timer timer, std::vector<Reaction> &out);
    void hideShowing(std::vector<Reaction> &out);
    void settle(std::vector<Reaction> &out);
    // A move of the showing's own state starts any wait of a screen hidden alone afresh.
    void moveTo(State state);

    WindowSystemTraits m_traits;
    State m_state = State::Idle;
    Awaiting m_awaiting = Awaiting::ShownAndFocused;
    Screen m_screen = Screen::Present;
    MainFocus m_mainFocus = MainFocus::None;
    Keyboard m_keyboard = Keyboard::NeverHad;
};

struct Size
{
    int width = 0;
    int height = 0;
    friend bool operator==(Size, Size) = default;
};

// What a form's size follows: a form whose layout asks for it maximized fills what the window
// manager gives it, or the screen's work area where no maximize is granted; restored by the
// person, a form of a fixed border keeps its designed size against edge drags.
struct SizeHappening
{
    enum Kind {
        Placed, // the program showed the form (asking for the maximized state if its layout does)
        Resized, // the window's size as the window system set it
        StateChanged, // the window system reports the window maximized, or not
        TimerEnded, // the form's size has stayed still a moment, or the placing time is over
        Hidden, // the program hid the form
    };
    Kind kind;
    Size size {};
    // StateChanged: what the toolkit reports; Placed: what was asked; TimerEnded: what the window
    // manager says now (the toolkit's report may lag: under openbox Qt was seen to keep a
    // window it had reported restored for a moment as restored while it was maximized again).
    bool maximized = false;
    bool pointerHeld = false; // TimerEnded: a pointer button is held (a drag may go on)
};

enum class SizeReaction {
    StartSettling, // look again once the size has stayed still a moment (an edge drag is over)
    StartPlacing, // look again once the window manager has had its time to maximize the window
    AskDesignedSize,
    AskWorkArea, // the whole work area of the screen, as a maximized window has it
};

class SizePolicy
{
public:
    // fixedBorder: the designed size is kept while restored (a form of a fixed border, where the
    // program may size its windows). maximizing: the window system may maximize a window (false:
    // no window manager runs, or the one that runs knows no maximized state, so none ever will).
    // answersAtFirst: the window system's first word on the state of a window placed is its
    // answer to the maximize asked, and none comes later (Wayland: the first configure).
    SizePolicy(Size designed, bool fixedBorder, bool maximizing, bool answersAtFirst = false)
        : m_designed(designed)
        , m_fixedBorder(fixedBorder)
        , m_maximizing(maximizing)
        , m_answersAtFirst(answersAtFirst)
    {
    }

    std::vector<SizeReaction> handle(const SizeHappening &happening);

    enum class State {
        Hidden,
        Placing, // shown asking for the maximized state: the window manager has not answered
        Given, // maximized, tiled or otherwise sized by the window manager: takes what it gets
        Restored, // restored by the person: keeps the designed size
    };
    State state() const { return m_state; }
    static const char *name(State state);
    // The state a form is to show in again once hidden: maximized where the window manager gave it
    // its size or the program filled the work area for it (i3 floats it, or none runs), whatever
    // the toolkit reports.
    bool leftMaximized() const { return m_state == State::Given; }

private:
    // What each happening comes to.
    void placed(const SizeHappening &happening, std::vector<SizeReaction> &out);
    void resized(Size size, std::vector<SizeReaction> &out);
    void stateChanged(bool maximized, std::vector<SizeReaction> &out);
    bool refusedAtFirst(bool maximized) const;
    void timerEnded(const SizeHappening &happening, std::vector<SizeReaction> &out);
    // A window of fixed border off its designed size is set back to it, once no drag holds it.
    bool offDesign() const { return m_fixedBorder && m_size != m_designed; }

    Size m_designed;
    bool m_fixedBorder;
    bool m_maximizing;
    bool m_answersAtFirst;
    State m_state = State::Hidden;
    Size m_size;
    bool m_maximized = false;
    bool m_filling = false; // maximized by the program itself: no window manager did
    bool m_grown = false; // while placing: the window manager made it larger than designed
};

} // namespace vcl::windows
