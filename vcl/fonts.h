// The fonts the layouts name, and the installed fonts with Cyrillic that stand in for them.
#pragma once

#include <QFont>
#include <QString>

namespace vcl {

// Before the toolkit starts: gives the program a font configuration of its own, which holds
// only the stand-in fonts and the system's fallback for scripts they lack, with the system's
// rendering settings. The toolkit then lists a handful of fonts instead of every installed one.
// Does nothing where the user chose a font configuration, or where these fonts' files are missing.
void useOwnFontSet();

// A font of the given family, em height in pixels, weight and slant; families this system
// lacks are replaced by a look-alike.
QFont layoutFont(const QString &family, int pixelHeight, bool bold, bool italic);

} // namespace vcl
