// The font set the toolkit starts with, one implementation for each: fontset_fontconfig.cpp gives
// it a font configuration of the program's own, fontset_plain.cpp leaves it the system's.
#pragma once

namespace vcl {

// Before the toolkit starts: gives it a font set of only the stand-in fonts' files and the
// system's fallback for scripts they lack (vcl/fonttable.h), with the system's rendering settings,
// so that it lists a handful of fonts instead of every installed one. False where it did not: the
// user chose a font configuration, a file is missing, or the platform has no such thing. The fonts
// are then loaded from their files through the toolkit.
bool useOnlyStandInFonts();

} // namespace vcl
