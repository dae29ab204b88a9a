#include "fonts.h"

namespace vcl {

namespace {

    struct Substitute
    {
        const char *family;
        const char *replacement;
    };

    // Chosen by look: a black-weight sans, plain sans, a serif; all carry Cyrillic.
    constexpr Substitute substitutes[] = {
        { "Arial Black", "Lato Black" },
        { "MS Sans Serif", "Liberation Sans" },
        { "NTHelvetica/Cyrillic", "Liberation Sans" },
        { "Times New Roman Cyr", "Liberation Serif" },
        { "Times New Roman", "Liberation Serif" },
    };

} // namespace

QFont layoutFont(const QString &family, int pixelHeight, bool bold, bool italic)
{
    QString installed = family;
    for (const Substitute &substitute : substitutes) {
        if (family == QLatin1String(substitute.family))
            installed = QString::fromLatin1(substitute.replacement);
    }
    QFont font(installed);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace vcl
