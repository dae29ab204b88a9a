// What the window manager tells the program on X about its two windows while a screen shows, as
// plain records (XNotice), and the decoder that turns them into the window policy's happenings.
// The X side (windowsystem_xcb.cpp) makes the records from the server's events; the tests replay
// records written down under each window manager (tests/unit/window-replays/). No X, no Qt.
#pragma once

#include "windowpolicy.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vcl::windows {

struct XNotice
{
    enum Kind {
        Showed, // the program showed the screen: sequence is the request it made right before
        Hid, // the program hid the screen: the showing is over
        Map,
        Unmap,
        WmState, // ICCCM's WM_STATE of the window changed; iconic: as read when the change came
        FocusIn, // given the focus; byWindowManager false for a grab's or the pointer's focus
        Press, // a pointer button pressed in the window
        TimerEnded, // one of the policy's timers ended meanwhile
    };
    Kind kind;
    Role role = Role::Main;
    // The sequence number of the last request of the program's that the server had handled when
    // it sent the event (the low 16 bits, as events carry it).
    std::uint16_t sequence = 0;
    bool iconic = false;
    bool byWindowManager = true;
    Timer timer = Timer::HiddenAlone;

    // One line of a trace, and back: "unmap showing 812", "wm-state main iconic 815",
    // "focus-in showing pointer 820", "timer hidden-alone". nullopt for a line that says no
    // notice (or says it wrongly).
    std::string text() const;
    static std::optional<XNotice> parse(std::string_view line);
};

// The words of a line of a trace, split at blanks.
std::vector<std::string_view> wordsOf(std::string_view line);

// Turns the notices into happenings. Knows which notices are of the program's own doing: those
// sent before the program showed the screen (the hide of an earlier showing, read late) say
// nothing of this showing.
class XDecoder
{
public:
    std::vector<Happening> decode(const XNotice &notice);

private:
    // The program's own doings (its showing, its timers); false for any other notice.
    bool decodeOwn(const XNotice &notice, std::vector<Happening> &out);
    // What the window manager or the person did to one of the windows during a showing.
    void decodeDuringShowing(const XNotice &notice, std::vector<Happening> &out);

    bool m_showing = false;
    std::uint16_t m_shownAt = 0;
    // An unmapped window is shown again only by its map: a state read late may already tell
    // what a later event reports.
    bool m_showingUnmapped = false;
    bool m_mainUnmapped = false;
    std::optional<std::pair<Role, std::uint16_t>> m_lastPress;
};

} // namespace vcl::windows
