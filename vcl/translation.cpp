/*
 * Chooses a translation from the locale variables, installs it in Qt, and converts texts between
 * QString and the program's own bytes. loadTranslation() reads the environment and lets
 * chooseTranslation() pick a name, passing it a test for the file's existence, so the choice
 * itself touches no files. Success sets one flag, which translate(), fromAnsi() and toAnsi() all
 * consult. As the flag also switches the code page, loading belongs before the program builds
 * texts it keeps.
 */
#include "translation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace vcl {

namespace {

    // Set only once a translator is installed. Bytes made by toAnsi() before that are Windows-1251
    // and would be read as UTF-8 by fromAnsi() afterwards.
    bool translationLoaded = false;

    // A locale name, language[_TERRITORY][.codeset][@modifier], as the names to try a translation
    // by: the full name without its code set, then less its territory, then the language alone,
    // which comes last.
    std::vector<std::string> namesOf(std::string_view locale)
    {
        // The modifier is cut off first, since it stands after the code set and would be lost with
        // it. For sr_RS.UTF-8@latin the names are sr_RS@latin, sr@latin, sr_RS and sr.
        std::string_view modifier;
        if (const size_t at = locale.find('@'); at != std::string_view::npos) {
            modifier = locale.substr(at);
            locale = locale.substr(0, at);
        }
        locale = locale.substr(0, locale.find('.'));
        const std::string_view language = locale.substr(0, locale.find('_'));
        std::vector<std::string> names;
        for (const std::string &name : { std::string(locale) + std::string(modifier),
                 std::string(language) + std::string(modifier), std::string(locale),
                 std::string(language) }) {
            // Without a territory or modifier the candidates coincide: "de" is kept once, so its
            // file is looked for once.
            if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        }
        return names;
    }

    // A language whose one translation is written for one of its territories, which serves the
    // others too: Brazil's Portuguese for Portugal's.
    struct SharedTranslation
    {
        std::string_view language;
        std::string_view translation;
    };
    constexpr SharedTranslation SharedTranslations[] = { { "pt", "pt_BR" } };

    // The language of a person none of whose languages has a translation.
    const std::string FallbackTranslation = "en";

    bool isC(std::string_view locale)
    {
        return locale == "C" || locale == "POSIX" || locale.substr(0, 2) == "C.";
    }

    // Turns an unset variable into an empty view, as a view cannot be made from null. The view
    // points into the environment itself, so it holds only while the variable is left unchanged.
    std::string_view variable(const char *name)
    {
        const char *value = std::getenv(name);
        return value ? std::string_view(value) : std::string_view();
    }

} // namespace

std::optional<std::string> chooseTranslation(
    const LocaleSettings &settings, const std::function<bool(const std::string &name)> &exists)
{
    // A variable that is set but empty counts as unset, and the next one decides.
    const std::string_view locale = !settings.all.empty() ? settings.all
        : !settings.messages.empty()                      ? settings.messages
                                                          : settings.lang;
    if (locale.empty() || isC(locale))
        return std::nullopt;
    std::vector<std::string_view> languages;
    // Empty entries are skipped: "de::en" gives de and en.
    for (std::string_view list = settings.language; !list.empty();) {
        const size_t colon = list.find(':');
        if (const std::string_view entry = list.substr(0, colon); !entry.empty())
            languages.push_back(entry);
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    languages.push_back(locale);
    for (const std::string_view language : languages) {
        std::vector<std::string> names = namesOf(language);
        // The last name is the language alone, so ru_RU.UTF-8 stops here too. With LANGUAGE
        // "de:ru:en" and no German translation, the search ends at ru and English is not tried.
        if (names.back() == "ru")
            return std::nullopt; // the texts' own language
        for (const SharedTranslation &shared : SharedTranslations) {
            // Added behind the person's own names, so pt_PT tries pt_PT, then pt, then pt_BR.
            if (names.back() == shared.language)
                names.emplace_back(shared.translation);
        }
        for (const std::string &name : names) {
            if (exists(name))
                return name;
        }
    }
    // Far more people read English than Russian among those whose language the program lacks.
    if (exists(FallbackTranslation))
        return FallbackTranslation;
    return std::nullopt;
}

void loadTranslation(std::string_view folder, std::string_view prefix)
{
    if (translationLoaded)
        return; // once a run
    QString path;
    // The path is put together at the first name asked for, so a locale that needs no lookup costs
    // nothing. Folder "lang", prefix "app" and name "de" give lang/app_de.qm beside the binary.
    const auto file = [&](const std::string &name) {
        if (path.isEmpty()) {
            path = QCoreApplication::applicationDirPath() + QLatin1Char('/')
                + QString::fromUtf8(folder.data(), qsizetype(folder.size())) + QLatin1Char('/')
                + QString::fromUtf8(prefix.data(), qsizetype(prefix.size())) + QLatin1Char('_');
        }
        return path + QString::fromStdString(name) + QStringLiteral(".qm");
    };
    const std::optional<std::string> chosen = chooseTranslation(
        { variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG") },
        [&](const std::string &name) { return QFileInfo::exists(file(name)); });
    if (!chosen)
        return;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file(*chosen)))
        return; // a damaged file: the texts as they are written
    // The application becomes the owner before release() gives up the pointer, so the translator
    // is freed even if installing it fails; the flag then stays false.
    translator->setParent(QCoreApplication::instance()); // which keeps it for the whole run
    translationLoaded = QCoreApplication::installTranslator(translator.release());
}

bool translating()
{
    return translationLoaded;
}

QString translate(const char *context, const char *source, const char *disambiguation)
{
    if (!translationLoaded)
        return QString::fromUtf8(source);
    return QCoreApplication::translate(context, source, disambiguation);
}

QString fromAnsi(std::string_view text)
{
    if (!translationLoaded)
        return fromWindows1251(text);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

AnsiString toAnsi(const QString &text)
{
    if (!translationLoaded)
        return toWindows1251(text);
    return text.toStdString();
}

AnsiString arg(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    AnsiString filled;
    for (size_t i = 0; i < text.size(); ++i) {
        // A marker is one digit: "%10" is the first argument followed by a 0. "%2 of %1" with "3"
        // and "7" gives "7 of 3". For a character below '1' the subtraction wraps round, but the
        // range test refuses it before the number is used.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const size_t number = size_t(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && number < arguments.size()) {
            // Arguments are copied without being scanned, so a "%1" inside one stays as it is. A
            // marker with no argument to match is kept as written.
            filled += arguments.begin()[number];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

} // namespace vcl
