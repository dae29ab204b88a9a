// The program's exit codes, one for each way out. They are named here, in the lowest unit the
// program's screens share (the title and rules screens' unit links this one), so that the layer
// knows none of them; the layer names its own, ExitNoDisplay (4), and the program uses that.
#pragma once

constexpr int ExitNormally = 0; // the title screen closed or cancelled; --help and --version
constexpr int ExitBadCommandLine = 1;
constexpr int ExitFromBoard = 2;
constexpr int ExitFromRules = 3;
