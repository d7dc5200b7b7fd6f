#pragma once
// The string table: every text the game shows, in English and in Turkish, and the one language shown.
//
// Texts are held in their English form, in scenes and in code alike, and translated where they are
// drawn: the UI renderer, the 3D labels and the script's `text` check (which compares what a player
// reads) all pass a held text through shown(). So a text set from code needs nothing more than its
// English, game code that reads a text back (and a script's `field ...:Text.text`) sees what was
// written, and a language change shows at once. A Text or TextLabel3D with `translate` false (what a player
// typed, names from the network) is shown exactly as held.
//
// The table is assets/strings.json:
//   {"languages": ["en", "tr"],
//    "asWritten": ["ZORVANTI", "Score: {0}"],
//    "texts": {"driving": [["GAS", "GAZ"], ["LEVEL {0}", "BÖLÜM {0}"]], "garage": [...]}}
// "texts" holds groups of rows (the groups only keep the file readable); a row is one text in each
// language of "languages", and its English is the key. "asWritten" lists texts shown exactly as written
// in every language (the game's own names and the texts it is given as they are). A text's numbers are
// placeholders: "LEVEL 7" is looked up as "LEVEL {0}" and the Turkish filled with the 7 ({0}, {1}, ...
// number the numbers from the left; a translation may use them in any order). A text with no letter (a
// price, a count, "×2") needs no row.
//
// Nothing here can stop the game: a missing or broken table, or a text with no row, is shown as
// written, with one log line ("strings") for the table and one for each text without a row.
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zv {

class Log;

enum class Language { English, Turkish };

// "en" / "tr".
std::string_view languageCode(Language language);

// The locale variables of the environment, in the order POSIX reads them for messages.
struct LocaleVars {
  std::string all;       // LC_ALL
  std::string messages;  // LC_MESSAGES
  std::string lang;      // LANG
  static LocaleVars fromEnvironment();
};

// The language of the locale: the first of LC_ALL, LC_MESSAGES, LANG that is set and not empty picks
// it; one naming Turkish ("tr", "tr_TR.UTF-8", "tr@...") gives Turkish, anything else (or none) English.
Language localeLanguage(const LocaleVars& locale);

// The language to show: the setting "language" ("en", "tr"), or with "auto" or no setting the locale's,
// unless `followLocale` is false (headless runs, which must read the same on every machine): then
// English. A value that is none of these gives what "auto" gives, and `problem` says so.
Language chooseLanguage(std::string_view setting, const LocaleVars& locale, bool followLocale,
                        std::string& problem);

class StringTable {
 public:
  struct Row {
    std::string english, turkish;
  };

  // Reads the table file. A file that cannot be read or is not a table is logged once; every text is
  // then shown as written. A bad row is logged and left out. False when anything was wrong.
  bool loadFile(const std::string& path, Log& log);
  // The same from JSON text; `origin` names it in log lines.
  bool loadText(std::string_view json, const std::string& origin, Log& log);

  void setLanguage(Language language);
  Language language() const { return language_; }

  // What a player reads for a held text. The reference is good until the next call.
  const std::string& shown(const std::string& text);
  const std::string& shown(const std::string& text, bool translate) { return translate ? shown(text) : text; }

  // Whether the table answers for `text`: a row (directly or by its numbers' placeholders), an
  // as-written entry, or no letter to translate.
  bool covers(std::string_view text) const;

  const std::vector<Row>& rows() const { return rows_; }
  const std::vector<std::string>& asWritten() const { return asWrittenList_; }

  // True when the text has a letter (Latin, with the Turkish ones), so it needs a row to be translated.
  static bool hasLetters(std::string_view text);
  // "LEVEL 12 / 3.5" → "LEVEL {0} / {1}", with the numbers ("12", "3.5") in `numbers`. A number is a
  // run of digits, with single '.', ',' or ':' between digits ("12.450", "1:05").
  static std::string placeholdersOf(std::string_view text, std::vector<std::string_view>& numbers);
  // Puts the numbers into a translation's placeholders; a placeholder without a number stays as it is.
  static std::string fill(std::string_view pattern, const std::vector<std::string_view>& numbers);
  // The placeholders a text uses, sorted ("{1} of {0}" → 0, 1); false if a brace is not one.
  static bool placeholdersIn(std::string_view text, std::vector<int>& out);

 private:
  static constexpr size_t kMemoLimit = 1024;  // translated texts with numbers kept; then started over
  static constexpr size_t kReportLimit = 64;  // texts without a row logged by name, then one line more

  const Row* row(std::string_view english) const;
  bool written(std::string_view text) const;
  void report(const std::string& text);
  void clear();

  Log* log_ = nullptr;
  bool loaded_ = false;
  Language language_ = Language::English;
  std::vector<Row> rows_;
  std::unordered_map<std::string_view, size_t> byEnglish_;  // views into rows_
  std::vector<std::string> asWrittenList_;
  std::unordered_set<std::string_view> asWritten_;  // views into asWrittenList_
  // Texts with numbers, or without a row, as last shown: a label that reads the same each frame is
  // worked out once.
  std::unordered_map<std::string, std::string> memo_;
  std::unordered_set<std::string> reported_;
};

}  // namespace zv
