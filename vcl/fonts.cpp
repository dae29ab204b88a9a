#include "fonts.h"

#include "fontset.h"

#include <QFontDatabase>
#include <QHash>
#include <string>
#include <vector>

namespace vcl {

namespace {

    // One face of a stand-in family: the file it comes from, below the system's font folder.
    struct Face
    {
        const char *file;
        const char *family; // the family name the file declares
    };

    struct Substitute
    {
        const char *family;
        Face faces[4]; // regular, bold, italic, bold italic
    };

    // Chosen by look: a black-weight sans, plain sans, a serif; all carry Cyrillic. Lato has a
    // single black weight, for bold and not.
    constexpr Face latoBlack { "lato/Lato-Black.ttf", "Lato Black" };
    constexpr Face latoBlackItalic { "lato/Lato-BlackItalic.ttf", "Lato Black" };
    constexpr Face sans[4] = {
        { "liberation2/LiberationSans-Regular.ttf", "Liberation Sans" },
        { "liberation2/LiberationSans-Bold.ttf", "Liberation Sans" },
        { "liberation2/LiberationSans-Italic.ttf", "Liberation Sans" },
        { "liberation2/LiberationSans-BoldItalic.ttf", "Liberation Sans" },
    };
    constexpr Face serif[4] = {
        { "liberation2/LiberationSerif-Regular.ttf", "Liberation Serif" },
        { "liberation2/LiberationSerif-Bold.ttf", "Liberation Serif" },
        { "liberation2/LiberationSerif-Italic.ttf", "Liberation Serif" },
        { "liberation2/LiberationSerif-BoldItalic.ttf", "Liberation Serif" },
    };
    constexpr Substitute substitutes[] = {
        { "Arial Black", { latoBlack, latoBlack, latoBlackItalic, latoBlackItalic } },
        { "MS Sans Serif", { sans[0], sans[1], sans[2], sans[3] } },
        { "NTHelvetica/Cyrillic", { sans[0], sans[1], sans[2], sans[3] } },
        { "Times New Roman Cyr", { serif[0], serif[1], serif[2], serif[3] } },
        { "Times New Roman", { serif[0], serif[1], serif[2], serif[3] } },
    };

    bool ownFontSet = false;

    std::string fontPath(const char *file)
    {
        return std::string(TAVROLI_FONT_DIR "/") + file;
    }

    // Loads a face from its file once, so that the stand-in is there even where a font
    // configuration of the user's leaves its folder out or another font claims the name. Falls
    // back to the family name when the file is missing (another distribution, say).
    QString loadFace(const Face &face)
    {
        static QHash<QString, QString> loaded;
        const QString file = QString::fromStdString(fontPath(face.file));
        auto found = loaded.constFind(file);
        if (found != loaded.constEnd())
            return *found;
        QString family = QLatin1String(face.family);
        const int id = QFontDatabase::addApplicationFont(file);
        if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).contains(family))
            family = QFontDatabase::applicationFontFamilies(id).value(0, family);
        loaded.insert(file, family);
        return family;
    }

} // namespace

void useOwnFontSet()
{
    std::vector<std::string> files;
    for (const Substitute &substitute : substitutes) {
        for (const Face &face : substitute.faces)
            files.push_back(fontPath(face.file));
    }
    ownFontSet = useOnlyFontFiles(files);
}

QFont layoutFont(const QString &family, int pixelHeight, bool bold, bool italic)
{
    QFont font(family);
    for (const Substitute &substitute : substitutes) {
        if (family == QLatin1String(substitute.family)) {
            const Face &face = substitute.faces[int(bold) + 2 * int(italic)];
            font.setFamily(ownFontSet ? QLatin1String(face.family) : loadFace(face));
            break;
        }
    }
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace vcl
