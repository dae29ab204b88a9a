// The stored layouts hold their texts in the Windows-1251 (Cyrillic) code page.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace vcl {

QString fromWindows1251(std::string_view bytes);
// Characters the code page lacks become '?'.
std::string toWindows1251(const QString &text);

} // namespace vcl
