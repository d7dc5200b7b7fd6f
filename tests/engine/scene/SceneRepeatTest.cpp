// The repeat form: a numbered family written once in a scene file, expanded before the scene is built,
// with its number in names, references and fields; a bad block is refused with its JSON path.
#include <gtest/gtest.h>

#include "engine/scene/SceneRepeat.h"
#include "helpers/TestEngine.h"

namespace zv {
namespace {

// Receives what the repeats produce. The field item3 exists so that a member key written as
// "item{m}" becomes a real field name when m is 3, and n is an int so that a number passed on as
// text would be refused.
class Family : public Component {
 public:
  std::vector<Ref<GameObject>> items;
  Ref<GameObject> item3;
  int n = 0;
  std::string label;
  static void describe(ClassBuilder<Family>& b) {
    b.field("items", &Family::items);
    b.field("item3", &Family::item3);
    b.field("n", &Family::n);
    b.field("label", &Family::label);
  }
};

class SceneRepeatTest : public ::testing::Test {
 protected:
  void SetUp() override { t.engine.registry().add<Family>("Family"); }
  test::TestEngine t;
};

// With a count of 3 from 2, n runs 2, 3, 4, while the words are taken by position: two, three, 4.
// "{n}" puts the number into text, and "{=n}" makes the whole value a number, as the int field
// needs. The inner repeat sees the outer n and starts at 1 by default, so Item2 gets Sub2_1 and
// Sub2_2.
TEST_F(SceneRepeatTest, CopiesCarryTheirNumberInNamesReferencesAndFields) {
  ASSERT_TRUE(t.scene(R"({"name": "S", "objects": [
      {"name": "Grid", "children": [{"repeat": {"count": 3, "from": 2, "as": "n", "with": {"word": ["two", "three", 4]}, "each":
          {"name": "Item{n}", "components": [{"class": "Family", "n": "{=n}", "label": "item {n}: {word}"}],
           "children": [{"repeat": {"count": 2, "as": "k", "each": {"name": "Sub{n}_{k}"}}}]}}}]},
      {"name": "List", "components": [{"class": "Family",
          "items": ["Grid", {"repeat": {"count": 3, "from": 2, "each": "Grid/Item{i}"}}],
          "repeat": {"count": 1, "from": 3, "as": "m", "each": {"item{m}": "Grid/Item{m}/Sub{m}_2"}}}]}]})"))
      << t.engine.scenes().lastError();
  const char* words[] = {"two", "three", "4"};
  for (int n = 2; n <= 4; ++n) {
    GameObject* item = t.find("Grid/Item" + std::to_string(n));
    ASSERT_NE(item, nullptr) << n;
    EXPECT_EQ(item->getComponent<Family>()->n, n);
    EXPECT_EQ(item->getComponent<Family>()->label, "item " + std::to_string(n) + ": " + words[n - 2]);
    EXPECT_NE(t.find("Grid/Item" + std::to_string(n) + "/Sub" + std::to_string(n) + "_2"), nullptr);
  }
  // The numbers on either side of 2 to 4 must not exist, which catches a range that is off by one.
  EXPECT_EQ(t.find("Grid/Item1"), nullptr);
  EXPECT_EQ(t.find("Grid/Item5"), nullptr);
  auto* list = t.find("List")->getComponent<Family>();
  // A repeat inside an array puts its copies in its own place among the other entries: Grid, then
  // Item2, Item3 and Item4. It names no variable, so the number goes by the default name i.
  ASSERT_EQ(list->items.size(), 4u);
  EXPECT_EQ(list->items[0].get(), t.find("Grid"));
  EXPECT_EQ(list->items[3].get(), t.find("Grid/Item4"));
  // A repeat used as a member adds its keys to the object around it: m = 3 gives "item3" with the
  // path Grid/Item3/Sub3_2.
  EXPECT_EQ(list->item3.get(), t.find("Grid/Item3/Sub3_2"));
}

TEST_F(SceneRepeatTest, ACountOfZeroMakesNothingAndAFileWithoutRepeatsIsNotCopied) {
  ASSERT_TRUE(t.scene(R"({"name": "S", "objects": [{"repeat": {"count": 0, "each": {"name": "X{i}"}}},
                                                   {"name": "Y"}]})"));
  // Numbering starts at 1 by default, so X1 is the name a first copy would have had.
  EXPECT_EQ(t.find("X1"), nullptr);
  EXPECT_NE(t.find("Y"), nullptr);
  // Only a key named repeat counts; the same word as a value does not.
  EXPECT_FALSE(hasRepeat(nlohmann::json::parse(R"({"a": [{"b": "repeat"}]})")));
}

// The text of the scene's objects array, and a part of the error it must cause.
struct BadBlock {
  const char* objects;
  const char* wantInError;
};

class BadRepeat : public SceneRepeatTest, public ::testing::WithParamInterface<BadBlock> {};

// The scene is refused with the block's path and the running scene stays.
TEST_P(BadRepeat, IsRefusedWithItsPath) {
  ASSERT_TRUE(t.scene(R"({"name": "Good", "objects": [{"name": "Keep"}]})"));
  const std::string json = std::string(R"({"name": "X", "objects": )") + GetParam().objects + "}";
  ASSERT_FALSE(t.engine.scenes().loadFromText(json, "bad.json"));
  const std::string& error = t.engine.scenes().lastError();
  EXPECT_NE(error.find(GetParam().wantInError), std::string::npos) << error;
  // Searching backwards from position 0 can match only at the very start, so this checks that the
  // error begins with the file name.
  EXPECT_EQ(error.rfind("bad.json: ", 0), 0u) << error;
  t.frames(1);
  EXPECT_NE(t.find("Keep"), nullptr);
}

// A count must be whole and from 0 to 1000. The total is limited as well: two nested counts of
// 1000 are each allowed, but together they ask for a million copies, above the limit of 100000. A
// "with" list needs one entry per copy and may not take the number's own name, i. Members are
// never overwritten: a repeated name clashes with the object's own, and a fixed key "n" clashes
// with itself on the second copy.
INSTANTIATE_TEST_SUITE_P(
    Blocks, BadRepeat,
    ::testing::Values(
        BadBlock{R"([{"repeat": 3}])", "$.objects[0].repeat: expected {\"count\""},
        BadBlock{R"([{"repeat": {"each": {"name": "A"}}}])",
                 "$.objects[0].repeat.count: expected a whole number"},
        BadBlock{R"([{"repeat": {"count": -1, "each": {}}}])", "$.objects[0].repeat.count"},
        BadBlock{R"([{"repeat": {"count": 2.5, "each": {}}}])", "$.objects[0].repeat.count"},
        BadBlock{R"([{"repeat": {"count": 100000, "each": {}}}])", "from 0 to 1000"},
        BadBlock{R"([{"repeat": {"count": 2}}])", "$.objects[0].repeat.each: missing"},
        BadBlock{R"([{"repeat": {"count": 2, "as": "9x", "each": {}}}])", "$.objects[0].repeat.as"},
        BadBlock{R"([{"repeat": {"count": 2, "from": "one", "each": {}}}])", "$.objects[0].repeat.from"},
        BadBlock{R"([{"repeat": {"count": 2, "times": 1, "each": {}}}])",
                 "$.objects[0].repeat.times: unknown key"},
        BadBlock{R"([{"repeat": {"count": 2, "with": {"a": [1]}, "each": {}}}])",
                 "$.objects[0].repeat.with.a: expected an array of 2"},
        BadBlock{R"([{"repeat": {"count": 2, "with": {"i": [1, 2]}, "each": {}}}])",
                 "$.objects[0].repeat.with.i"},
        BadBlock{R"([{"name": "A", "repeat": {"count": 2, "each": {"name": "B{i}"}}}])", "a second time"},
        BadBlock{
            R"([{"name": "A", "components": [{"class": "Family", "repeat": {"count": 2, "each": {"n": 1}}}]}])",
            "$.objects[0].components[0].repeat: the repeat makes the member \"n\" a second time"},
        BadBlock{
            R"([{"name": "A", "components": [{"class": "Family", "repeat": {"count": 2, "each": "n"}}]}])",
            "expected an object"},
        BadBlock{R"([{"repeat": {"count": 1000, "each": {"name": "A", "children": [{"repeat": {"count": 1000,
           "each": {"name": "B"}}}]}}}])",
                 "more than 100000 copies"},
        // After expansion the copies are checked as any object is.
        BadBlock{R"([{"repeat": {"count": 2, "each": {"name": "A{i}", "colour": 1}}}])",
                 "colour: unknown key"}));

}  // namespace
}  // namespace zv
