/*
 * Loads a JSON table of English and Turkish text pairs and answers what to show for a text held in
 * English. Free functions pick the language from a setting or the locale variables. Loading
 * empties the old table, checks each entry, then builds lookup maps of views into the stored rows
 * and lists. A lookup tries the text itself first, then its form with numbers replaced by
 * placeholders, and caches that second result until the language changes, a load starts or the
 * cache fills. Until a load gets through, texts come back unchanged.
 */
#include "engine/ui/StringTable.h"

#include <algorithm>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/JsonFile.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace zv {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The code point at `pos` of UTF-8 text, moving past it; a malformed byte reads as itself.
uint32_t nextCodepoint(std::string_view s, size_t& pos) {
  // Plain char may be signed, and a byte such as 0xC4 would then compare as negative and fail the
  // lead-byte tests.
  auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char c = byte(pos++);
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  if (extra == 0 || pos + extra > s.size()) return c;
  // The mask keeps the lead byte's payload bits: five, four or three for one, two or three
  // following bytes. For C4 9F, 0x04 shifted by six, joined with 0x1F, gives 0x11F, the letter ğ.
  uint32_t cp = c & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    // The offending byte is not consumed, so the next call reads it as a fresh start.
    if ((byte(pos) & 0xC0) != 0x80) return c;
    cp = (cp << 6) | (byte(pos++) & 0x3F);
  }
  return cp;
}

// A locale name's language is what stands before its territory, code set or modifier: "tr_TR.UTF-8".
bool namesTurkish(std::string_view locale) {
  if (locale.size() < 2 || (locale[0] != 't' && locale[0] != 'T') || (locale[1] != 'r' && locale[1] != 'R'))
    return false;
  // The third character must be a separator, so a longer language code such as "trv_TW" is not
  // taken for Turkish.
  return locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@' || locale[2] == '-';
}

}  // namespace

std::string_view languageCode(Language language) {
  return language == Language::Turkish ? "tr" : "en";
}

LocaleVars LocaleVars::fromEnvironment() {
  auto get = [](const char* name) {
    const char* v = std::getenv(name);
    return std::string(v ? v : "");
  };
  return {get("LC_ALL"), get("LC_MESSAGES"), get("LANG")};
}

Language localeLanguage(const LocaleVars& locale) {
  // The first non-empty variable decides even when it does not name Turkish: LC_ALL=C with
  // LANG=tr_TR gives English.
  for (const std::string* v : {&locale.all, &locale.messages, &locale.lang})
    if (!v->empty()) return namesTurkish(*v) ? Language::Turkish : Language::English;
  return Language::English;
}

Language chooseLanguage(std::string_view setting, const LocaleVars& locale, bool followLocale,
                        std::string& problem) {
  problem.clear();
  if (setting == "en") return Language::English;
  if (setting == "tr") return Language::Turkish;
  if (!setting.empty() && setting != "auto")
    problem = "the setting language is \"" + std::string(setting) + "\"; it takes en, tr or auto";
  return followLocale ? localeLanguage(locale) : Language::English;
}

bool StringTable::hasLetters(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size()) {
    uint32_t cp = nextCodepoint(text, pos);
    if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z')) return true;
    // Latin-1 and Latin Extended-A/B hold every Turkish letter; × and ÷ are signs.
    if (cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7) return true;
  }
  return false;
}

// The views in `numbers` point into `text`, so its storage must outlive them.
std::string StringTable::placeholdersOf(std::string_view text, std::vector<std::string_view>& numbers) {
  numbers.clear();
  std::string out;
  out.reserve(text.size() + 4);
  size_t i = 0;
  while (i < text.size()) {
    if (!isDigit(text[i])) {
      out += text[i++];
      continue;
    }
    size_t start = i;
    while (i < text.size()) {
      while (i < text.size() && isDigit(text[i])) ++i;
      // A separator joins only when a digit follows: "12.450" is one number, while "7." gives
      // "{0}" and keeps its dot.
      bool joined =
          i + 1 < text.size() && (text[i] == '.' || text[i] == ',' || text[i] == ':') && isDigit(text[i + 1]);
      if (!joined) break;
      ++i;
    }
    out += '{' + std::to_string(numbers.size()) + '}';
    numbers.push_back(text.substr(start, i - start));
  }
  return out;
}

std::string StringTable::fill(std::string_view pattern, const std::vector<std::string_view>& numbers) {
  std::string out;
  out.reserve(pattern.size() + 8);
  size_t i = 0;
  while (i < pattern.size()) {
    size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string_view::npos;
    if (close != std::string_view::npos && close > i + 1 &&
        std::all_of(pattern.begin() + i + 1, pattern.begin() + close, isDigit)) {
      size_t n = std::strtoul(std::string(pattern.substr(i + 1, close - i - 1)).c_str(), nullptr, 10);
      // An index beyond the numbers falls through, so the brace is copied as plain text and
      // scanning goes on after it.
      if (n < numbers.size()) {
        out += numbers[n];
        i = close + 1;
        continue;
      }
    }
    out += pattern[i++];
  }
  return out;
}

bool StringTable::placeholdersIn(std::string_view text, std::vector<int>& out) {
  out.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    // Matched closing braces are skipped below, so one met here has no opening brace.
    if (text[i] == '}') return false;
    if (text[i] != '{') continue;
    // At most two digits fit between the braces, which also keeps atoi within range.
    size_t close = text.find('}', i);
    if (close == std::string_view::npos || close == i + 1 || close - i > 3 ||
        !std::all_of(text.begin() + i + 1, text.begin() + close, isDigit))
      return false;
    out.push_back(std::atoi(std::string(text.substr(i + 1, close - i - 1)).c_str()));
    i = close;
  }
  // Sorting lets translations reorder placeholders, but repeats stay: "{0} {0}" does not match
  // "{0}".
  std::sort(out.begin(), out.end());
  return true;
}

void StringTable::clear() {
  loaded_ = false;
  rows_.clear();
  byEnglish_.clear();
  asWrittenList_.clear();
  asWritten_.clear();
  memo_.clear();
  reported_.clear();
}

bool StringTable::loadFile(const std::string& path, Log& log) {
  const JsonFileText read = readJsonText(path);
  if (!read.error.empty()) {
    clear();
    // The pointer is kept for later reports of texts without a row, so the log must outlive its
    // use here.
    log_ = &log;
    log.write("strings", "cannot read the string table " + path + " (" + read.error +
                             "); every text is shown as written");
    return false;
  }
  return loadText(read.text, path, log);
}

bool StringTable::loadText(std::string_view text, const std::string& origin, Log& log) {
  clear();
  log_ = &log;
  // Refusing leaves the table unloaded, whereas `bad` below drops one entry and lets loading
  // continue.
  auto refuse = [&](const std::string& why) {
    log.write("strings", origin + ": " + why + "; every text is shown as written");
    return false;
  };
  nlohmann::json doc;
  if (std::string err = parseJson(text, doc); !err.empty()) return refuse(err);
  if (!doc.is_object()) return refuse("$: not a JSON object");
  if (doc.value("languages", nlohmann::json()) != nlohmann::json::array({"en", "tr"}))
    return refuse("$.languages: must be [\"en\", \"tr\"], the order of each row");
  // A missing "texts" becomes null and is refused; a missing "asWritten" becomes an empty list and
  // is accepted.
  const nlohmann::json& texts = doc.value("texts", nlohmann::json());
  const nlohmann::json& written = doc.value("asWritten", nlohmann::json::array());
  if (!texts.is_object()) return refuse("$.texts: must be an object of groups of rows");
  if (!written.is_array()) return refuse("$.asWritten: must be a list of texts");

  bool ok = true;
  auto bad = [&](const std::string& at, const std::string& why) {
    log.write("strings", origin + ": " + at + ": " + why + "; left out");
    ok = false;
  };
  // Shared by both lists, so one text cannot be as-written and have a row; the as-written entry is
  // read first and wins.
  std::unordered_set<std::string> seen;
  for (size_t i = 0; i < written.size(); ++i) {
    const std::string at = "$.asWritten[" + std::to_string(i) + "]";
    if (!written[i].is_string() || written[i].get<std::string>().empty()) {
      bad(at, "not a text");
    } else if (!seen.insert(written[i].get<std::string>()).second) {
      bad(at, "\"" + written[i].get<std::string>() + "\" is listed twice");
    } else {
      asWrittenList_.push_back(written[i].get<std::string>());
    }
  }
  auto addRow = [&](const nlohmann::json& r, const std::string& at) {
    if (!r.is_array() || r.size() != 2 || !r[0].is_string() || !r[1].is_string() ||
        r[0].get<std::string>().empty() || r[1].get<std::string>().empty())
      return bad(at, "a row is [English, Turkish], two texts that are not empty");
    Row row{r[0].get<std::string>(), r[1].get<std::string>()};
    std::vector<int> en, tr;
    if (!placeholdersIn(row.english, en) || !placeholdersIn(row.turkish, tr) || en != tr)
      return bad(at,
                 "\"" + row.english + "\": the two languages must use the same placeholders {0}, {1}, ...");
    // Inserted only after the other checks, so a rejected row does not block a later good one with
    // the same English.
    if (!seen.insert(row.english).second)
      return bad(at, "\"" + row.english + "\" has a row or an as-written entry already");
    rows_.push_back(std::move(row));
  };
  for (auto& [group, list] : texts.items()) {
    if (!list.is_array()) {
      bad("$.texts." + group, "a group is a list of rows");
      continue;
    }
    for (size_t i = 0; i < list.size(); ++i)
      addRow(list[i], "$.texts." + group + "[" + std::to_string(i) + "]");
  }
  // The views are taken once the lists have stopped growing.
  for (size_t i = 0; i < rows_.size(); ++i) byEnglish_.emplace(rows_[i].english, i);
  for (const std::string& w : asWrittenList_) asWritten_.insert(w);
  // Set even when entries were left out, so a false result can still mean a usable table.
  loaded_ = true;
  return ok;
}

void StringTable::setLanguage(Language language) {
  if (language == language_) return;
  language_ = language;
  // Cached results belong to the previous language.
  memo_.clear();
}

const StringTable::Row* StringTable::row(std::string_view english) const {
  auto it = byEnglish_.find(english);
  return it == byEnglish_.end() ? nullptr : &rows_[it->second];
}

bool StringTable::written(std::string_view text) const {
  return asWritten_.count(text) != 0;
}

bool StringTable::covers(std::string_view text) const {
  if (row(text) || written(text) || !hasLetters(text)) return true;
  std::vector<std::string_view> numbers;
  std::string pattern = placeholdersOf(text, numbers);
  // Without numbers the pattern equals the text, which was already looked up above.
  return !numbers.empty() && (row(pattern) || written(pattern));
}

// The result may be the argument itself, so the caller's string must stay alive as long as the
// reference is used.
const std::string& StringTable::shown(const std::string& text) {
  if (!loaded_ || text.empty()) return text;
  if (const Row* r = row(text)) return language_ == Language::Turkish ? r->turkish : text;
  if (!hasLetters(text) || written(text)) return text;
  if (auto it = memo_.find(text); it != memo_.end()) return it->second;
  std::string out = text;
  std::vector<std::string_view> numbers;
  std::string pattern = placeholdersOf(text, numbers);
  // With a row "LEVEL {0}" to "BÖLÜM {0}", "LEVEL 7" finds it by pattern and is filled to "BÖLÜM
  // 7".
  const Row* r = numbers.empty() ? nullptr : row(pattern);
  if (r) {
    if (language_ == Language::Turkish) out = fill(r->turkish, numbers);
  } else if (numbers.empty() || !written(pattern)) {
    report(text);
  }
  // Emptying the cache ends references handed out earlier.
  if (memo_.size() >= kMemoLimit) memo_.clear();
  return memo_.emplace(text, std::move(out)).first->second;
}

void StringTable::report(const std::string& text) {
  // With a limit of 64, the first 64 distinct texts are named, the 65th insertion writes the
  // closing line, and later calls return here.
  if (!log_ || reported_.size() > kReportLimit || !reported_.insert(text).second) return;
  if (reported_.size() > kReportLimit)
    log_->write("strings", "more texts have no row in the string table; they are not listed");
  else
    log_->write("strings", "no row for \"" + text + "\"; shown as written");
}

}  // namespace zv
