// What the window policy is told, one line each, written to the file that TAVROLI_WINDOW_TRACE
// names (scripts/record-window-events records replays so), and read back by the replay tests.
// A line is an X notice (see XNotice::text) or a form's size happening:
// "size showing placed 398 339 maximized", "size main resized 1024 740",
// "size showing state normal", "size showing settled held" (a button held; "maximized" after it
// when the window manager says so then), "size main hidden".
#pragma once

#include "windowpolicy.h"
#include "xdecoder.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vcl::windows {

struct SizeLine
{
    Role role;
    SizeHappening happening;
};

using TraceLine = std::variant<XNotice, SizeLine>;

std::string textOf(const SizeLine &line);
// nullopt for an empty line, a comment (#) or a line that says nothing known.
std::optional<TraceLine> parseTraceLine(std::string_view line);

// Appends the line to the trace, where one is asked for; does nothing otherwise.
void trace(const std::string &line);

} // namespace vcl::windows
