// What the window policy is told, one line each, written to the file that TAVROLI_WINDOW_TRACE
// names (scripts/record-window-events records replays so), and read back by the replay tests.
// A line is an X notice (see XNotice::text) or a form's size happening:
// "size showing placed 398 339 maximized", "size main resized 1024 740",
// "size showing state normal", "size showing settled held" (a button held; "maximized" after it
// when the window manager says so then), "size main hidden"; a happening the toolkit reported or
// the program made ("happen activated main"); the start of a showing's policy with what the window
// system tells it ("policy wm-events-read"); a form's designed size and what its size policy is
// told of the window system ("size showing designed 398 339 fixed wm-maximizes", and
// "answers-at-first" after it where the first word on a window's state is the answer). After a line
// the policies answered, their answers in order: "answer start-hidden-alone".
#pragma once

#include "windowpolicy.h"
#include "xdecoder.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vcl::windows {

struct SizeLine
{
    Role role;
    SizeHappening happening;
};

struct HappeningLine
{
    Happening happening;
};

struct PolicyLine
{
    WindowSystemTraits traits;
};

struct DesignLine
{
    Role role;
    Size designed;
    bool fixedBorder = false;
    bool maximizing = true;
    bool answersAtFirst = false;
};

// Each answer's own word: "follow-minimizing", "bring-back-for-person", "work-area", ...
struct AnswerLine
{
    std::vector<std::string> words;
};

using TraceLine
    = std::variant<XNotice, SizeLine, HappeningLine, PolicyLine, DesignLine, AnswerLine>;

std::string_view nameOf(Reaction reaction);
std::string_view nameOf(SizeReaction reaction);

std::string textOf(const SizeLine &line);
std::string textOf(const HappeningLine &line);
std::string textOf(const PolicyLine &line);
std::string textOf(const DesignLine &line);
std::string textOf(const std::vector<Reaction> &answers);
std::string textOf(const std::vector<SizeReaction> &answers);
// nullopt for an empty line, a comment (#) or a line that says nothing known.
std::optional<TraceLine> parseTraceLine(std::string_view line);

// Appends the line to the trace, where one is asked for; does nothing otherwise.
void trace(const std::string &line);

} // namespace vcl::windows
