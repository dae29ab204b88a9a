// The fonts the layouts name, and the installed fonts with Cyrillic that stand in for them.
#pragma once

#include <QFont>
#include <QString>

namespace vcl {

// Before the toolkit starts: gives it a font set of only the stand-in fonts where it can
// (vcl/fontset.h); elsewhere the stand-ins are loaded from their files as the layouts ask for them.
void useOwnFontSet();

// Letters of the text that no font of the program's own set holds are drawn with the system's
// fonts that hold them: those are added to the set, each once, when such a letter first comes.
// True when a font was added.
bool reachFontsFor(const QString &text);

// A font of the given family, em height in pixels, weight and slant; families this system
// lacks are replaced by a look-alike.
QFont layoutFont(const QString &family, int pixelHeight, bool bold, bool italic);

} // namespace vcl
