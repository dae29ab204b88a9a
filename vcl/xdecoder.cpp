/*
 * Turns records of X window events into happenings for the window policy, and writes and reads
 * those records as lines of a trace. The text side relies on two word tables, used in both
 * directions, so what text() writes parse() can read back. On the decoding side each notice goes
 * first to decodeOwn, which tracks whether a screen is showing and since which sequence number.
 * What it does not claim reaches decodeDuringShowing only during a showing, and for the showing
 * window only if not older than it. The decoder keeps state between calls, so notices must be fed
 * in the order they came.
 */
#include "xdecoder.h"

#include "wordtable.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace vcl::windows {

namespace {

    // A kind without a row here would be written as "?", which parse refuses.
    constexpr std::array<std::pair<XNotice::Kind, std::string_view>, 8> KindNames { {
        { XNotice::Showed, "showed" },
        { XNotice::Hid, "hid" },
        { XNotice::Map, "map" },
        { XNotice::Unmap, "unmap" },
        { XNotice::WmState, "wm-state" },
        { XNotice::FocusIn, "focus-in" },
        { XNotice::Press, "press" },
        { XNotice::TimerEnded, "timer" },
    } };

    constexpr std::array<std::pair<Timer, std::string_view>, 2> TimerNames { {
        { Timer::HiddenAlone, "hidden-alone" },
        { Timer::LookAgain, "look-again" },
    } };

    // Events carry the low 16 bits of a sequence number: compared as a difference, which holds
    // across the wrap as long as the two are less than half the range apart.
    bool before(std::uint16_t sequence, std::uint16_t other)
    {
        // For 65530 against 5 the difference is 65525, or -11 as a signed number: before. The
        // inner cast brings the int result back to 16 bits.
        return std::int16_t(std::uint16_t(sequence - other)) < 0;
    }

} // namespace

std::vector<std::string_view> wordsOf(std::string_view line)
{
    // The words are views into the line, so the line's text must outlive them.
    std::vector<std::string_view> result;
    size_t start = 0;
    while ((start = line.find_first_not_of(' ', start)) != std::string_view::npos) {
        // After the last word find gives npos; the cap at the size makes start end there, and the
        // next search ends the loop.
        const size_t end = std::min(line.find(' ', start), line.size());
        result.push_back(line.substr(start, end - start));
        start = end;
    }
    return result;
}

std::string XNotice::text() const
{
    std::string line(wordOf(KindNames, kind));
    // A timer's line has no role and no sequence number.
    if (kind == TimerEnded)
        return line + " " + std::string(wordOf(TimerNames, timer));
    if (kind != Hid)
        line += role == Role::Main ? " main" : " showing";
    if (kind == WmState)
        line += iconic ? " iconic" : " normal";
    if (kind == FocusIn)
        line += byWindowManager ? " wm" : " pointer";
    return line + " " + std::to_string(sequence);
}

std::optional<XNotice> XNotice::parse(std::string_view line)
{
    // Anything from a '#' on is dropped, so a line of remarks alone has no words and gives
    // nullopt.
    const std::vector<std::string_view> word = wordsOf(line.substr(0, line.find('#')));
    if (word.empty())
        return std::nullopt;
    const std::optional<Kind> kind = valueOf(KindNames, word[0]);
    if (!kind)
        return std::nullopt;
    XNotice notice { *kind };
    if (*kind == TimerEnded) {
        const std::optional<Timer> timer
            = word.size() == 2 ? valueOf(TimerNames, word[1]) : std::nullopt;
        if (!timer)
            return std::nullopt;
        notice.timer = *timer;
        return notice;
    }
    // The index of the first word not yet read. In "wm-state main iconic 815" it goes from 1 to 3,
    // where the number must be the last of four words.
    size_t next = 1;
    if (*kind != Hid) {
        if (word.size() <= next || (word[next] != "main" && word[next] != "showing"))
            return std::nullopt;
        notice.role = word[next++] == "main" ? Role::Main : Role::Showing;
    }
    if (*kind == WmState || *kind == FocusIn) {
        if (word.size() <= next)
            return std::nullopt;
        const std::string_view detail = word[next++];
        if (*kind == WmState && (detail == "iconic" || detail == "normal"))
            notice.iconic = detail == "iconic";
        else if (*kind == FocusIn && (detail == "wm" || detail == "pointer"))
            notice.byWindowManager = detail == "wm";
        else
            return std::nullopt;
    }
    if (word.size() != next + 1)
        return std::nullopt;
    const std::string_view number = word[next];
    const auto [end, error]
        = std::from_chars(number.data(), number.data() + number.size(), notice.sequence);
    // Refuses a number with a tail, such as "812x", and one too large for 16 bits, such as 70000.
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return notice;
}

std::vector<Happening> XDecoder::decode(const XNotice &notice)
{
    std::vector<Happening> out;
    // The program's own notices come first, since a Showed must be taken while nothing is showing
    // yet.
    if (decodeOwn(notice, out) || !m_showing)
        return out;
    // Sent before the program showed the screen: an earlier showing's (its own hide), not the
    // window manager's doing to this one.
    if (notice.role == Role::Showing && before(notice.sequence, m_shownAt))
        return out;
    // A notice numbered the same as the showing still gets here, as does one for the main window
    // whatever its number.
    decodeDuringShowing(notice, out);
    return out;
}

bool XDecoder::decodeOwn(const XNotice &notice, std::vector<Happening> &out)
{
    switch (notice.kind) {
    case XNotice::Showed:
        m_showing = true;
        m_shownAt = notice.sequence;
        // An unmap from an earlier showing must not keep this one's normal state from counting as
        // Shown.
        m_showingUnmapped = false;
        out.push_back({ Happening::ShowingStarted, Role::Showing });
        return true;
    case XNotice::Hid:
        m_showing = false;
        out.push_back({ Happening::ShowingEnded, Role::Showing });
        return true;
    case XNotice::TimerEnded:
        out.push_back({ Happening::TimerEnded, Role::Main, notice.timer });
        return true;
    default:
        return false;
    }
}

void XDecoder::decodeDuringShowing(const XNotice &notice, std::vector<Happening> &out)
{
    const auto happen = [&](Happening::Kind kind, Role role) { out.push_back({ kind, role }); };
    const bool main = notice.role == Role::Main;
    bool &unmapped = main ? m_mainUnmapped : m_showingUnmapped;
    switch (notice.kind) {
    case XNotice::Map:
        unmapped = false;
        happen(Happening::Shown, notice.role);
        break;
    case XNotice::Unmap:
        unmapped = true;
        happen(Happening::Hidden, notice.role);
        break;
    case XNotice::WmState:
        // A compositing window manager (mutter) minimizes a window without unmapping it.
        if (main)
            happen(Happening::MainStateChanging, Role::Main);
        // Iconic counts as Hidden even while mapped, but normal counts as Shown only if no unmap
        // stands: after an unmap, the Shown waits for the map.
        if (notice.iconic)
            happen(Happening::Hidden, notice.role);
        else if (!unmapped)
            happen(Happening::Shown, notice.role);
        break;
    case XNotice::FocusIn:
        happen(
            notice.byWindowManager ? Happening::Focused : Happening::FocusedByPointer, notice.role);
        break;
    case XNotice::Press:
        // Qt asks for the input extension's events and the core ones alike: one press, two
        // events of one number.
        if (m_lastPress == std::pair { notice.role, notice.sequence })
            break;
        // Role and number are kept together, so a press in the other window still counts.
        m_lastPress = { notice.role, notice.sequence };
        happen(Happening::UsedByPerson, notice.role);
        break;
    default:
        break;
    }
}

} // namespace vcl::windows
