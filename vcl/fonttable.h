// The fonts that stand in for the original's Windows fonts, and the fallback for the scripts they
// lack: the one list the font lookup, the program's own font configuration and the tests' hiding
// of the stand-ins are all made from. Files lie below the system's font folder (TAVROLI_FONT_DIR)
// as Debian's packages put them. No Qt here: build-time tools read it too.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vcl::fonttable {

// A family the system falls back to for letters of scripts the stand-ins lack (typed into the
// rules text: Armenian, Georgian, Hebrew, ...). Its file must be there; its other faces, named as
// the file with a dash and a style (DejaVuSans-Bold.ttf), are taken where they are installed.
struct Fallback
{
    std::string_view family;
    std::string_view file;
    std::string_view generic; // the generic family it comes first for
};

inline constexpr Fallback dejaVuSans { "DejaVu Sans", "dejavu/DejaVuSans.ttf", "sans-serif" };
inline constexpr Fallback dejaVuSerif { "DejaVu Serif", "dejavu/DejaVuSerif.ttf", "serif" };
inline constexpr std::array fallbacks { &dejaVuSans, &dejaVuSerif };

// A family as the stand-in files declare it, and the fallback that comes after it.
struct Family
{
    std::string_view name;
    std::string_view wider; // the wider family the files declare as well (Lato for Lato Black)
    const Fallback &fallback;
};

inline constexpr Family latoBlack { "Lato Black", "Lato", dejaVuSans };
inline constexpr Family liberationSans { "Liberation Sans", {}, dejaVuSans };
inline constexpr Family liberationSerif { "Liberation Serif", {}, dejaVuSerif };

struct Face
{
    std::string_view file;
    const Family &family;
};

// An original family and its faces: regular, bold, italic, bold italic. A face left out does not
// compile, as a Face cannot be made empty.
struct StandIn
{
    std::string_view original;
    std::array<Face, 4> faces;

    constexpr const Face &face(bool bold, bool italic) const
    {
        return faces[int(bold) + 2 * int(italic)];
    }
};

// Chosen by look: a black-weight sans, plain sans, a serif; all carry Cyrillic. Lato has a single
// black weight, for bold and not.
inline constexpr Face latoBlackFace { "lato/Lato-Black.ttf", latoBlack };
inline constexpr Face latoBlackItalic { "lato/Lato-BlackItalic.ttf", latoBlack };
inline constexpr std::array<Face, 4> sans { {
    { "liberation2/LiberationSans-Regular.ttf", liberationSans },
    { "liberation2/LiberationSans-Bold.ttf", liberationSans },
    { "liberation2/LiberationSans-Italic.ttf", liberationSans },
    { "liberation2/LiberationSans-BoldItalic.ttf", liberationSans },
} };
inline constexpr std::array<Face, 4> serif { {
    { "liberation2/LiberationSerif-Regular.ttf", liberationSerif },
    { "liberation2/LiberationSerif-Bold.ttf", liberationSerif },
    { "liberation2/LiberationSerif-Italic.ttf", liberationSerif },
    { "liberation2/LiberationSerif-BoldItalic.ttf", liberationSerif },
} };
inline constexpr StandIn standIns[] = {
    { "Arial Black", { latoBlackFace, latoBlackFace, latoBlackItalic, latoBlackItalic } },
    { "MS Sans Serif", sans },
    { "NTHelvetica/Cyrillic", sans },
    { "Times New Roman Cyr", serif },
    { "Times New Roman", serif },
};

// The folder part of a file below the font folder: "lato" for "lato/Lato-Black.ttf".
constexpr std::string_view folderOf(std::string_view file)
{
    return file.substr(0, file.rfind('/'));
}

// The name a fallback's other faces match: "dejavu/DejaVuSans-*.ttf" for "dejavu/DejaVuSans.ttf".
inline std::string otherFaces(std::string_view file)
{
    const std::size_t dot = file.rfind('.');
    std::string glob(file.substr(0, dot));
    glob += "-*";
    glob += file.substr(dot);
    return glob;
}

// The stand-ins' files, each once, in the table's order.
constexpr std::vector<std::string_view> standInFiles()
{
    std::vector<std::string_view> files;
    for (const StandIn &standIn : standIns) {
        for (const Face &face : standIn.faces) {
            if (std::find(files.begin(), files.end(), face.file) == files.end())
                files.push_back(face.file);
        }
    }
    return files;
}

// The folders the stand-ins' files lie in, each once, in the table's order.
constexpr std::vector<std::string_view> standInFolders()
{
    std::vector<std::string_view> folders;
    for (std::string_view file : standInFiles()) {
        if (std::find(folders.begin(), folders.end(), folderOf(file)) == folders.end())
            folders.push_back(folderOf(file));
    }
    return folders;
}

// The family names the stand-ins' files declare, each once, with the fallback after each.
struct DeclaredFamily
{
    std::string_view name;
    const Fallback &fallback;
};

constexpr std::vector<DeclaredFamily> declaredFamilies()
{
    std::vector<DeclaredFamily> families;
    const auto add = [&](std::string_view name, const Fallback &fallback) {
        const auto named = [&](const DeclaredFamily &family) { return family.name == name; };
        if (!name.empty() && std::none_of(families.begin(), families.end(), named))
            families.push_back({ name, fallback });
    };
    for (const StandIn &standIn : standIns) {
        for (const Face &face : standIn.faces) {
            add(face.family.wider, face.family.fallback);
            add(face.family.name, face.family.fallback);
        }
    }
    return families;
}

namespace check {

    // A font file in a folder of its own below the font folder; the folders and the fallback's
    // other faces are read from these names.
    constexpr bool isFontFile(std::string_view file)
    {
        const std::size_t slash = file.rfind('/');
        return slash != std::string_view::npos && slash > 0 && !file.starts_with('/')
            && file.ends_with(".ttf") && file.size() > slash + 1 + 4;
    }

    // Written into a font configuration as they are: nothing there may read as markup.
    constexpr bool isPlainText(std::string_view text)
    {
        return !text.empty() && text.find_first_of("<>&\"") == std::string_view::npos;
    }

    constexpr bool facesAreFiles()
    {
        return std::ranges::all_of(standIns, [](const StandIn &standIn) {
            return std::ranges::all_of(standIn.faces, [](const Face &face) {
                return isFontFile(face.file) && isPlainText(face.family.name)
                    && (face.family.wider.empty() || isPlainText(face.family.wider));
            });
        });
    }

    constexpr bool fallbacksAreFiles()
    {
        return std::ranges::all_of(fallbacks, [](const Fallback *fallback) {
            return isFontFile(fallback->file) && isPlainText(fallback->family)
                && isPlainText(fallback->generic);
        });
    }

    // layoutFont takes the first stand-in of a name: a second would never be used.
    constexpr bool originalsDiffer()
    {
        for (std::size_t i = 0; i < std::size(standIns); ++i) {
            for (std::size_t j = i + 1; j < std::size(standIns); ++j) {
                if (standIns[i].original == standIns[j].original)
                    return false;
            }
        }
        return true;
    }

    // A name declared by two families must fall back alike, or one alias would contradict the
    // other.
    constexpr bool declaredNamesFallBackAlike()
    {
        const std::vector<DeclaredFamily> declared = declaredFamilies();
        for (const StandIn &standIn : standIns) {
            for (const Face &face : standIn.faces) {
                for (const DeclaredFamily &family : declared) {
                    if ((family.name == face.family.name || family.name == face.family.wider)
                        && &family.fallback != &face.family.fallback)
                        return false;
                }
            }
        }
        return true;
    }

    static_assert(facesAreFiles(), "each face is a .ttf file below a folder of the font folder");
    static_assert(fallbacksAreFiles(), "each fallback is a .ttf file below the font folder");
    static_assert(originalsDiffer(), "each original family has one stand-in");
    static_assert(declaredNamesFallBackAlike(), "a family name falls back to one family");

} // namespace check

} // namespace vcl::fonttable
