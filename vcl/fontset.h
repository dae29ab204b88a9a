// The font set the toolkit starts with, one implementation for each: fontset_fontconfig.cpp gives
// it a font configuration of the program's own, fontset_plain.cpp leaves it the system's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vcl {

// Before the toolkit starts: gives it a font set of only the stand-in fonts' files and the
// system's fallback for scripts they lack (vcl/fonttable.h), with the system's rendering settings,
// so that it lists a handful of fonts instead of every installed one. False where it did not: the
// user chose a font configuration, a file is missing, or the platform has no such thing. The fonts
// are then loaded from their files through the toolkit.
bool useOnlyStandInFonts();

// Where the font set is the program's own: the system's font files that hold letters of the text
// which no font of the set holds, to be added to it. Each letter is looked for once in a run, and
// each file given once; the system's fonts are read only when a letter is first missing.
std::vector<std::string> systemFontsFor(std::u32string_view letters);

} // namespace vcl
