#include "translation.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

TEST(Translation, TheLocaleChoosesTheLanguage)
{
    // English, and Portuguese as Brazil writes it, are the translations there are.
    const std::set<std::string> translations = { "en", "pt_BR" };
    const struct
    {
        const char *language, *all, *messages, *lang;
        const char *chosen; // nullptr: Russian, the texts as they are written
    } cases[] = {
        { "", "", "", "", nullptr }, // nothing set: the C locale
        { "", "", "", "C", nullptr },
        { "", "", "", "POSIX", nullptr },
        { "", "", "", "C.UTF-8", nullptr },
        { "", "", "", "ru_RU.UTF-8", nullptr },
        { "", "", "", "en_US.UTF-8", "en" },
        { "", "", "", "en_GB", "en" },
        { "", "", "", "en", "en" },
        // A language without a translation: English, not Russian.
        { "", "", "", "de_DE.UTF-8", "en" },
        { "", "", "", "ja_JP.UTF-8", "en" },
        { "", "", "", "sr_RS.UTF-8@latin", "en" },
        { "fr", "", "", "ja_JP.UTF-8", "en" },
        { "ja:ru", "", "", "ja_JP.UTF-8", nullptr }, // but the person reads Russian
        { "", "", "ja_JP.UTF-8", "ru_RU.UTF-8", "en" },
        // Brazil's Portuguese serves Portugal's.
        { "", "", "", "pt_BR.UTF-8", "pt_BR" },
        { "", "", "", "pt_PT.UTF-8", "pt_BR" },
        { "pt:en", "", "", "en_US.UTF-8", "pt_BR" },
        { "", "", "", "pt", "pt_BR" },
        { "", "", "", "en_US.UTF-8@euro", "en" },
        // LANGUAGE first, in its order; the locale itself after it.
        { "de:en", "", "", "de_DE.UTF-8", "en" },
        { "de", "", "", "en_US.UTF-8", "en" },
        { "ru:en", "", "", "en_US.UTF-8", nullptr },
        { "fr:de", "", "", "ru_RU.UTF-8", nullptr },
        { ":pt_BR:", "", "", "de_DE.UTF-8", "pt_BR" },
        { "en", "", "", "ru_RU.UTF-8", "en" },
        // The C locale ignores LANGUAGE, as gettext does.
        { "en", "", "", "C.UTF-8", nullptr },
        { "en", "", "", "", nullptr },
        { "en", "C", "", "en_US.UTF-8", nullptr },
        { "ja", "", "", "POSIX", nullptr },
        // LC_ALL over LC_MESSAGES over LANG.
        { "", "ru_RU.UTF-8", "en_US.UTF-8", "en_US.UTF-8", nullptr },
        { "", "en_US.UTF-8", "", "ru_RU.UTF-8", "en" },
        { "", "", "en_US.UTF-8", "ru_RU.UTF-8", "en" },
        { "", "", "ru_RU.UTF-8", "en_US.UTF-8", nullptr },
        { "", "", "POSIX", "en_US.UTF-8", nullptr },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string("LANGUAGE=") + c.language + " LC_ALL=" + c.all
            + " LC_MESSAGES=" + c.messages + " LANG=" + c.lang);
        const std::optional<std::string> chosen
            = vcl::chooseTranslation({ c.language, c.all, c.messages, c.lang },
                [&](const std::string &name) { return translations.count(name) > 0; });
        if (c.chosen)
            EXPECT_EQ(chosen, std::optional<std::string>(c.chosen));
        else
            EXPECT_EQ(chosen, std::nullopt);
    }
}

// Start-up under the C locale or a Russian one costs no look-up of a file.
TEST(Translation, RussianOrCLooksUpNothing)
{
    const struct
    {
        const char *language, *lang;
    } cases[] = { { "", "" }, { "", "C" }, { "", "POSIX" }, { "en", "C.UTF-8" },
        { "", "ru_RU.UTF-8" }, { "ru:en", "en_US.UTF-8" } };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string("LANGUAGE=") + c.language + " LANG=" + c.lang);
        std::set<std::string> asked;
        EXPECT_EQ(vcl::chooseTranslation({ c.language, "", "", c.lang },
                      [&](const std::string &name) {
                          asked.insert(name);
                          return true;
                      }),
            std::nullopt);
        EXPECT_TRUE(asked.empty());
    }
}

// Without the English translation installed, a language without one stays Russian.
TEST(Translation, WithoutEnglishTheTextsStayRussian)
{
    for (const char *lang : { "de_DE.UTF-8", "ja_JP.UTF-8" }) {
        SCOPED_TRACE(lang);
        EXPECT_EQ(vcl::chooseTranslation(
                      { "", "", "", lang }, [](const std::string &name) { return name == "uk"; }),
            std::nullopt);
    }
}

TEST(Translation, PlaceMarkersTakeTheirArguments)
{
    const struct
    {
        const char *text;
        const char *filled;
    } cases[] = {
        { "Row %1, column %2: %3", "Row 2, column 3: cross" },
        { "%3 in column %2 of row %1", "cross in column 3 of row 2" }, // another word order
        { "%1%1", "22" },
        { "100% %4 %", "100% %4 %" }, // no argument for it: left as it stands
        { "", "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(vcl::arg(c.text, { "2", "3", "cross" }), c.filled);
    }
}
