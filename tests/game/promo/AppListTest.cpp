// The app list's text rules: the lead, the separator, whole groups of three, refused identifiers
// and the shortened names.
#include <gtest/gtest.h>

#include "game/promo/AppList.h"

namespace zv::game {
namespace {

// The lead is the first five characters. A body counts as received once a separator follows the
// lead, even if the pieces then make no whole group.
TEST(AppListTest, ReadsWholeGroupsAfterTheLead) {
  struct Row {
    const char* what;
    std::string body;
    bool received;
    std::vector<std::string> packages;
  };
  // "a<->bcom.a<->A<->i" loses "a<->b" as its lead and reads com.a. Three empty pieces do form a
  // group, but its empty identifier is refused, so the list is received with no apps. Rows 0 and 9
  // are used again by index below, so new rows belong at the end.
  const Row rows[] = {
      {"two apps",
       "apps:com.a<->Alpha<->http://x/a.png<->com.b<->Beta<->http://x/b.png",
       true,
       {"com.a", "com.b"}},
      {"a seventh piece is left over",
       "apps:com.a<->A<->i<->com.b<->B<->i<->com.c",
       true,
       {"com.a", "com.b"}},
      {"no separator", "apps:com.a", false, {}},
      {"only the lead", "apps:", false, {}},
      {"shorter than the lead", "app", false, {}},
      {"empty", "", false, {}},
      {"fewer than three pieces", "apps:com.a<->Alpha", true, {}},
      {"empty pieces count", "apps:<-><->", true, {}},
      // The lead is skipped whatever it holds, separators included.
      {"separator inside the lead", "a<->bcom.a<->A<->i", true, {"com.a"}},
      {"bad identifier skipped, the rest kept",
       "apps:com.a<->A<->i<->com/../b<->B<->i<->c_d.E9<->C<->i",
       true,
       {"com.a", "c_d.E9"}},
      {"lead counted in characters", "çğışö<->x<->com.a<->A", true, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    AppList list = parseAppList(row.body);
    EXPECT_EQ(list.received, row.received);
    std::vector<std::string> got;
    for (auto& a : list.apps) got.push_back(a.package);
    EXPECT_EQ(got, row.packages);
  }
  AppList two = parseAppList(rows[0].body);
  // Guards the indexing of the second app below.
  ASSERT_EQ(two.apps.size(), 2u);
  EXPECT_EQ(two.apps[1].name, "Beta");
  EXPECT_EQ(two.apps[1].iconUrl, "http://x/b.png");
  // Refused identifiers are reported back and not silently dropped.
  EXPECT_EQ(parseAppList(rows[9].body).refused, std::vector<std::string>{"com/../b"});
}

// ASCII letters, digits, dots and underscores pass, and a dot is not required. The identifier goes
// into the store link and the click report's form text, where '&', '=' or '?' would change the
// meaning.
TEST(AppListTest, PackageIdentifiersAreStorePackageNames) {
  for (const char* ok : {"com.zorvanti.park", "A_b.9", "x"}) EXPECT_TRUE(isPackageId(ok)) << ok;
  for (const char* bad : {"", "com.a&x=1", "com a", "com.a/", "market://x", "com.ç", "id?x", "a\nb"})
    EXPECT_FALSE(isPackageId(bad)) << bad;
  EXPECT_EQ(storeLink("com.a"), "market://details?id=com.a");
}

// Names of up to nine characters stay whole. "Word Quest" has ten and becomes "Word Ques" plus a
// dot; "Jump Kit Go" is cut right after a space, which is dropped before the dot.
TEST(AppListTest, LongNamesKeepNineCharactersAndADot) {
  struct Row {
    const char* name;
    const char* shown;
  };
  const Row rows[] = {
      {"Puzzle Land", "Puzzle La."},
      {"Word Quest", "Word Ques."},
      {"Jump Kit Go", "Jump Kit."},
      {"Chess", "Chess"},
      {"Nine Char", "Nine Char"},
      {"", ""},
      // Letters, not bytes: "Ş" and "ü" are two bytes each in UTF-8.
      {"Şüpheli Yol", "Şüpheli Y."},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(shortenAppName(row.name), row.shown) << row.name;
    // "Word Ques." is ten characters long itself, so a second pass cuts off the dot and puts it
    // back.
    EXPECT_EQ(shortenAppName(shortenAppName(row.name)), row.shown) << "shortening twice changes nothing";
  }
}

}  // namespace
}  // namespace zv::game
