// The font set from a font configuration of the program's own (fontconfig).
#include "fontset.h"

#include <QtGlobal>
#include <cstdlib>
#include <dirent.h>
#include <fontconfig/fontconfig.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace vcl {

namespace {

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

    bool installed(const std::string &file)
    {
        return access(file.c_str(), R_OK) == 0;
    }

} // namespace

bool useOnlyFontFiles(const std::vector<std::string> &files)
{
    // A font configuration the user chose stays in force.
    if (!qEnvironmentVariableIsEmpty("FONTCONFIG_FILE")
        || !qEnvironmentVariableIsEmpty("FONTCONFIG_PATH"))
        return false;
    // The fallback as well: without it letters the stand-ins lack would show as boxes.
    for (const std::string &file : files) {
        if (!installed(file))
            return false;
    }
    if (!installed(TAVROLI_FONT_DIR "/dejavu/DejaVuSans.ttf")
        || !installed(TAVROLI_FONT_DIR "/dejavu/DejaVuSerif.ttf"))
        return false;
    FcConfig *config = FcConfigCreate();
    const bool loaded = FcConfigParseAndLoadFromMemory(
        config, reinterpret_cast<const FcChar8 *>(ownConfiguration), FcTrue);
    loadRenderingSettings(config);
    // The current configuration holds its own reference from here on.
    const bool current = loaded && FcConfigSetCurrent(config);
    FcConfigDestroy(config);
    return current;
}

} // namespace vcl
