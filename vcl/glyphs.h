// Our own drawings of the standard glyphs of the bitmap button kinds.
#pragma once

#include "system.h"

#include <QIcon>

namespace vcl {

enum class Glyph { Check, Cross, Question };
constexpr int GlyphCount = int(Glyph::Question) + 1;

// A glyph is square, and a bitmap button puts it this far left of its caption.
constexpr int GlyphSize = 18;
constexpr int GlyphSpacing = 4;

// The glyphs' colours: OK's check mark, Cancel's cross, Help's question mark.
constexpr TColor CheckGlyphColour = clGreen;
constexpr TColor CrossGlyphColour = 0x0000C0; // a darker red than clRed
constexpr TColor QuestionGlyphColour = clTeal;

// A glyph GlyphSize pixels square, drawn anew for displays of higher pixel density.
QIcon glyphIcon(Glyph glyph);

} // namespace vcl
