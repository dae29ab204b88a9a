// The program's exit codes, one for each way out. A target of their own, so the board screen's
// library and the title and rules screens' both take them without one linking the other for it.
// The layer knows none of them: it names only its own, ExitNoDisplay (4), by which the program
// ends too when there is no display.
#pragma once

constexpr int ExitNormally = 0; // the title screen closed or cancelled; --help and --version
constexpr int ExitBadCommandLine = 1;
constexpr int ExitFromBoard = 2;
constexpr int ExitFromRules = 3;
