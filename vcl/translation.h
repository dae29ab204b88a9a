// The program's texts in the person's language, through Qt's translations: the texts of the source
// are Russian, and a translation of them is loaded at start-up when the locale asks for one.
// Without one, nothing is looked up: every text is shown as it is written.
#pragma once

#include "system.h"

#include <QString>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace vcl {

// A text of the program, marked for the translations: the screen class it belongs to (the
// translations' context) and the Russian text, kept as UTF-8 for the translations to look up and
// in the program's code page for the screens. It reads as the Russian text where a
// std::string_view is asked for.
template <std::size_t N> struct Translatable
{
    const char *context;
    const char *source;
    AnsiText<N> text;

    constexpr operator std::string_view() const { return text; }
};

// Marks a text for translation. lupdate finds the texts by this name, which it is told to read as
// QT_TRANSLATE_NOOP (translations/CMakeLists.txt), so the call must keep its two literals.
template <std::size_t N>
consteval Translatable<N> TranslatableText(const char *context, const char (&source)[N])
{
    return { context, source, AnsiText<N>(source) };
}

// The locale settings that choose the language, as the environment holds them; an unset variable
// is empty.
struct LocaleSettings
{
    std::string_view language; // LANGUAGE, a list: "de:en"
    std::string_view all; // LC_ALL
    std::string_view messages; // LC_MESSAGES
    std::string_view lang; // LANG
};

// The name of the translation to load ("en", "pt_BR"), or nothing for Russian, the texts as they
// are written. The languages are tried as gettext tries them: those of LANGUAGE in their order,
// then the locale's own (LC_ALL, else LC_MESSAGES, else LANG), each by its full name and then by
// its language alone (Portuguese also by Brazil's); the first that has a translation wins, and
// Russian wins where it comes first. Where none has one, English. The C and POSIX locales are
// Russian whatever LANGUAGE says, as gettext ignores it there.
std::optional<std::string> chooseTranslation(
    const LocaleSettings &settings, const std::function<bool(const std::string &name)> &exists);

// Loads the translation that the environment's locale asks for: "PREFIX_NAME.qm" in the folder
// given relative to the program's binary. No more than a few file names are looked up, and none
// under the C locale or a Russian one.
void loadTranslation(std::string_view folder, std::string_view prefix);

// A translation is loaded: texts are looked up.
bool translating();

// The text in the person's language; `source` is the Russian text in UTF-8, as the translations
// know it, and `disambiguation` tells apart equal texts of one context.
QString translate(const char *context, const char *source, const char *disambiguation = nullptr);

// The code page of the program's own texts (AnsiString): Windows-1251, the original's, and UTF-8
// while a translation is loaded, so that the texts the program puts together in another language
// keep every letter (é, ß, ł, ї). The stored layouts stay in Windows-1251 whatever is loaded.
QString fromAnsi(std::string_view text);
// Under Windows-1251, characters it lacks become '?'.
AnsiString toAnsi(const QString &text);

// A marked text in the person's language, in the program's code page.
template <std::size_t N> AnsiString tr(const Translatable<N> &text)
{
    if (!translating())
        return AnsiString(std::string_view(text.text));
    return toAnsi(translate(text.context, text.source));
}

// The text with its place markers %1 to %9 filled with the arguments, as a translation places
// them: a sentence keeps its words in the order its language needs.
AnsiString arg(std::string_view text, std::initializer_list<std::string_view> arguments);

} // namespace vcl
