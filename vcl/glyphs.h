// Our own drawings of the standard glyphs of the bitmap button kinds.
#pragma once

#include "system.h"

#include <QIcon>

namespace vcl {

enum class Glyph { Check, Cross, Question };

// The glyphs' colours: OK's check mark, Cancel's cross, Help's question mark.
constexpr TColor CheckGlyphColour = clGreen;
constexpr TColor CrossGlyphColour = 0x0000C0; // a darker red than clRed
constexpr TColor QuestionGlyphColour = clTeal;

// An 18 x 18 glyph, drawn anew for displays of higher pixel density.
QIcon glyphIcon(Glyph glyph);

} // namespace vcl
