// The fonts the layouts name, and the installed fonts with Cyrillic that stand in for them.
#pragma once

#include <QFont>
#include <QString>

namespace vcl {

// A font of the given family, em height in pixels, weight and slant; families this system
// lacks are replaced by a look-alike.
QFont layoutFont(const QString &family, int pixelHeight, bool bold, bool italic);

} // namespace vcl
