// The window policy, replayed: sequences of what window managers report, as written down under
// each of them, through the X decoder and the policies, with no display. What the program must
// answer is said here, per sequence; the recordings (window-replays/) say what each window
// manager really did.
#include "windowpolicy.h"
#include "windowtrace.h"
#include "xdecoder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace vcl::windows;

namespace {

// The screens' designed sizes, as their stored layouts have them: the board, the title screen.
constexpr Size Designed { 398, 339 };
constexpr Size TitleDesigned { 800, 553 };

// What the program answered to one trace, in order, as words: "follow", "bring-back", ...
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
    // The person reached for the title screen while the board showed: a press, or the window
    // manager's focus.
    bool titleReached = false;

    long count(const std::string &answer) const
    {
        return std::count(answers.begin(), answers.end(), answer);
    }
    std::string said() const
    {
        std::string text;
        for (size_t i = 0; i < answers.size(); ++i)
            text += "  " + answers[i] + "   after \"" + causes[i] + "\"\n";
        return (text.empty() ? "  nothing\n" : text) + "  (the last event of the showing: \""
            + lastEvent + "\")\n";
    }
};

std::string wordOf(Reaction reaction)
{
    switch (reaction) {
    case Reaction::FollowMinimizing:
        return "follow";
    case Reaction::BringBack:
    case Reaction::BringBackForPerson:
        return "bring-back";
    default:
        return "";
    }
}

std::string wordOf(SizeReaction reaction)
{
    switch (reaction) {
    case SizeReaction::AskDesignedSize:
        return "designed-size";
    case SizeReaction::AskWorkArea:
        return "work-area";
    default:
        return "";
    }
}

// Where the program runs: X under a window manager, X with none, or Wayland, where the compositor
// sizes windows.
enum class Session { X, NoWindowManager, Wayland };

// Feeds a trace of the board screen shown over the title screen, with both screens' sizes.
Answers replay(std::istream &lines, Session session = Session::X)
{
    XDecoder decoder;
    ShowingPolicy showing({ .watched = true });
    SizePolicy sizing(Designed, session != Session::Wayland, session != Session::NoWindowManager);
    SizePolicy titleSizing(
        TitleDesigned, session != Session::Wayland, session != Session::NoWindowManager);
    Answers run;
    const auto answer = [&](const std::string &word, const std::string &line) {
        if (word.empty() || word == "title ")
            return;
        run.answers.push_back(word);
        run.causes.push_back(line);
    };
    std::string line;
    while (std::getline(lines, line)) {
        const std::optional<TraceLine> parsed = parseTraceLine(line);
        if (!parsed) {
            EXPECT_TRUE(wordsOf(line.substr(0, line.find('#'))).empty())
                << "a line that says nothing known: " << line;
            continue;
        }
        if (const auto *notice = std::get_if<XNotice>(&*parsed)) {
            if (notice->kind == XNotice::Hid)
                run.showing = showing.state();
            else if (showing.state() != ShowingPolicy::State::Idle)
                run.lastEvent = line;
            run.titleReached |= notice->role == Role::Main
                && (notice->kind == XNotice::Press
                    || (notice->kind == XNotice::FocusIn && notice->byWindowManager));
            for (const Happening &happening : decoder.decode(*notice).happenings) {
                for (Reaction reaction : showing.handle(happening))
                    answer(wordOf(reaction), line);
            }
        } else if (const auto &size = std::get<SizeLine>(*parsed); size.role == Role::Showing) {
            if (size.happening.kind == SizeHappening::Hidden)
                run.sizing = sizing.state();
            for (SizeReaction reaction : sizing.handle(size.happening))
                answer(wordOf(reaction), line);
        } else {
            for (SizeReaction reaction : titleSizing.handle(size.happening))
                answer("title " + wordOf(reaction), line);
        }
    }
    if (showing.state() != ShowingPolicy::State::Idle)
        run.showing = showing.state();
    if (sizing.state() != SizePolicy::State::Hidden)
        run.sizing = sizing.state();
    run.titleSizing = titleSizing.state();
    return run;
}

Answers replay(const std::string &text, Session session = Session::X)
{
    std::istringstream lines(text);
    return replay(lines, session);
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
    return run.count("follow") == 0 && run.count("designed-size") == 0
        && run.count("title designed-size") == 0 && run.sizing == SizePolicy::State::Given
        && run.titleSizing == SizePolicy::State::Given;
}

bool comesBack(const Answers &run)
{
    return run.count("follow") <= 1 && run.count("bring-back") >= 1
        && run.showing == ShowingPolicy::State::Up;
}

bool fillsWorkArea(const Answers &run)
{
    return run.count("follow") == 0 && run.count("designed-size") == 0 && !run.answers.empty()
        && run.answers.back() == "work-area" && run.sizing == SizePolicy::State::Given;
}

const Promise Promises[] = {
    { "open-board", "the screens open filling what they are given, and nothing is minimized",
        opensWhole, "the screens open filling the work area", opensWhole },
    { "minimize-restore",
        "minimizing the board minimizes the program at most once, and the board comes back",
        comesBack, "the board stays, or comes back when the title screen is activated or clicked",
        [](const Answers &run) {
            return run.titleReached
                ? comesBack(run)
                : run.count("follow") == 0 && run.showing == ShowingPolicy::State::Up;
        } },
    { "unmaximize-maximize",
        "un-maximized the board keeps its designed size; maximized again it fills the screen",
        [](const Answers &run) {
            return run.count("follow") == 0 && run.count("work-area") == 0
                && run.sizing == SizePolicy::State::Given;
        },
        "the board fills the work area, never cut to its designed size", fillsWorkArea },
    { "edge-held", "an edge dragged and held still gets the designed size back once released",
        [](const Answers &run) {
            return run.count("follow") == 0 && !run.answers.empty()
                && run.answers.back() == "designed-size"
                && run.causes.back().find("settled free") != std::string::npos;
        },
        "an edge dragged, the board fills the work area again once released", fillsWorkArea },
    { "next-ok", "the board closed and shown again at once is never minimized by the program",
        [](const Answers &run) { return run.count("follow") == 0; },
        "the board closed and shown again at once is never minimized by the program",
        [](const Answers &run) { return run.count("follow") == 0; } },
};

std::filesystem::path replays()
{
    return std::filesystem::path(TAVROLI_SOURCE_DIR) / "tests/unit/window-replays";
}

} // namespace

// Every recording of every window manager keeps the promise of its sequence.
TEST(WindowReplay, EveryWindowManagerKeepsEveryPromise)
{
    std::map<std::string, int> recorded;
    for (const auto &folder : std::filesystem::directory_iterator(replays())) {
        if (!folder.is_directory())
            continue;
        const std::string manager = folder.path().filename().string();
        for (const Promise &promise : Promises) {
            const std::filesystem::path file
                = folder.path() / (std::string(promise.sequence) + ".trace");
            if (!std::filesystem::exists(file))
                continue;
            ++recorded[promise.sequence];
            std::ifstream lines(file);
            const Answers run
                = replay(lines, manager == "none" ? Session::NoWindowManager : Session::X);
            const bool stacking = manager != "none" && manager != "i3";
            EXPECT_TRUE(stacking ? promise.kept(run) : promise.keptWithoutStacking(run))
                << manager << ", " << promise.sequence << ": "
                << (stacking ? promise.says : promise.saysWithoutStacking)
                << "; the program answered:\n"
                << run.said() << "  and was left " << ShowingPolicy::name(run.showing) << ", "
                << SizePolicy::name(run.sizing) << ", the title screen "
                << SizePolicy::name(run.titleSizing);
        }
    }
    for (const Promise &promise : Promises)
        EXPECT_GT(recorded[promise.sequence], 0) << "no recording of " << promise.sequence;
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
            { "follow" } },
        { "the screen alone, left hidden",
            "showed showing 10\nmap showing 11\nunmap showing 20\ntimer hidden-alone\n",
            { "follow" } },
        { "the owner's state written meanwhile",
            "showed showing 10\nmap showing 11\nunmap showing 20\nwm-state main normal 21\n"
            "timer hidden-alone\n",
            {} },
        // A window manager that minimizes neither the owner nor lets the program: the screen
        // comes back once the program has looked again.
        { "a minimize refused",
            "showed showing 10\nmap showing 11\nunmap showing 20\ntimer hidden-alone\n"
            "timer reconcile\n",
            { "follow", "bring-back" } },
        { "a click on the blocked owner", "showed showing 10\nmap showing 11\npress main 30\n",
            { "bring-back" } },
        // fluxbox focuses the owner before it reports the screen minimized; i3's focus command
        // focuses the owner and minimizes nothing.
        { "the owner focused, then the screen minimized",
            "showed showing 10\nmap showing 11\nfocus-in showing wm 12\nfocus-in main wm 20\n"
            "wm-state showing iconic 20\nunmap showing 20\ntimer hidden-alone\n"
            "wm-state main iconic 30\nunmap main 30\ntimer reconcile\n",
            { "follow" } },
        { "the owner focused, nothing minimized",
            "showed showing 10\nmap showing 11\nfocus-in main wm 20\ntimer reconcile\n",
            { "bring-back" } },
        { "the owner focused, then the screen again",
            "showed showing 10\nmap showing 11\nfocus-in main wm 20\nfocus-in showing wm 21\n"
            "timer reconcile\n",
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

// What the tests replay is what the program writes down.
TEST(WindowTrace, LinesReadBackAsWritten)
{
    const char *lines[] = { "showed showing 100", "hid 0", "map main 7", "unmap showing 65535",
        "wm-state main iconic 9", "wm-state showing normal 10", "focus-in showing pointer 11",
        "focus-in main wm 12", "press main 13", "timer hidden-alone", "timer reconcile",
        "size showing placed 398 339 maximized", "size main resized 1024 740",
        "size showing state normal", "size showing settled held",
        "size showing settled free maximized", "size main hidden" };
    for (const char *line : lines) {
        const std::optional<TraceLine> parsed = parseTraceLine(line);
        ASSERT_TRUE(parsed) << line;
        const std::string written = std::holds_alternative<XNotice>(*parsed)
            ? std::get<XNotice>(*parsed).text()
            : textOf(std::get<SizeLine>(*parsed));
        EXPECT_EQ(written, line);
    }
    for (const char *wrong : { "map", "map board 1", "map main x", "wm-state main 3", "timer never",
             "size showing placed 1 2", "size showing settled", "focus-in main 3" })
        EXPECT_FALSE(parseTraceLine(wrong)) << wrong;
}
