// The font set from a font configuration of the program's own (fontconfig).
#include "fontset.h"
#include "fonttable.h"

#include <QtGlobal>
#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fontconfig/fontconfig.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <unordered_set>
#include <vector>

namespace vcl {

namespace {

    using fonttable::Fallback;

    std::string underFontFolder(std::string_view file)
    {
        return std::string(TAVROLI_FONT_DIR "/").append(file);
    }

    std::string familyElement(std::string_view name)
    {
        return std::string("<family>").append(name).append("</family>");
    }

    // The program's own font configuration: the stand-ins' folders, read from the system's caches
    // where these are up to date, with only the stand-ins' files let in; and the fallback, which
    // the toolkit's packages bring and which the system falls back to for letters of scripts the
    // stand-ins lack (typed into the rules text: Armenian, Georgian, Hebrew, ...), in the order the
    // system's configuration gives each family.
    std::string ownConfiguration()
    {
        std::vector<std::string_view> folders = fonttable::standInFolders();
        for (const Fallback *fallback : fonttable::fallbacks) {
            const std::string_view folder = fonttable::folderOf(fallback->file);
            if (std::find(folders.begin(), folders.end(), folder) == folders.end())
                folders.push_back(folder);
        }
        std::string xml = "<fontconfig>\n";
        for (std::string_view folder : folders)
            xml += "  <dir>" + underFontFolder(folder) + "</dir>\n";
        xml += "  <cachedir>/var/cache/fontconfig</cachedir>\n"
               "  <cachedir prefix=\"xdg\">fontconfig</cachedir>\n"
               "  <selectfont>\n"
               "    <acceptfont>\n";
        const auto accept = [&xml](std::string_view file) {
            xml += "      <glob>" + underFontFolder(file) + "</glob>\n";
        };
        for (std::string_view file : fonttable::standInFiles())
            accept(file);
        for (const Fallback *fallback : fonttable::fallbacks) {
            accept(fallback->file);
            accept(fonttable::otherFaces(fallback->file));
        }
        xml += "    </acceptfont>\n"
               "    <rejectfont><glob>" TAVROLI_FONT_DIR "/*</glob></rejectfont>\n"
               "  </selectfont>\n";
        for (const fonttable::DeclaredFamily &declared : fonttable::declaredFamilies()) {
            xml += "  <alias>" + familyElement(declared.name) + "<default>"
                + familyElement(declared.fallback.family) + "</default></alias>\n";
        }
        for (const Fallback *fallback : fonttable::fallbacks) {
            xml += "  <alias>" + familyElement(fallback->generic) + "<prefer>"
                + familyElement(fallback->family) + "</prefer></alias>\n";
        }
        return xml + "</fontconfig>\n";
    }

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

    bool installed(std::string_view file)
    {
        return access(underFontFolder(file).c_str(), R_OK) == 0;
    }

    bool holds(FcFontSet *fonts, char32_t letter)
    {
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            FcCharSet *letters = nullptr;
            if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &letters) == FcResultMatch
                && FcCharSetHasChar(letters, letter))
                return true;
        }
        return false;
    }

    // The font set's own fonts and those added to it while the program runs.
    bool inFontSet(char32_t letter)
    {
        return holds(FcConfigGetFonts(nullptr, FcSetSystem), letter)
            || holds(FcConfigGetFonts(nullptr, FcSetApplication), letter);
    }

    // The system's whole font configuration, as any other program has it: read at the first
    // letter the font set lacks, never at start-up.
    FcConfig *systemConfig()
    {
        static FcConfig *const config = FcInitLoadConfigAndFonts();
        return config;
    }

    // The file of the system's font that the system's configuration picks first for the letter,
    // or nothing.
    std::string systemFontWith(char32_t letter)
    {
        FcConfig *config = systemConfig();
        if (!config)
            return {};
        FcPattern *pattern = FcPatternCreate();
        FcCharSet *letters = FcCharSetCreate();
        FcCharSetAddChar(letters, letter);
        FcPatternAddCharSet(pattern, FC_CHARSET, letters);
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcFontSet *sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result);
        std::string file;
        for (int i = 0; sorted && file.empty() && i < sorted->nfont; ++i) {
            FcChar8 *path = nullptr;
            FcCharSet *held = nullptr;
            if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &held) == FcResultMatch
                && FcCharSetHasChar(held, letter)
                && FcPatternGetString(sorted->fonts[i], FC_FILE, 0, &path) == FcResultMatch)
                file = reinterpret_cast<const char *>(path);
        }
        if (sorted)
            FcFontSetDestroy(sorted);
        FcCharSetDestroy(letters);
        FcPatternDestroy(pattern);
        return file;
    }

} // namespace

std::vector<std::string> systemFontsFor(std::u32string_view letters)
{
    static std::unordered_set<char32_t> looked;
    static std::unordered_set<std::string> given;
    std::vector<std::string> files;
    for (char32_t letter : letters) {
        if (!looked.insert(letter).second || inFontSet(letter))
            continue;
        std::string file = systemFontWith(letter);
        if (!file.empty() && given.insert(file).second)
            files.push_back(std::move(file));
    }
    return files;
}

bool useOnlyStandInFonts()
{
    // A font configuration the user chose stays in force.
    if (!qEnvironmentVariableIsEmpty("FONTCONFIG_FILE")
        || !qEnvironmentVariableIsEmpty("FONTCONFIG_PATH"))
        return false;
    for (std::string_view file : fonttable::standInFiles()) {
        if (!installed(file))
            return false;
    }
    // The fallback's files as well: without them letters the stand-ins lack would show as boxes.
    for (const Fallback *fallback : fonttable::fallbacks) {
        if (!installed(fallback->file))
            return false;
    }
    FcConfig *config = FcConfigCreate();
    const bool loaded = FcConfigParseAndLoadFromMemory(
        config, reinterpret_cast<const FcChar8 *>(ownConfiguration().c_str()), FcTrue);
    loadRenderingSettings(config);
    // The current configuration holds its own reference from here on.
    const bool current = loaded && FcConfigSetCurrent(config);
    FcConfigDestroy(config);
    return current;
}

} // namespace vcl
