#include "fonts.h"

#include "fontset.h"
#include "fonttable.h"

#include <QFontDatabase>
#include <QHash>
#include <string>
#include <string_view>

namespace vcl {

namespace {

    using fonttable::Face;
    using fonttable::StandIn;

    bool ownFontSet = false;

    QLatin1String latin1(std::string_view text)
    {
        return QLatin1String(text.data(), qsizetype(text.size()));
    }

    QString fontPath(std::string_view file)
    {
        return QStringLiteral(TAVROLI_FONT_DIR "/") + latin1(file);
    }

    // Loads a face from its file once, so that the stand-in is there even where a font
    // configuration of the user's leaves its folder out or another font claims the name. Falls
    // back to the family name when the file is missing (another distribution, say).
    QString loadFace(const Face &face)
    {
        static QHash<QString, QString> loaded;
        const QString file = fontPath(face.file);
        auto found = loaded.constFind(file);
        if (found != loaded.constEnd())
            return *found;
        QString family = latin1(face.family.name);
        const int id = QFontDatabase::addApplicationFont(file);
        if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).contains(family))
            family = QFontDatabase::applicationFontFamilies(id).value(0, family);
        loaded.insert(file, family);
        return family;
    }

} // namespace

void useOwnFontSet()
{
    ownFontSet = useOnlyStandInFonts();
}

bool reachFontsFor(const QString &text)
{
    if (!ownFontSet)
        return false; // the system's own configuration holds every installed font already
    std::u32string letters;
    for (const char32_t letter : text.toUcs4())
        letters.push_back(letter);
    bool added = false;
    for (const std::string &file : systemFontsFor(letters))
        added |= QFontDatabase::addApplicationFont(QString::fromStdString(file)) >= 0;
    return added;
}

QFont layoutFont(const QString &family, int pixelHeight, bool bold, bool italic)
{
    QFont font(family);
    for (const StandIn &standIn : fonttable::standIns) {
        if (family == latin1(standIn.original)) {
            const Face &face = standIn.face(bold, italic);
            font.setFamily(ownFontSet ? latin1(face.family.name) : loadFace(face));
            break;
        }
    }
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace vcl
