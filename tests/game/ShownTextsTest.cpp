// Every text the game shows has its row in the string table (or is one the table shows as written, or
// has no letter): the texts of every scene and prefab file, those the scenes make when they start (level
// boards, course signs, the ad overlay), and those the code writes into labels as play goes on. And a
// Turkish text fits the box its English fits.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Setup.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/SceneFailNotice.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/StoreNotice.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "game/modes/drift/DriftCourses.h"
#include "game/modes/drift/DriftManager.h"
#include "game/modes/free/CoinField.h"
#include "game/modes/parking/ParkLevelBuilder.h"
#include "game/modes/parking/ParkManager.h"
#include "game/modes/parking/SlotFit.h"
#include "game/modes/police/PoliceManager.h"
#include "game/progress/Keys.h"
#include "game/promo/AppSystem.h"
#include "render/Font.h"
#include "render/TextDraw.h"
#include "vehicle/controls/DrivingControls.h"

namespace zv::game {
namespace {

std::unique_ptr<Engine> gameEngine() {
  app::Options options;
  options.headless = true;
  auto engine = app::makeEngine(options, std::make_unique<MemoryStore>());
  engine->log().setEcho(false);
  return engine;
}

// The translated texts of every Text and TextLabel3D in the world, shown or hidden.
std::set<std::string> textsIn(World& world) {
  std::set<std::string> out;
  for (auto& o : world.objects()) {
    if (auto* t = o->getComponent<Text>(); t && t->translate) out.insert(t->text);
    if (auto* l = o->getComponent<TextLabel3D>(); l && l->translate) out.insert(l->text);
  }
  return out;
}

// The same from a scene or prefab file, read as data: a prefab no scene places still has its texts.
void textsIn(const nlohmann::json& j, std::set<std::string>& out) {
  if (j.is_object()) {
    const std::string cls = j.value("class", "");
    if ((cls == "Text" || cls == "TextLabel3D") && j.contains("text") && j["text"].is_string() &&
        j.value("translate", true)) {
      // A numbered family's mark ("{n}") reads as a number once the family is laid out.
      std::string text = j["text"].get<std::string>();
      for (const char* mark : {"{n}", "{=n}"})
        for (size_t at; (at = text.find(mark)) != std::string::npos;)
          text.replace(at, std::strlen(mark), "1");
      out.insert(text);
    }
  }
  if (j.is_structured())
    for (const auto& v : j) textsIn(v, out);
}

TEST(ShownTexts, EveryTextOfEverySceneAndPrefabFileHasARow) {
  auto engine = gameEngine();
  std::set<std::string> texts;
  for (const auto& e : std::filesystem::recursive_directory_iterator(ZORVANTI_ASSETS)) {
    if (e.path().extension() != ".json" || e.path().filename() == "strings.json") continue;
    std::ifstream in(e.path());
    textsIn(nlohmann::json::parse(in), texts);
  }
  ASSERT_GT(texts.size(), 150u);
  for (const std::string& t : texts) EXPECT_TRUE(engine->strings().covers(t)) << "\"" << t << "\"";
}

TEST(ShownTexts, EveryTextOfEveryRunningSceneHasARow) {
  auto engine = gameEngine();
  // The drift scene builds the course of the level played; a later level's course has more signs.
  engine->store().writeInt(keys::kDrlevels, 7);
  std::set<std::string> seen;
  for (int i = 0; i < static_cast<int>(engine->scenes().list().size()); ++i) {
    ASSERT_TRUE(engine->scenes().load(i));
    ASSERT_TRUE(engine->scenes().applyPending());
    for (int f = 0; f < 120; ++f) engine->frame(1.0 / 60.0);
    for (const std::string& t : textsIn(engine->world())) {
      EXPECT_TRUE(engine->strings().covers(t)) << engine->scenes().currentName() << ": \"" << t << "\"";
      seen.insert(t);
    }
  }
  // What the scenes make as they start was among them.
  for (const std::string& made :
       {std::string("LEVEL 7"), std::string(driftCourse(7).name), std::string("HOLD 3 s")})
    EXPECT_TRUE(seen.count(made)) << made;
}

TEST(ShownTexts, ATurkishTextFitsTheBoxItsEnglishFits) {
  auto engine = gameEngine();
  render::Font regular, bold;
  std::string error;
  ASSERT_TRUE(regular.load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", error)) << error;
  ASSERT_TRUE(bold.load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", error)) << error;
  render::TextLayout layout;
  StringTable& strings = engine->strings();
  // Laid out as the UI renderer lays it out: lines broken at spaces to the box's width, bold on buttons
  // and from 40 reference pixels up.
  struct Size {
    float width = 0, height = 0;
  };
  auto size = [&](const Text& t, const std::string& text, const Rect& box) {
    bool onButton = t.object().parent() && t.object().parent()->getComponent<Button>();
    render::Font& font = (t.fontSize >= 40 || onButton) ? bold : regular;
    Size s;
    for (const render::TextLine& l : layout.layout(font, text, t.fontSize, box.w)) {
      s.width = std::max(s.width, l.width);
      s.height += font.lineHeight() * t.fontSize;
    }
    return s;
  };
  for (int i = 0; i < static_cast<int>(engine->scenes().list().size()); ++i) {
    ASSERT_TRUE(engine->scenes().load(i));
    ASSERT_TRUE(engine->scenes().applyPending());
    for (int f = 0; f < 60; ++f) engine->frame(1.0 / 60.0);
    for (auto& o : engine->world().objects()) {
      const Text* t = o->getComponent<Text>();
      if (!t || !t->translate || t->text.empty()) continue;
      const Rect box = screenRect(*o);
      strings.setLanguage(Language::English);
      const Size en = size(*t, strings.shown(t->text), box);
      strings.setLanguage(Language::Turkish);
      const std::string turkish = strings.shown(t->text);
      const Size tr = size(*t, turkish, box);
      if (en.width > box.w + 1 || en.height > box.h + 1) continue;  // the English does not fit either
      // A word wider than its box runs out of it; a second line may take a little more than the height
      // (a button's two lines of capitals).
      EXPECT_LE(tr.width, box.w + 1) << engine->scenes().currentName() << " " << o->path() << ": " << turkish;
      EXPECT_LE(tr.height, box.h * 1.1f)
          << engine->scenes().currentName() << " " << o->path() << ": " << turkish;
    }
  }
}

TEST(ShownTexts, EveryLetterOfTheTableHasItsOwnGlyph) {
  auto engine = gameEngine();
  for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
    render::Font font;
    std::string error;
    ASSERT_TRUE(font.load(std::string("/usr/share/fonts/truetype/dejavu/") + file, error)) << error;
    // A character the font lacks is drawn with the '?' glyph, from the same place of the atlas.
    const render::Glyph question = font.glyph('?');
    std::set<uint32_t> letters;
    for (const StringTable::Row& row : engine->strings().rows())
      for (const std::string* text : {&row.english, &row.turkish})
        render::forEachCodepoint(*text, [&](uint32_t c) { letters.insert(c); });
    for (uint32_t c : letters) {
      if (c == '?' || c == ' ') continue;
      const render::Glyph& g = font.glyph(c);
      EXPECT_FALSE(g.u0 == question.u0 && g.v0 == question.v0)
          << file << ": U+" << std::hex << c << " draws as '?'";
    }
  }
}

TEST(ShownTexts, EveryTextTheCodeWritesHasARow) {
  auto engine = gameEngine();
  std::vector<std::string> texts = {
      StoreNotice::kText,
      StoreNotice::kBusyText,
      StoreNotice::kUnreadableText,
      StoreNotice::kPlayText,
      StoreNotice::kTakenText,
      SceneFailNotice::kText,
      "Progress file was damaged: 47 kept, 3 lost",
      "Progress file was damaged: 2 kept, some lost",
      "Progress file was damaged and could not be read",
      std::string(ParkManager::kRules.hitLimitReason),
      std::string(DriftManager::kRules.hitLimitReason),
      std::string(DriftManager::kReasonOffCourse),
      std::string(DriftManager::kReasonTimeUp),
      "busted",                  // PoliceManager
      "a racer finished first",  // RaceFinish
      "LEVEL 12",                // the parking level label, the drift start board
      "Score: 850",              // the drift level grid
      "0 km/h",
      "- km/h",
      "143 km/h",  // the speedometer
      "HOLD 3 s",
      "READY",
      "WAIT...",
      "OK!",
      "FINISH",  // the drift course signs
      "Test ad",
      "Rewarded test video",
      "X",  // the ad network stand-in
      "Error! Data is not received",
      "Loading...",                                                     // the promotion screen
      "ARROWS / D-PAD  move      ENTER / A  press      ESC / B  back",  // the keys' hint under a focus ring
      ParkLevelBuilder::kReverseTip,
      PoliceManager::lastedText(42),
      CoinField::counterText(3, 36),
      "1. YOU",
      "2. RIVAL 3",
      "+4.2 s",  // the race result rows
      AppEntry::kOpeningText,
      DrivingControls::kNoSensorHint,
  };
  for (FitHint h : {FitHint::Straighten, FitHint::MoveLeft, FitHint::MoveRight, FitHint::TooFarIn,
                    FitHint::NotFarEnough, FitHint::TooFarForward, FitHint::TooFarBack})
    texts.emplace_back(fitHintText(h));
  for (int level = 1; level <= kDriftCourseCount; ++level) texts.emplace_back(driftCourse(level).name);
  engine->strings().setLanguage(Language::Turkish);
  for (const std::string& t : texts) {
    EXPECT_TRUE(engine->strings().covers(t)) << "\"" << t << "\"";
    // A text the table knows is not logged as missing when it is drawn.
    engine->strings().shown(t);
  }
  for (const std::string& line : engine->log().lines())
    EXPECT_EQ(line.rfind("strings", 0), std::string::npos) << line;
}

}  // namespace
}  // namespace zv::game
