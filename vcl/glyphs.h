// Our own drawings of the standard glyphs of the bitmap button kinds.
#pragma once

#include <QIcon>

namespace vcl {

enum class Glyph { Check, Cross, Question };

// An 18 x 18 glyph, drawn anew for displays of higher pixel density.
QIcon glyphIcon(Glyph glyph);

} // namespace vcl
