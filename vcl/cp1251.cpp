/*
 * Converts between QString and Windows-1251, one byte for one UTF-16 unit, so a character stored
 * as a surrogate pair becomes two '?'.
 */
#include "cp1251.h"

namespace vcl {

QString fromWindows1251(std::string_view bytes)
{
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (const char c : bytes)
        text += QChar(cp1251::toUnicode(static_cast<unsigned char>(c)));
    return text;
}

std::string toWindows1251(const QString &text)
{
    std::string bytes;
    bytes.reserve(size_t(text.size()));
    for (const QChar c : text)
        bytes += cp1251::fromUnicode(c.unicode());
    return bytes;
}

} // namespace vcl
