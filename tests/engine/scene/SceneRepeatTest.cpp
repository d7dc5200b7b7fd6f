// The repeat form: a numbered family written once in a scene file, expanded before the scene is built,
// with its number in names, references and fields; a bad block is refused with its JSON path.
#include <gtest/gtest.h>

#include "engine/scene/SceneRepeat.h"
#include "helpers/TestEngine.h"

namespace zv {
namespace {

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
  EXPECT_EQ(t.find("Grid/Item1"), nullptr);
  EXPECT_EQ(t.find("Grid/Item5"), nullptr);
  auto* list = t.find("List")->getComponent<Family>();
  ASSERT_EQ(list->items.size(), 4u);
  EXPECT_EQ(list->items[0].get(), t.find("Grid"));
  EXPECT_EQ(list->items[3].get(), t.find("Grid/Item4"));
  EXPECT_EQ(list->item3.get(), t.find("Grid/Item3/Sub3_2"));
}

TEST_F(SceneRepeatTest, ACountOfZeroMakesNothingAndAFileWithoutRepeatsIsNotCopied) {
  ASSERT_TRUE(t.scene(R"({"name": "S", "objects": [{"repeat": {"count": 0, "each": {"name": "X{i}"}}},
                                                   {"name": "Y"}]})"));
  EXPECT_EQ(t.find("X1"), nullptr);
  EXPECT_NE(t.find("Y"), nullptr);
  EXPECT_FALSE(hasRepeat(nlohmann::json::parse(R"({"a": [{"b": "repeat"}]})")));
}

TEST_F(SceneRepeatTest, BadBlocksAreRefusedWithTheirPath) {
  ASSERT_TRUE(t.scene(R"({"name": "Good", "objects": [{"name": "Keep"}]})"));
  struct Row {
    const char* objects;
    const char* wantInError;
  };
  const Row rows[] = {
      {R"([{"repeat": 3}])", "$.objects[0].repeat: expected {\"count\""},
      {R"([{"repeat": {"each": {"name": "A"}}}])", "$.objects[0].repeat.count: expected a whole number"},
      {R"([{"repeat": {"count": -1, "each": {}}}])", "$.objects[0].repeat.count"},
      {R"([{"repeat": {"count": 2.5, "each": {}}}])", "$.objects[0].repeat.count"},
      {R"([{"repeat": {"count": 100000, "each": {}}}])", "from 0 to 1000"},
      {R"([{"repeat": {"count": 2}}])", "$.objects[0].repeat.each: missing"},
      {R"([{"repeat": {"count": 2, "as": "9x", "each": {}}}])", "$.objects[0].repeat.as"},
      {R"([{"repeat": {"count": 2, "from": "one", "each": {}}}])", "$.objects[0].repeat.from"},
      {R"([{"repeat": {"count": 2, "times": 1, "each": {}}}])", "$.objects[0].repeat.times: unknown key"},
      {R"([{"repeat": {"count": 2, "with": {"a": [1]}, "each": {}}}])",
       "$.objects[0].repeat.with.a: expected an array of 2"},
      {R"([{"repeat": {"count": 2, "with": {"i": [1, 2]}, "each": {}}}])", "$.objects[0].repeat.with.i"},
      {R"([{"name": "A", "repeat": {"count": 2, "each": {"name": "B{i}"}}}])", "a second time"},
      {R"([{"name": "A", "components": [{"class": "Family", "repeat": {"count": 2, "each": {"n": 1}}}]}])",
       "$.objects[0].components[0].repeat: the repeat makes the member \"n\" a second time"},
      {R"([{"name": "A", "components": [{"class": "Family", "repeat": {"count": 2, "each": "n"}}]}])",
       "expected an object"},
      {R"([{"repeat": {"count": 1000, "each": {"name": "A", "children": [{"repeat": {"count": 1000,
           "each": {"name": "B"}}}]}}}])",
       "more than 100000 copies"},
      // After expansion the copies are checked as any object is.
      {R"([{"repeat": {"count": 2, "each": {"name": "A{i}", "colour": 1}}}])", "colour: unknown key"},
  };
  for (const Row& r : rows) {
    const std::string json = std::string(R"({"name": "X", "objects": )") + r.objects + "}";
    EXPECT_FALSE(t.engine.scenes().loadFromText(json, "bad.json")) << r.objects;
    EXPECT_NE(t.engine.scenes().lastError().find(r.wantInError), std::string::npos)
        << "error was: " << t.engine.scenes().lastError();
    EXPECT_NE(t.engine.scenes().lastError().find("bad.json"), std::string::npos);
    t.frames(1);
    EXPECT_EQ(t.engine.scenes().currentName(), "Good");
    EXPECT_NE(t.find("Keep"), nullptr);
  }
}

}  // namespace
}  // namespace zv
