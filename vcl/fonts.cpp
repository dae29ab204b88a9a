#include "fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <cstdlib>
#include <dirent.h>
#include <fontconfig/fontconfig.h>
#include <string>
#include <string_view>
#include <unistd.h>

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

    // The program's own font configuration: the stand-ins' folders, read from the system's
    // caches where these are up to date, with only the stand-ins' files let in; and DejaVu, which
    // the toolkit's packages bring and which the system falls back to for letters of scripts the
    // stand-ins lack (typed into the rules text: Armenian, Georgian, Hebrew, ...), in the order
    // the system's configuration gives each family.
    constexpr char ownConfiguration[] = R"(<fontconfig>
  <dir>)" TAVROLI_FONT_DIR R"(/lato</dir>
  <dir>)" TAVROLI_FONT_DIR R"(/liberation2</dir>
  <dir>)" TAVROLI_FONT_DIR R"(/dejavu</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <selectfont>
    <acceptfont>
      <glob>)" TAVROLI_FONT_DIR R"(/lato/Lato-Black*.ttf</glob>
      <glob>)" TAVROLI_FONT_DIR R"(/liberation2/LiberationSans-*.ttf</glob>
      <glob>)" TAVROLI_FONT_DIR R"(/liberation2/LiberationSerif-*.ttf</glob>
      <glob>)" TAVROLI_FONT_DIR R"(/dejavu/DejaVuSans.ttf</glob>
      <glob>)" TAVROLI_FONT_DIR R"(/dejavu/DejaVuSans-*.ttf</glob>
      <glob>)" TAVROLI_FONT_DIR R"(/dejavu/DejaVuSerif.ttf</glob>
      <glob>)" TAVROLI_FONT_DIR R"(/dejavu/DejaVuSerif-*.ttf</glob>
    </acceptfont>
    <rejectfont><glob>)" TAVROLI_FONT_DIR R"(/*</glob></rejectfont>
  </selectfont>
  <alias><family>Lato</family><default><family>DejaVu Sans</family></default></alias>
  <alias><family>Lato Black</family><default><family>DejaVu Sans</family></default></alias>
  <alias><family>Liberation Sans</family><default><family>DejaVu Sans</family></default></alias>
  <alias><family>Liberation Serif</family><default><family>DejaVu Serif</family></default></alias>
  <alias><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias><family>serif</family><prefer><family>DejaVu Serif</family></prefer></alias>
</fontconfig>)";

    // fontconfig keeps the rendering choices a system makes (hinting, antialiasing, subpixel
    // order, LCD filter) in the files numbered 10 and 11 of its configuration folder.
    constexpr const char *systemConfiguration = "/etc/fonts/conf.d";

    bool ownFontSet = false;

    std::string fontPath(const char *file)
    {
        return std::string(TAVROLI_FONT_DIR "/") + file;
    }

    int isRenderingFile(const dirent *entry)
    {
        const std::string_view name = entry->d_name;
        return (name.starts_with("10-") || name.starts_with("11-")) && name.ends_with(".conf");
    }

    // The system's rendering files, in the order fontconfig reads them.
    void loadRenderingSettings(FcConfig *config)
    {
        dirent **entries = nullptr;
        const int count = scandir(systemConfiguration, &entries, isRenderingFile, alphasort);
        for (int i = 0; i < count; ++i) {
            const std::string file = std::string(systemConfiguration) + "/" + entries[i]->d_name;
            FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8 *>(file.c_str()), FcFalse);
            std::free(entries[i]);
        }
        std::free(entries);
    }

    bool installed(const char *file)
    {
        return access(fontPath(file).c_str(), R_OK) == 0;
    }

    // The stand-ins, and the fallback: without it letters the stand-ins lack would show as boxes.
    bool fontSetInstalled()
    {
        for (const Substitute &substitute : substitutes) {
            for (const Face &face : substitute.faces) {
                if (!installed(face.file))
                    return false;
            }
        }
        return installed("dejavu/DejaVuSans.ttf") && installed("dejavu/DejaVuSerif.ttf");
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
    // A font configuration the user chose stays in force; the stand-ins then come by file.
    if (!qEnvironmentVariableIsEmpty("FONTCONFIG_FILE")
        || !qEnvironmentVariableIsEmpty("FONTCONFIG_PATH") || !fontSetInstalled())
        return;
    FcConfig *config = FcConfigCreate();
    const bool loaded = FcConfigParseAndLoadFromMemory(
        config, reinterpret_cast<const FcChar8 *>(ownConfiguration), FcTrue);
    loadRenderingSettings(config);
    // The current configuration holds its own reference from here on.
    ownFontSet = loaded && FcConfigSetCurrent(config);
    FcConfigDestroy(config);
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
