// The terminal's character set, as the locale names it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "terminal/character_set.h"

namespace {

// The codeset is the part between the dot and any @ modifier, matched loosely: iso88591 finds
// ISO-8859-1 and koi8u finds KOI8-U. A name with no codeset, an empty one or one not built in ends
// as UTF-8.
TEST(CharacterSet, IsTheCodesetTheLocaleNames)
{
    struct Case {
        const char *locale, *set;
    };
    for (Case c : {
             Case{"C", "UTF-8"},                      // taken as UTF-8, as modern terminals send
             Case{"POSIX", "UTF-8"},                  //
             Case{"C.UTF-8", "UTF-8"},                //
             Case{"en_US", "UTF-8"},                  // no codeset named
             Case{"de_DE.ISO-8859-1", "ISO-8859-1"},  //
             Case{"de_DE.iso88591", "ISO-8859-1"},    // as glibc's locale -a spells it
             Case{"fr_FR.ISO-8859-15@euro", "ISO-8859-15"},
             Case{"en_GB.cp1252", "CP1252"},
             Case{"ru_RU.KOI8-R", "KOI8-R"},
             Case{"uk_UA.koi8u", "KOI8-U"},
             Case{"be_BY.CP1251", "CP1251"},
             Case{"ja_JP.EUC-JP", "UTF-8"},  // a set not built in
             Case{"de_DE.", "UTF-8"},
         }) {
        EXPECT_STREQ(term::CharacterSet::of_locale(c.locale).name(), c.set) << c.locale;
    }
}

// The first of the three variables with a non-empty value decides alone: LC_ALL=C gives UTF-8
// although LANG names KOI8-R.
TEST(CharacterSet, ComesFromLcAllThenLcCtypeThenLang)
{
    struct Case {
        std::vector<const char *> environment;
        const char *set;
    };
    for (Case c : {
             // Listed in reverse order of precedence, so that taking the first entry found would
             // give KOI8-R and fail.
             Case{{"LANG=ru_RU.KOI8-R", "LC_CTYPE=uk_UA.KOI8-U", "LC_ALL=de_DE.ISO-8859-1"}, "ISO-8859-1"},
             Case{{"LANG=ru_RU.KOI8-R", "LC_CTYPE=uk_UA.KOI8-U"}, "KOI8-U"},
             Case{{"LC_ALL=", "LC_CTYPE=", "LANG=ru_RU.KOI8-R"}, "KOI8-R"},  // empty is unset
             Case{{"LC_ALL=C", "LANG=ru_RU.KOI8-R"}, "UTF-8"},
             Case{{"LANGUAGE=de_DE.ISO-8859-1", "LC_ALLX=ru_RU.KOI8-R"}, "UTF-8"},  // other variables
             Case{{}, "UTF-8"},
         }) {
        std::vector<char *> environment;
        for (const char *entry : c.environment)
            environment.push_back(const_cast<char *>(entry));
        // The null ends the array, as it does in environ; without it a search that finds no match
        // would run past the last entry.
        environment.push_back(nullptr);
        EXPECT_STREQ(term::CharacterSet::of_environment(environment.data()).name(), c.set) << c.environment.size();
    }
    // A null array, unlike the empty one above, has not even a terminator to read.
    EXPECT_TRUE(term::CharacterSet::of_environment(nullptr).is_utf8());
}

}  // namespace
