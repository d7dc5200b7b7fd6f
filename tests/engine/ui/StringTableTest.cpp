// The string table: the game's own table is whole (every text in both languages, the same placeholders),
// the locale and the setting pick the language, and nothing a table can hold or lack stops a text from
// being shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/StringTable.h"

namespace zv {
namespace {

// Loads string tables from inline JSON or from a file, picks a language and compares what shown()
// returns, reading the log as a second result: a good table stays silent and a bad one says what
// it left out. The Table fixture pairs one StringTable with the Log it reports to, so each case
// starts with no earlier lines. The later tests need no table: they check how locale variables and
// a setting are turned into a Language.
struct Table {
  // Declared before strings so that it is destroyed after it: shown() takes no log, yet its
  // complaint about a text without a row lands in this one, so the table goes on using it after
  // loadText returns.
  Log log;
  StringTable strings;
  explicit Table(const std::string& json) {
    log.setEcho(false);
    strings.loadText(json, "test.json", log);
  }
  // Counts the log lines that contain the text; a line that has it twice still counts once.
  size_t lines(std::string_view text) const {
    size_t n = 0;
    for (const std::string& l : log.lines()) n += l.find(text) != std::string::npos;
    return n;
  }
};

// Each row is an [English, Turkish] pair. The coins row swaps its placeholders in Turkish, so
// filling by position instead of by number would fail.
constexpr const char* kSmall = R"({
  "languages": ["en", "tr"],
  "asWritten": ["ZORVANTI", "Score: {0}"],
  "texts": {
    "driving": [["GAS", "GAZ"], ["LEVEL {0}", "BÖLÜM {0}"], ["{0} km/h", "{0} km/sa"]],
    "results": [["{0} of {1} coins", "{1} altından {0} tanesi"]]
  }
})";

TEST(StringTable, TheGamesTableHasEveryTextInBothLanguages) {
  Log log;
  log.setEcho(false);
  StringTable strings;
  ASSERT_TRUE(strings.loadFile(ZORVANTI_ASSETS "/strings.json", log));
  // The message calls front() on the lines, which is valid only because gtest evaluates it on
  // failure, when there is at least one line.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  // Without a floor on the row count, the loop below would pass on a table with hardly any rows.
  ASSERT_GT(strings.rows().size(), 200u);
  // Compared below with an integer division: 201 rows give a limit of 10, so at most 9 rows may
  // read the same in both languages.
  size_t same = 0;
  for (const StringTable::Row& row : strings.rows()) {
    EXPECT_FALSE(row.english.empty());
    EXPECT_FALSE(row.turkish.empty()) << row.english;
    std::vector<int> en, tr;
    ASSERT_TRUE(StringTable::placeholdersIn(row.english, en)) << row.english;
    ASSERT_TRUE(StringTable::placeholdersIn(row.turkish, tr)) << row.turkish;
    EXPECT_EQ(en, tr) << row.english << " / " << row.turkish;
    // Every number of a row is a placeholder, numbered from the left, so one row serves every level,
    // price and count.
    std::string bare = row.english;
    for (size_t i = 0; i < en.size(); ++i) {
      // Two placeholders must be listed as 0, 1; a row that starts at {1} or skips a number fails
      // here.
      EXPECT_EQ(en[i], static_cast<int>(i)) << row.english;
      const std::string mark = "{" + std::to_string(i) + "}";
      // The mark goes because its own digit would trip the search below: "LEVEL {0}" is left as
      // "LEVEL ", while a row "LEVEL 7 {0}" would keep its 7 and fail.
      if (size_t at = bare.find(mark); at != std::string::npos) bare.erase(at, mark.size());
    }
    EXPECT_EQ(bare.find_first_of("0123456789"), std::string::npos) << row.english;
    same += row.english == row.turkish;
  }
  // A name the two languages share ("ZEBRA") may have a row; a table of copies would be no translation.
  EXPECT_LT(same, strings.rows().size() / 20);
  for (const std::string& w : strings.asWritten()) EXPECT_TRUE(strings.covers(w)) << w;
}

TEST(StringTable, PlaceholdersOfNumbersAndFillingThemBackIn) {
  struct Case {
    const char* text;
    const char* pattern;
    // Views, not copies, and kept as written: "12.450" and "1:05.25" are one number each, with
    // their separators, so no formatting is lost on the way back.
    std::vector<std::string_view> numbers;
  } cases[] = {
      {"LEVEL 7", "LEVEL {0}", {"7"}},
      {"POS 2 / 4", "POS {0} / {1}", {"2", "4"}},
      {"Para: 12.450 TL", "Para: {0} TL", {"12.450"}},
      {"1:05.25 left", "{0} left", {"1:05.25"}},
      {"3 crashes.", "{0} crashes.", {"3"}},  // a full stop after a number is not part of it
      {"no numbers", "no numbers", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string_view> numbers;
    EXPECT_EQ(StringTable::placeholdersOf(c.text, numbers), c.pattern) << c.text;
    EXPECT_EQ(numbers, c.numbers) << c.text;
    // The round trip: "POS {0} / {1}" filled with 2 and 4 must give back "POS 2 / 4" exactly.
    EXPECT_EQ(StringTable::fill(c.pattern, numbers), c.text);
  }
  EXPECT_EQ(StringTable::fill("{1} altından {0} tanesi", {"3", "36"}), "36 altından 3 tanesi");
  // A placeholder with no number to fill it, or with no number in its braces, stays in the text as
  // it is.
  EXPECT_EQ(StringTable::fill("{2} and {x}", {"1"}), "{2} and {x}");
}

TEST(StringTable, ShowsTheLanguageChosenAndTextsWithoutARowAsWritten) {
  Table t(kSmall);
  ASSERT_TRUE(t.log.lines().empty()) << t.log.lines().front();
  struct Case {
    const char* held;
    const char* english;
    const char* turkish;
  } cases[] = {
      {"GAS", "GAS", "GAZ"},
      {"LEVEL 12", "LEVEL 12", "BÖLÜM 12"},
      {"87 km/h", "87 km/h", "87 km/sa"},
      {"3 of 36 coins", "3 of 36 coins", "36 altından 3 tanesi"},
      {"ZORVANTI", "ZORVANTI", "ZORVANTI"},        // as written in every language
      {"Score: 850", "Score: 850", "Score: 850"},  // as written, with its number
      {"+5000", "+5000", "+5000"},                 // no letter: nothing to translate
      {"×2", "×2", "×2"},
      {"", "", ""},
      {"NO SUCH TEXT", "NO SUCH TEXT", "NO SUCH TEXT"},
  };
  // English comes round a second time so that a result kept from the Turkish pass would show up.
  for (Language language : {Language::English, Language::Turkish, Language::English}) {
    t.strings.setLanguage(language);
    for (const Case& c : cases)
      EXPECT_EQ(t.strings.shown(c.held), language == Language::Turkish ? c.turkish : c.english)
          << c.held << " in " << languageCode(language);
  }
  // One line for the text without a row, however often it was drawn.
  EXPECT_EQ(t.lines("NO SUCH TEXT"), 1u);
  // The total is checked as well, so as-written texts and texts without a letter must not be
  // reported as missing.
  EXPECT_EQ(t.log.lines().size(), 1u);
  // What a player typed is never translated.
  t.strings.setLanguage(Language::Turkish);
  EXPECT_EQ(t.strings.shown("GAS", false), "GAS");
  EXPECT_EQ(t.strings.shown("GAS", true), "GAZ");
}

TEST(StringTable, ManyTextsWithNumbersStayCorrectPastTheMemo) {
  Table t(kSmall);
  t.strings.setLanguage(Language::Turkish);
  // Each pass asks for a new text served by the same row, so a result remembered for another
  // number would fail at once.
  for (int i = 0; i < 3000; ++i) {
    const std::string held = std::to_string(i) + " km/h";
    ASSERT_EQ(t.strings.shown(held), std::to_string(i) + " km/sa");
  }
  EXPECT_TRUE(t.log.lines().empty());
}

TEST(StringTable, ABrokenTableShowsEveryTextAsWrittenWithOneLine) {
  // Each of these spoils the whole table, not one row. 1e999 is well-formed JSON but too large for
  // a double, and costs everything, while the plain 7 in the bad-row test below costs only its
  // row.
  const char* broken[] = {
      "",
      "{\"languages\": [\"en\", \"tr\"], \"texts\": {",
      "[1, 2]",
      R"({"languages": ["tr", "en"], "texts": {}})",
      R"({"languages": ["en", "tr"]})",
      R"({"languages": ["en", "tr"], "texts": [["GAS", "GAZ"]]})",
      R"({"languages": ["en", "tr"], "texts": {}, "asWritten": "ZORVANTI"})",
      R"({"languages": ["en", "tr"], "texts": {"a": [["GAS", 1e999]]}})",
  };
  for (const char* json : broken) {
    Table t(json);
    // Turkish, because in English "GAS" would read the same even if its row had been taken in.
    t.strings.setLanguage(Language::Turkish);
    EXPECT_EQ(t.strings.shown("GAS"), "GAS") << json;
    EXPECT_EQ(t.strings.shown("WHATEVER"), "WHATEVER") << json;
    // Counted after two lookups: the failed load is reported once, and the texts shown afterwards
    // add no lines of their own.
    EXPECT_EQ(t.log.lines().size(), 1u) << json;
    EXPECT_EQ(t.lines("every text is shown as written"), 1u) << json;
  }
  Log log;
  log.setEcho(false);
  StringTable missing;
  // A failed load returns false but leaves the object usable.
  EXPECT_FALSE(missing.loadFile("/nonexistent/strings.json", log));
  missing.setLanguage(Language::Turkish);
  EXPECT_EQ(missing.shown("GAS"), "GAS");
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(StringTable, ABadRowIsLeftOutAndTheRestStays) {
  struct Case {
    // A JSON array placed in group "g" as it stands. Row indexes in the messages start at 0, so
    // g[1] is the second BRAKE row.
    const char* rows;
    const char* mentions;
  } cases[] = {
      {R"([["GAS"]])", "$.texts.g[0]: a row is [English, Turkish]"},
      {R"([["GAS", ""]])", "$.texts.g[0]: a row is [English, Turkish]"},
      {R"([["GAS", 7]])", "$.texts.g[0]: a row is [English, Turkish]"},
      {R"([["LEVEL {0}", "BÖLÜM"]])", "the same placeholders"},
      {R"([["LEVEL {0}", "BÖLÜM {1}"]])", "the same placeholders"},
      {R"([["LEVEL {0", "BÖLÜM {0"]])", "the same placeholders"},
      {R"([["BRAKE", "FREN"], ["BRAKE", "DUR"]])", "$.texts.g[1]: \"BRAKE\" has a row"},
      {R"([["ZORVANTI", "ZORVANTİ"]])", "\"ZORVANTI\" has a row or an as-written entry"},
  };
  for (const Case& c : cases) {
    // Group "h" follows the bad one, so its row is found only if loading goes on past the fault.
    Table t(std::string(R"({"languages": ["en", "tr"], "asWritten": ["ZORVANTI"], "texts": {"g": )") +
            c.rows + R"(, "h": [["HANDBRAKE", "EL FRENİ"]]}})");
    EXPECT_EQ(t.lines(c.mentions), 1u) << c.rows << " -> " << (t.log.lines().empty() ? "" : t.log.lines()[0]);
    t.strings.setLanguage(Language::Turkish);
    EXPECT_EQ(t.strings.shown("HANDBRAKE"), "EL FRENİ") << c.rows;
    // The as-written entry holds against the row that tries to translate the same text.
    EXPECT_EQ(t.strings.shown("ZORVANTI"), "ZORVANTI") << c.rows;
  }
}

TEST(Locale, TheFirstLocaleVariableSetPicksTheLanguage) {
  // The variables stand in the order they are consulted. One that is set ends the search even if
  // it names neither language: "C" in LC_ALL gives English with Turkish in both others. Letter
  // case is ignored, but starting with "tr" is not enough, as "trk" shows.
  struct Case {
    const char *all, *messages, *lang;
    Language want;
  } cases[] = {
      {"", "", "", Language::English},
      {"", "", "tr_TR.UTF-8", Language::Turkish},
      {"", "", "tr", Language::Turkish},
      {"", "", "tr_TR@euro", Language::Turkish},
      {"", "", "TR_tr.utf8", Language::Turkish},
      {"", "", "en_US.UTF-8", Language::English},
      {"", "", "C", Language::English},
      {"", "", "POSIX", Language::English},
      {"", "", "trk", Language::English},  // not a Turkish locale name
      {"", "tr_TR.UTF-8", "en_GB.UTF-8", Language::Turkish},
      {"", "en_GB.UTF-8", "tr_TR.UTF-8", Language::English},
      {"C", "tr_TR.UTF-8", "tr_TR.UTF-8", Language::English},  // LC_ALL wins over both
      {"tr_TR.UTF-8", "en_US.UTF-8", "en_US.UTF-8", Language::Turkish},
      {"", "de_DE.UTF-8", "", Language::English},
  };
  for (const Case& c : cases)
    EXPECT_EQ(localeLanguage({c.all, c.messages, c.lang}), c.want)
        << "LC_ALL=" << c.all << " LC_MESSAGES=" << c.messages << " LANG=" << c.lang;
}

TEST(Locale, TheSettingOverridesTheLocaleAndHeadlessRunsReadEnglish) {
  const LocaleVars turkish{"", "", "tr_TR.UTF-8"}, english{"", "", "en_US.UTF-8"};
  struct Case {
    const char* setting;
    // Refers to one of the two locals above, which therefore have to outlive the cases.
    const LocaleVars& locale;
    bool followLocale;
    Language want;
    // Whether a message is expected. Unlike a locale name, the setting must match in case: "TR" is
    // reported and the English locale decides.
    bool problem;
  } cases[] = {
      {"tr", english, true, Language::Turkish, false},
      {"en", turkish, true, Language::English, false},
      {"tr", english, false, Language::Turkish, false},  // a headless run given the setting
      {"auto", turkish, true, Language::Turkish, false},
      {"", turkish, true, Language::Turkish, false},
      {"auto", turkish, false, Language::English, false},  // a headless run on a Turkish machine
      {"auto", english, true, Language::English, false},
      {"de", turkish, true, Language::Turkish, true},  // a bad value is "auto", and said
      {"TR", english, true, Language::English, true},
      {"de", turkish, false, Language::English, true},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so a message from an earlier bad setting cannot count for this one.
    std::string problem;
    EXPECT_EQ(chooseLanguage(c.setting, c.locale, c.followLocale, problem), c.want)
        << c.setting << " LANG=" << c.locale.lang << " follow=" << c.followLocale;
    // Checked both ways: a valid setting has to leave the message empty, and a bad one has to fill
    // it even though a language is still returned.
    EXPECT_EQ(!problem.empty(), c.problem) << c.setting << ": " << problem;
  }
}

}  // namespace
}  // namespace zv
