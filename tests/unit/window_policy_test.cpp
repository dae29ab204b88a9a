// The window policy, replayed: sequences of what window managers report, as written down under
// each of them, through the X decoder and the policies, with no display. What the program must
// come to is said here, per sequence; the recordings (window-replays/) say what each window
// manager really did and, step by step, what the program answered it.
#include "windowpolicy.h"
#include "windowtrace.h"
#include "xdecoder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

using namespace vcl::windows;

namespace {

// The screens' designed sizes, for the hand-written sequences: a recording says its own.
constexpr Size Designed { 398, 339 };
constexpr Size TitleDesigned { 800, 553 };

// What the program answered to one trace, in order, as words: "follow-minimizing",
// "bring-back", ... (what changes a window; the starts and stops of timers are left out), and
// where a recording says what the program answered then, each step that was answered otherwise.
struct Answers
{
    std::vector<std::string> answers;
    // As the last showing left them, before the program hid the screen.
    ShowingPolicy::State showing = ShowingPolicy::State::Idle;
    SizePolicy::State sizing = SizePolicy::State::Hidden;
    SizePolicy::State titleSizing = SizePolicy::State::Hidden; // as the trace left it
    // The line each answer came after, and the last event before the showing ended, for the
    // messages.
    std::vector<std::string> causes;
    std::string lastEvent;
    // The person used the title screen while the board showed: a press, or the window
    // manager's focus.
    bool titleUsed = false;
    // "line 14, \"press main 549\": answered bring-back, recorded bring-back-for-person"
    std::vector<std::string> departures;
    // The trace said the board's and the title screen's designed sizes.
    bool boardDesigned = false;
    bool titleDesigned = false;

    long count(const std::string &answer) const
    {
        return std::count(answers.begin(), answers.end(), answer);
    }
    long broughtBack() const { return count("bring-back") + count("bring-back-for-person"); }
    std::string said() const
    {
        std::string text;
        for (size_t i = 0; i < answers.size(); ++i)
            text += "  " + answers[i] + "   after \"" + causes[i] + "\"\n";
        return (text.empty() ? "  nothing\n" : text) + "  (the last event of the showing: \""
            + lastEvent + "\")\n";
    }
};

bool changesAWindow(const std::string &word)
{
    return word.rfind("start-", 0) != 0 && word.rfind("stop-", 0) != 0;
}

// Where the program runs: X under a window manager, X with none, or Wayland, where the compositor
// sizes windows. A recording says it itself.
enum class Session { X, NoWindowManager, Wayland };

std::string joined(const std::vector<std::string> &words)
{
    std::string text;
    for (const std::string &word : words)
        text += (text.empty() ? "" : " ") + word;
    return text.empty() ? "nothing" : text;
}

// Feeds a trace of the board screen shown over the title screen, with both screens' sizes, in a
// closed loop: a timer's end is told only while the policy has that timer running, as the
// program's timers do. recorded: the trace says after each line what the program answered, and
// each step's answers are held against it.
class Replay
{
public:
    Replay(Session session, bool recorded)
        : m_recorded(recorded)
        , m_sizing(sizePolicy(Designed, session))
        , m_titleSizing(sizePolicy(TitleDesigned, session))
    {
    }

    Answers run(std::istream &lines)
    {
        std::string line;
        while (std::getline(lines, line)) {
            ++m_number;
            const std::optional<TraceLine> parsed = parseTraceLine(line);
            if (!parsed) {
                EXPECT_TRUE(wordsOf(line.substr(0, line.find('#'))).empty())
                    << "line " << m_number << ", a line that says nothing known: " << line;
                continue;
            }
            if (const auto *answer = std::get_if<AnswerLine>(&*parsed)) {
                if (!m_step || m_step->recordedAnswer)
                    depart("line " + std::to_string(m_number) + ", \"" + line
                        + "\": an answer to no line");
                else
                    m_step->recorded = answer->words, m_step->recordedAnswer = true;
                continue;
            }
            closeStep();
            m_step = Step { m_number, line, {}, {} };
            std::visit([&](const auto &each) { take(each, line); }, *parsed);
        }
        closeStep();
        if (m_showing.state() != ShowingPolicy::State::Idle)
            m_run.showing = m_showing.state();
        if (m_sizing.state() != SizePolicy::State::Hidden)
            m_run.sizing = m_sizing.state();
        m_run.titleSizing = m_titleSizing.state();
        return m_run;
    }

private:
    struct Step
    {
        int number;
        std::string line;
        std::vector<std::string> answered;
        std::vector<std::string> recorded;
        bool recordedAnswer = false;
        bool timerNotRunning = false; // a timer's end the policy had no timer for
    };

    static SizePolicy sizePolicy(Size designed, Session session)
    {
        return SizePolicy(designed, session != Session::Wayland,
            session != Session::NoWindowManager, session == Session::Wayland);
    }

    void depart(const std::string &what) { m_run.departures.push_back(what); }

    void closeStep()
    {
        if (!m_step || !m_recorded)
            return;
        const std::string where
            = "line " + std::to_string(m_step->number) + ", \"" + m_step->line + "\": ";
        if (m_step->timerNotRunning)
            depart(where + "the program's timer ended, but the policy had none running");
        else if (m_step->answered != m_step->recorded)
            depart(where + "answered " + joined(m_step->answered) + ", recorded "
                + joined(m_step->recorded));
    }

    void answered(const std::string &word, const std::string &prefix = {})
    {
        m_step->answered.push_back(word);
        if (changesAWindow(word)) {
            m_run.answers.push_back(prefix + word);
            m_run.causes.push_back(m_step->line);
        }
    }

    void handle(const Happening &happening)
    {
        const std::vector<Reaction> reactions = m_showing.handle(happening);
        EXPECT_EQ(m_showing.brokenInvariant(), nullptr) << "after \"" << m_step->line << "\"";
        for (Reaction reaction : reactions) {
            if (reaction == Reaction::StartHiddenAlone)
                m_running.insert(Timer::HiddenAlone);
            else if (reaction == Reaction::StopHiddenAlone)
                m_running.erase(Timer::HiddenAlone);
            else if (reaction == Reaction::StartLookAgain)
                m_running.insert(Timer::LookAgain);
            answered(std::string(nameOf(reaction)));
        }
    }

    void take(const XNotice &notice, const std::string &line)
    {
        if (notice.kind == XNotice::TimerEnded) {
            // Only a timer that runs ends.
            if (m_running.erase(notice.timer) == 0) {
                m_step->timerNotRunning = true;
                return;
            }
        }
        if (notice.kind == XNotice::Hid) {
            m_run.showing = m_showing.state();
            m_running.clear(); // the showing's timers end with it
        } else if (m_showing.state() != ShowingPolicy::State::Idle) {
            m_run.lastEvent = line;
        }
        m_run.titleUsed |= notice.role == Role::Main
            && (notice.kind == XNotice::Press
                || (notice.kind == XNotice::FocusIn && notice.byWindowManager));
        for (const Happening &happening : m_decoder.decode(notice))
            handle(happening);
    }

    void take(const HappeningLine &line, const std::string &text)
    {
        if (m_showing.state() != ShowingPolicy::State::Idle)
            m_run.lastEvent = text;
        m_run.titleUsed |= line.happening.role == Role::Main
            && (line.happening.kind == Happening::UsedByPerson
                || line.happening.kind == Happening::Typed);
        handle(line.happening);
    }

    // A showing begins: its own policy, decoder and timers.
    void take(const PolicyLine &line, const std::string &)
    {
        m_showing = ShowingPolicy(line.traits);
        m_decoder = XDecoder();
        m_running.clear();
    }

    void take(const DesignLine &line, const std::string &)
    {
        const SizePolicy policy(
            line.designed, line.fixedBorder, line.maximizing, line.answersAtFirst);
        (line.role == Role::Showing ? m_run.boardDesigned : m_run.titleDesigned) = true;
        (line.role == Role::Showing ? m_sizing : m_titleSizing) = policy;
        (line.role == Role::Showing ? m_sizeTimer : m_titleSizeTimer) = false;
    }

    void take(const SizeLine &size, const std::string &)
    {
        const bool showing = size.role == Role::Showing;
        SizePolicy &policy = showing ? m_sizing : m_titleSizing;
        bool &timer = showing ? m_sizeTimer : m_titleSizeTimer;
        if (size.happening.kind == SizeHappening::TimerEnded) {
            if (!timer) {
                m_step->timerNotRunning = true;
                return;
            }
            timer = false;
        }
        if (showing && size.happening.kind == SizeHappening::Hidden)
            m_run.sizing = policy.state();
        for (SizeReaction reaction : policy.handle(size.happening)) {
            timer |= reaction == SizeReaction::StartSettling
                || reaction == SizeReaction::StartPlacing;
            answered(std::string(nameOf(reaction)), showing ? "" : "title ");
        }
    }

    void take(const AnswerLine &, const std::string &) { }

    bool m_recorded;
    XDecoder m_decoder;
    ShowingPolicy m_showing { { .windowManagerEventsRead = true } };
    SizePolicy m_sizing;
    SizePolicy m_titleSizing;
    std::set<Timer> m_running; // the showing policy's
    bool m_sizeTimer = false;
    bool m_titleSizeTimer = false;
    int m_number = 0;
    std::optional<Step> m_step;
    Answers m_run;
};

Answers replay(const std::string &text, Session session = Session::X)
{
    std::istringstream lines(text);
    return Replay(session, false).run(lines);
}

// What each recorded sequence must come to: under a window manager that stacks windows, and
// where nothing maximizes, restores or minimizes them (i3 floats the board, or none runs at all),
// where the step could not be taken and the board must fill the work area all along.
struct Promise
{
    const char *sequence;
    const char *says;
    bool (*kept)(const Answers &);
    const char *saysWithoutStacking;
    bool (*keptWithoutStacking)(const Answers &);
};

bool opensWhole(const Answers &run)
{
    return run.count("follow-minimizing") == 0 && run.count("designed-size") == 0
        && run.count("title designed-size") == 0 && run.sizing == SizePolicy::State::Given
        && run.titleSizing == SizePolicy::State::Given;
}

bool comesBack(const Answers &run)
{
    return run.count("follow-minimizing") <= 1 && run.broughtBack() >= 1
        && run.showing == ShowingPolicy::State::Up;
}

bool fillsWorkArea(const Answers &run)
{
    return run.count("follow-minimizing") == 0 && run.count("designed-size") == 0
        && !run.answers.empty() && run.answers.back() == "work-area"
        && run.sizing == SizePolicy::State::Given;
}

const Promise Promises[] = {
    { "open-board", "the screens open filling what they are given, and nothing is minimized",
        opensWhole, "the screens open filling the work area", opensWhole },
    { "minimize-restore",
        "minimizing the board minimizes the program at most once, and the board comes back",
        comesBack, "the board stays, or comes back when the title screen is activated or clicked",
        [](const Answers &run) {
            return run.titleUsed
                ? comesBack(run)
                : run.count("follow-minimizing") == 0 && run.showing == ShowingPolicy::State::Up;
        } },
    { "unmaximize-maximize",
        "un-maximized the board keeps its designed size; maximized again it fills the screen",
        [](const Answers &run) {
            return run.count("follow-minimizing") == 0 && run.count("work-area") == 0
                && run.sizing == SizePolicy::State::Given;
        },
        "the board fills the work area, never cut to its designed size", fillsWorkArea },
    { "edge-held", "an edge dragged and held still gets the designed size back once released",
        [](const Answers &run) {
            return run.count("follow-minimizing") == 0 && !run.answers.empty()
                && run.answers.back() == "designed-size"
                && run.causes.back().find("settled free") != std::string::npos;
        },
        "an edge dragged, the board fills the work area again once released", fillsWorkArea },
    // KWin grants the board's activation only as the person's own.
    { "click-title",
        "a click on the blocked title screen brings the board back as the person's own action",
        [](const Answers &run) {
            return run.count("follow-minimizing") == 0 && run.count("bring-back") == 0
                && run.count("bring-back-for-person") >= 1
                && run.showing == ShowingPolicy::State::Up;
        },
        "the board, filling the work area, takes the click, and nothing is minimized",
        [](const Answers &run) {
            return run.count("follow-minimizing") == 0 && run.showing == ShowingPolicy::State::Up
                && run.sizing == SizePolicy::State::Given;
        } },
    { "next-ok", "the board closed and shown again at once is never minimized by the program",
        [](const Answers &run) { return run.count("follow-minimizing") == 0; },
        "the board closed and shown again at once is never minimized by the program",
        [](const Answers &run) { return run.count("follow-minimizing") == 0; } },
};

std::filesystem::path replays()
{
    return std::filesystem::path(TAVROLI_SOURCE_DIR) / "tests/unit/window-replays";
}

// A recorded sequence, replayed: the window manager, the sequence, and what came of it.
struct Recording
{
    std::string manager;
    std::string sequence;
    Answers run;
};

std::vector<Recording> recordings()
{
    std::vector<Recording> all;
    for (const auto &folder : std::filesystem::directory_iterator(replays())) {
        if (!folder.is_directory())
            continue;
        for (const Promise &promise : Promises) {
            const std::filesystem::path file
                = folder.path() / (std::string(promise.sequence) + ".trace");
            if (!std::filesystem::exists(file))
                continue;
            std::ifstream lines(file);
            all.push_back({ folder.path().filename().string(), promise.sequence,
                Replay(Session::X, true).run(lines) });
        }
    }
    return all;
}

} // namespace

// Every recording of every window manager keeps the promise of its sequence.
TEST(WindowReplay, EveryWindowManagerKeepsEveryPromise)
{
    std::map<std::string, int> recorded;
    for (const Recording &each : recordings()) {
        const Promise &promise = *std::find_if(std::begin(Promises), std::end(Promises),
            [&](const Promise &one) { return one.sequence == each.sequence; });
        ++recorded[each.sequence];
        const Answers &run = each.run;
        const bool stacking = each.manager != "none" && each.manager != "i3";
        EXPECT_TRUE(stacking ? promise.kept(run) : promise.keptWithoutStacking(run))
            << each.manager << ", " << promise.sequence << ": "
            << (stacking ? promise.says : promise.saysWithoutStacking)
            << "; the program answered:\n"
            << run.said() << "  and was left " << ShowingPolicy::name(run.showing) << ", "
            << SizePolicy::name(run.sizing) << ", the title screen "
            << SizePolicy::name(run.titleSizing);
    }
    for (const Promise &promise : Promises)
        EXPECT_GT(recorded[promise.sequence], 0) << "no recording of " << promise.sequence;
}

// Replayed in a closed loop, every step of every recording is answered as the program answered it
// when the window manager did what the recording says; a timer ends only where the policy started
// it. A change in what the policy decides shows here as the step that is answered otherwise.
TEST(WindowReplay, EveryStepIsAnsweredAsRecorded)
{
    for (const Recording &each : recordings()) {
        const std::string where = each.manager + "/" + each.sequence + ".trace";
        EXPECT_TRUE(each.run.boardDesigned && each.run.titleDesigned)
            << where << ": the screens' designed sizes are not said";
        for (const std::string &departure : each.run.departures)
            ADD_FAILURE() << where << ", " << departure;
    }
}

// Sequences that no window manager shows on every run, written down by hand: the order of the
// notices is the point.
TEST(WindowPolicy, AnswersWhatTheWindowManagerDid)
{
    const struct
    {
        const char *name;
        const char *trace;
        std::vector<std::string> answers;
    } cases[] = {
        // NEXT and then OK at once: the hide of the last showing is read only after the next
        // showing began. It is the program's own, not a minimize.
        { "a hide of the last showing read late",
            "showed showing 100\nhid 0\nshowed showing 140\nmap showing 101\n"
            "unmap showing 120\nmap showing 141\nfocus-in showing wm 142\ntimer hidden-alone\n",
            {} },
        // openbox and KWin minimize the owner with the owned screen.
        { "both minimized by the window manager",
            "showed showing 10\nmap showing 11\nunmap showing 20\nunmap main 21\n"
            "map main 30\nmap showing 31\n",
            { "bring-back" } },
        // mutter and xfwm4 minimize the screen alone, then show it again with its owner's focus.
        { "the screen alone, shown and focused again",
            "showed showing 10\nmap showing 11\nwm-state showing iconic 20\n"
            "focus-in main wm 21\nwm-state showing normal 22\nfocus-in showing wm 23\n",
            { "follow-minimizing" } },
        { "the screen alone, left hidden",
            "showed showing 10\nmap showing 11\nunmap showing 20\ntimer hidden-alone\n",
            { "follow-minimizing" } },
        { "the owner's state written meanwhile",
            "showed showing 10\nmap showing 11\nunmap showing 20\nwm-state main normal 21\n"
            "timer hidden-alone\n",
            {} },
        // A window manager that minimizes neither the owner nor lets the program: the screen
        // comes back once the program has looked again.
        { "a minimize refused",
            "showed showing 10\nmap showing 11\nunmap showing 20\ntimer hidden-alone\n"
            "timer look-again\n",
            { "follow-minimizing", "bring-back" } },
        // KWin refuses an activation that is not the person's own.
        { "a click on the blocked owner", "showed showing 10\nmap showing 11\npress main 30\n",
            { "bring-back-for-person" } },
        // fluxbox focuses the owner before it reports the screen minimized; i3's focus command
        // focuses the owner and minimizes nothing.
        { "the owner focused, then the screen minimized",
            "showed showing 10\nmap showing 11\nfocus-in showing wm 12\nfocus-in main wm 20\n"
            "wm-state showing iconic 20\nunmap showing 20\ntimer hidden-alone\n"
            "wm-state main iconic 30\nunmap main 30\ntimer look-again\n",
            { "follow-minimizing" } },
        { "the owner focused, nothing minimized",
            "showed showing 10\nmap showing 11\nfocus-in main wm 20\ntimer look-again\n",
            { "bring-back" } },
        { "the owner focused, then the screen again",
            "showed showing 10\nmap showing 11\nfocus-in main wm 20\nfocus-in showing wm 21\n"
            "timer look-again\n",
            {} },
        // A property read late may already tell what a later event reports.
        { "an unmapped owner shown only by its map",
            "showed showing 10\nmap showing 11\nunmap main 20\nwm-state main normal 21\n"
            "map main 30\n",
            { "bring-back" } },
        // The sequence numbers wrap.
        { "a hide read late across the wrap",
            "showed showing 5\nunmap showing 65530\nmap showing 6\n", {} },
    };
    for (const auto &each : cases) {
        const Answers run = replay(each.trace);
        EXPECT_EQ(run.answers, each.answers) << each.name << "; the program answered:\n"
                                             << run.said();
    }
}

// A key typed into the blocked title screen, where the program sees it (Wayland): typed ahead
// before the board ever had the keyboard, it goes on to the board; after, it asks for the board.
TEST(WindowPolicy, PassesOnOnlyKeysTypedAhead)
{
    using Kind = Happening::Kind;
    const struct
    {
        const char *name;
        std::vector<Happening> before; // after the board was shown
        std::vector<Reaction> answer; // to the key
    } cases[] = {
        { "typed before the board had the keyboard", {}, { Reaction::PassKeyOn } },
        { "typed once the board had it", { { Kind::Activated, Role::Showing } },
            { Reaction::BringBack } },
        { "the board had it and gave it back",
            { { Kind::Activated, Role::Showing }, { Kind::Activated, Role::Main } },
            { Reaction::BringBack } },
        { "typed while the board is minimized", { { Kind::Hidden, Role::Showing } },
            { Reaction::BringBack } },
    };
    for (const auto &each : cases) {
        ShowingPolicy policy({ .activationIsCompositors = true });
        policy.handle({ Kind::ShowingStarted, Role::Showing });
        for (const Happening &happening : each.before)
            policy.handle(happening);
        EXPECT_EQ(policy.handle({ Kind::Typed, Role::Main }), each.answer) << each.name;
    }
}

// Where only the toolkit reports (Wayland, the plain platform): the program minimizes the title
// screen along with a board the window system minimized, by the toolkit's request, which nothing
// reports; the title screen counts as minimized from then on, and its restore brings the board.
TEST(WindowPolicy, FollowsWhatTheToolkitReports)
{
    using Kind = Happening::Kind;
    const struct
    {
        const char *name;
        std::vector<Happening> happenings;
        std::vector<std::vector<Reaction>> answers;
    } cases[] = {
        { "the board minimized, then the title screen restored",
            { { Kind::Hidden, Role::Showing }, { Kind::TimerEnded, Role::Main, Timer::LookAgain },
                { Kind::Shown, Role::Main } },
            { { Reaction::FollowMinimizing, Reaction::StartLookAgain }, {},
                { Reaction::BringBack } } },
        { "the board minimized twice before the restore",
            { { Kind::Hidden, Role::Showing }, { Kind::Hidden, Role::Showing },
                { Kind::Shown, Role::Main } },
            { { Reaction::FollowMinimizing, Reaction::StartLookAgain }, {},
                { Reaction::BringBack } } },
    };
    for (const auto &each : cases) {
        ShowingPolicy policy({});
        policy.handle({ Kind::ShowingStarted, Role::Showing });
        std::vector<std::vector<Reaction>> answers;
        for (const Happening &happening : each.happenings)
            answers.push_back(policy.handle(happening));
        EXPECT_EQ(answers, each.answers) << each.name;
    }
}

// On X, Qt must not see the window manager's focus of the blocked title screen while the board
// shows: it would hand the focus on to the board and so restore it while it is being minimized.
TEST(WindowPolicy, KeepsTheTitleScreensFocusFromTheToolkit)
{
    const struct
    {
        const char *name;
        const char *before;
        const char *notice;
        bool kept;
    } cases[] = {
        { "focused by the window manager", "showed showing 10\nmap showing 11\n",
            "focus-in main wm 20", true },
        { "focused by the pointer", "showed showing 10\nmap showing 11\n",
            "focus-in main pointer 20", true },
        { "while the board is still placed", "showed showing 10\n", "focus-in main wm 20", true },
        { "the board focused", "showed showing 10\nmap showing 11\n", "focus-in showing wm 20",
            false },
        { "a press on the title screen", "showed showing 10\nmap showing 11\n", "press main 20",
            false },
        { "no board shows", "", "focus-in main wm 20", false },
        { "the board's showing over", "showed showing 10\nmap showing 11\nhid 12\n",
            "focus-in main wm 20", false },
    };
    for (const auto &each : cases) {
        XDecoder decoder;
        ShowingPolicy policy({ .windowManagerEventsRead = true });
        std::istringstream lines(each.before);
        for (std::string line; std::getline(lines, line);)
            for (const Happening &happening : decoder.decode(*XNotice::parse(line)))
                policy.handle(happening);
        bool kept = false;
        for (const Happening &happening : decoder.decode(*XNotice::parse(each.notice)))
            kept |= policy.keepsFromToolkit(happening);
        EXPECT_EQ(kept, each.kept) << each.name;
    }
}

// Every state the policy can come to, from any showing under any window system, by any happening
// in any order: none is a combination that cannot be, and every named state is come to.
TEST(WindowPolicy, NoHappeningsComeToAnImpossibleState)
{
    using Kind = Happening::Kind;
    std::vector<Happening> happenings;
    for (Kind kind : { Kind::ShowingStarted, Kind::ShowingEnded, Kind::Hidden, Kind::Shown,
             Kind::MainStateChanging, Kind::Focused, Kind::FocusedByPointer, Kind::Activated,
             Kind::UsedByPerson, Kind::Typed })
        for (Role role : { Role::Main, Role::Showing })
            happenings.push_back({ kind, role });
    for (Timer timer : { Timer::HiddenAlone, Timer::LookAgain })
        happenings.push_back({ Kind::TimerEnded, Role::Main, timer });
    const auto key = [](const ShowingPolicy &policy) {
        return std::tuple { policy.state(), policy.awaiting(), policy.screen(), policy.mainFocus(),
            policy.keyboard() };
    };
    std::set<ShowingPolicy::State> states;
    std::set<ShowingPolicy::Awaiting> awaited;
    for (bool eventsRead : { false, true }) {
        for (bool compositor : { false, true }) {
            const ShowingPolicy first(
                { .windowManagerEventsRead = eventsRead, .activationIsCompositors = compositor });
            std::set<decltype(key(first))> seen { key(first) };
            std::vector<std::pair<ShowingPolicy, std::string>> next { { first, "" } };
            while (!next.empty()) {
                const auto [from, path] = next.back();
                next.pop_back();
                for (const Happening &happening : happenings) {
                    ShowingPolicy policy = from;
                    policy.handle(happening);
                    const std::string to = path + " "
                        + textOf(HappeningLine { happening }).substr(sizeof("happen"))
                        + (happening.kind == Kind::TimerEnded ? std::to_string(int(happening.timer))
                                                              : "");
                    ASSERT_EQ(policy.brokenInvariant(), nullptr)
                        << (eventsRead ? "window manager's events" : "toolkit's reports")
                        << (compositor ? ", compositor" : "") << ":" << to;
                    states.insert(policy.state());
                    awaited.insert(policy.awaiting());
                    if (seen.insert(key(policy)).second)
                        next.push_back({ policy, to });
                }
            }
        }
    }
    EXPECT_EQ(states.size(), 6U);
    EXPECT_EQ(awaited.size(), 3U);
}

// A form's size: where a maximize is granted, not granted, or given up by the person.
TEST(WindowPolicy, SizesFollowWhatTheWindowManagerGave)
{
    const struct
    {
        const char *name;
        Session session;
        const char *trace;
        std::vector<std::string> answers;
    } cases[] = {
        { "maximized by the window manager", Session::X,
            "size showing placed 398 339 maximized\nsize showing resized 1024 740\n"
            "size showing settled free\n",
            {} },
        // i3 floats an owned window at its size and leaves the maximized state on it.
        { "a maximize not granted, the state left", Session::X,
            "size showing placed 398 339 maximized\nsize showing state maximized\n"
            "size showing settled free\n",
            { "work-area" } },
        // cage: Qt's own frame takes its part of the size first.
        { "a maximize not granted, the frame drawn by the program", Session::Wayland,
            "size showing placed 398 339 maximized\nsize showing state normal\n"
            "size showing resized 392 306\nsize showing settled free\n",
            { "work-area" } },
        { "no window manager at all", Session::NoWindowManager,
            "size showing placed 398 339 maximized\n", { "work-area" } },
        // sway tiles it, and says so by a state the toolkit does not know: the tile is what it is
        // given, never the designed size.
        { "tiled", Session::Wayland,
            "size showing placed 800 553 maximized\nsize showing resized 1014 758\n"
            "size showing state normal\nsize showing settled free\n",
            {} },
        // IceWM keeps the maximized size when the person restores the window.
        { "restored, the size kept", Session::X,
            "size showing placed 398 339 maximized\nsize showing resized 1024 740\n"
            "size showing settled free\nsize showing state normal\nsize showing settled free\n",
            { "designed-size" } },
        // openbox: Qt reported the board restored for a moment while it was being maximized.
        { "a restore reported for a moment", Session::X,
            "size showing placed 398 339 maximized\nsize showing resized 1024 768\n"
            "size showing settled free\nsize showing state normal\n"
            "size showing resized 1022 743\nsize showing settled free maximized\n",
            {} },
        // KWin: restored by the person before the placing time was over.
        { "restored at once", Session::X,
            "size showing placed 398 339 maximized\nsize showing resized 1024 727\n"
            "size showing state normal\nsize showing resized 398 339\n"
            "size showing settled free\n",
            {} },
        { "restored by a window manager that gives the size back", Session::X,
            "size showing placed 398 339 maximized\nsize showing resized 1024 740\n"
            "size showing settled free\nsize showing state normal\n"
            "size showing resized 398 339\nsize showing settled free\n",
            {} },
        { "an edge held still, then released", Session::X,
            "size showing placed 398 339 normal\nsize showing resized 500 339\n"
            "size showing settled held\nsize showing settled held\nsize showing settled free\n",
            { "designed-size" } },
    };
    for (const auto &each : cases) {
        const Answers run = replay(each.trace, each.session);
        EXPECT_EQ(run.answers, each.answers) << each.name << "; the program answered:\n"
                                             << run.said();
    }
}

// Where the window system's first word on a screen's state is its answer (Wayland's first
// configure), a maximize refused there is not waited for: the screen fills the work area before
// its first frame. On X a window manager may still answer after it.
TEST(WindowPolicy, FillsAtOnceWhereTheFirstAnswerRefusesAMaximize)
{
    const struct
    {
        const char *name;
        Session session;
        const char *trace;
        std::vector<std::string> answers; // each with the line it answered
    } cases[] = {
        // sway floats an owned window, cage shows it at its own size: no placing time.
        { "refused at first", Session::Wayland,
            "size showing placed 398 339 maximized\nsize showing state normal\n"
            "size showing resized 1024 768\nsize showing settled free\n",
            { "work-area after size showing state normal" } },
        { "refused at first, the frame drawn by the program", Session::Wayland,
            "size showing placed 398 339 maximized\nsize showing resized 392 306\n"
            "size showing state normal\nsize showing resized 1018 735\n"
            "size showing settled free\n",
            { "work-area after size showing state normal" } },
        // A state may be written before the window manager has read the request.
        { "not maximized yet", Session::X,
            "size showing placed 398 339 maximized\nsize showing state normal\n"
            "size showing settled free\n",
            { "work-area after size showing settled free" } },
        // A recording says what its window system answers.
        { "refused at first, as the recording says", Session::X,
            "size showing designed 398 339 sizeable wm-maximizes answers-at-first\n"
            "size showing placed 398 339 maximized\nsize showing state normal\n",
            { "work-area after size showing state normal" } },
        // Granted: Qt reports no change of state, the size comes.
        { "granted at first", Session::Wayland,
            "size showing placed 398 339 maximized\nsize showing resized 1024 768\n"
            "size showing settled free maximized\n",
            {} },
        // Maximized, then restored by the person within the placing time.
        { "restored after a maximize", Session::Wayland,
            "size showing placed 398 339 maximized\nsize showing resized 1024 768\n"
            "size showing state normal\nsize showing resized 398 339\n"
            "size showing settled free\n",
            {} },
        // sway tiles the title screen after its first configure: the tile is what it gets, never
        // the work area asked back.
        { "filled, then tiled", Session::Wayland,
            "size main placed 800 553 maximized\nsize main state normal\n"
            "size main resized 1024 768\nsize main resized 1020 741\nsize main settled free\n",
            { "title work-area after size main state normal" } },
    };
    for (const auto &each : cases) {
        const Answers run = replay(each.trace, each.session);
        std::vector<std::string> answers;
        for (size_t i = 0; i < run.answers.size(); ++i)
            answers.push_back(run.answers[i] + " after " + run.causes[i]);
        EXPECT_EQ(answers, each.answers) << each.name;
    }
}

// A form hidden shows again in the state it was left in: maximized wherever it had what it was
// given, also the work area the program filled where no window manager maximizes.
TEST(WindowPolicy, ShowsAgainAsItWasLeft)
{
    using Kind = SizeHappening::Kind;
    const struct
    {
        const char *name;
        bool maximizing;
        std::vector<SizeHappening> happenings;
        bool maximized;
    } cases[] = {
        { "filled by the program, nothing maximizing", false, { { Kind::Placed, Designed, true } },
            true },
        { "maximized by the window manager", true,
            { { Kind::Placed, Designed, true }, { Kind::Resized, { 1024, 740 } },
                { Kind::TimerEnded, {}, true } },
            true },
        { "restored by the person", true,
            { { Kind::Placed, Designed, true }, { Kind::Resized, { 1024, 740 } },
                { Kind::TimerEnded, {}, true }, { Kind::StateChanged, {}, false } },
            false },
        { "shown restored", true, { { Kind::Placed, Designed, false } }, false },
    };
    for (const auto &each : cases) {
        SizePolicy policy(Designed, true, each.maximizing);
        for (const SizeHappening &happening : each.happenings)
            policy.handle(happening);
        EXPECT_EQ(policy.leftMaximized(), each.maximized) << each.name;
    }
}

// What the tests replay is what the program writes down.
TEST(WindowTrace, LinesReadBackAsWritten)
{
    const auto written = [](const TraceLine &line) {
        return std::visit(
            [](const auto &each) -> std::string {
                using Line = std::decay_t<decltype(each)>;
                if constexpr (std::is_same_v<Line, XNotice>)
                    return each.text();
                else if constexpr (std::is_same_v<Line, AnswerLine>)
                    return "answer " + joined(each.words);
                else
                    return textOf(each);
            },
            line);
    };
    const char *lines[] = { "showed showing 100", "hid 0", "map main 7", "unmap showing 65535",
        "wm-state main iconic 9", "wm-state showing normal 10", "focus-in showing pointer 11",
        "focus-in main wm 12", "press main 13", "timer hidden-alone", "timer look-again",
        "size showing placed 398 339 maximized", "size main resized 1024 740",
        "size showing state normal", "size showing settled held",
        "size showing settled free maximized", "size main hidden", "happen activated main",
        "happen typed main", "happen used-by-person main", "happen focused-by-pointer main",
        "happen main-state-changing main", "happen started showing", "policy",
        "policy wm-events-read", "policy compositor-activates",
        "size showing designed 398 339 fixed wm-maximizes",
        "size main designed 800 553 sizeable none-maximizes",
        "size main designed 800 553 sizeable wm-maximizes answers-at-first",
        "answer follow-minimizing start-look-again", "answer bring-back-for-person",
        "answer start-settling work-area" };
    for (const char *line : lines) {
        const std::optional<TraceLine> parsed = parseTraceLine(line);
        ASSERT_TRUE(parsed) << line;
        EXPECT_EQ(written(*parsed), line);
    }
    for (const char *wrong : { "map", "map board 1", "map main x", "wm-state main 3", "timer never",
             "size showing placed 1 2", "size showing settled", "focus-in main 3",
             "happen timer-ended main", "happen activated", "happen pressed main",
             "policy wm-events-read wm-events-read", "policy watched", "timer reconcile",
             "policy tiled", "size showing designed 398 339 fixed",
             "size showing designed 398 339 fixed wm-maximizes tiled",
             "size board designed 398 339 fixed wm-maximizes", "answer", "answer follow" })
        EXPECT_FALSE(parseTraceLine(wrong)) << wrong;
}

// Every answer has a word of its own in the trace: two answers written alike would replay alike.
TEST(WindowTrace, EveryAnswerHasItsOwnWord)
{
    std::set<std::string_view> words;
    for (Reaction reaction : { Reaction::FollowMinimizing, Reaction::BringBack,
             Reaction::BringBackForPerson, Reaction::StartHiddenAlone, Reaction::StopHiddenAlone,
             Reaction::StartLookAgain, Reaction::PassKeyOn })
        EXPECT_TRUE(words.insert(nameOf(reaction)).second) << nameOf(reaction);
    for (SizeReaction reaction : { SizeReaction::StartSettling, SizeReaction::StartPlacing,
             SizeReaction::AskDesignedSize, SizeReaction::AskWorkArea })
        EXPECT_TRUE(words.insert(nameOf(reaction)).second) << nameOf(reaction);
    EXPECT_FALSE(words.contains("?"));
}
