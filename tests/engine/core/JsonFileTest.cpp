// Every JSON file the game reads, as a broken install or a hostile file leaves it: a folder in its place,
// brackets nested far past any real file, a file too large to be the game's. Each reader says what is
// wrong, keeps its defaults and returns; none throws or runs out of stack.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/DesktopConfig.h"
#include "engine/core/JsonFile.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRepeat.h"
#include "engine/store/StoreTempDir.h"  // tests/engine/store
#include "engine/ui/StringTable.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// Far deeper than the stack of any recursive walk can take.
constexpr int kDeep = 40000;

std::string nested(int depth) {
  return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

TEST(JsonFile, EveryReaderRefusesABrokenFileWithItsReason) {
  struct Reader {
    const char* name;
    // What the reader said: its error or its log.
    std::function<std::string(const std::string& path)> read;
  };
  const Reader readers[] = {
      {"scene or prefab",
       [](const std::string& p) {
         nlohmann::json doc;
         return SceneLoader::readJson(p, doc);
       }},
      {"settings",
       [](const std::string& p) {
         Log log;
         log.setEcho(false);
         Settings settings;
         EXPECT_FALSE(settings.loadFile(p, log));
         return log.lines().empty() ? std::string() : log.lines().back();
       }},
      {"strings",
       [](const std::string& p) {
         Log log;
         log.setEcho(false);
         StringTable table;
         EXPECT_FALSE(table.loadFile(p, log));
         return log.lines().empty() ? std::string() : log.lines().back();
       }},
      {"physics",
       [](const std::string& p) {
         Log log;
         log.setEcho(false);
         PhysicsSettings settings;
         settings.substeps = 7;
         EXPECT_FALSE(loadPhysicsSettings(p, settings, log));
         EXPECT_EQ(settings.substeps, PhysicsSettings{}.substeps);
         return log.lines().empty() ? std::string() : log.lines().back();
       }},
      {"window config",
       [](const std::string& p) {
         std::string message;
         app::DesktopConfig c = app::loadDesktopConfig(p, message);
         c.movedAside = false;  // one that does not parse is moved aside to config.json.broken
         EXPECT_EQ(c, app::DesktopConfig{});
         return message;
       }},
  };
  struct Fault {
    const char* name;
    std::function<void(const std::string& path)> make;
    const char* said;  // in the reader's error; nullptr: only that it said something
  };
  const Fault faults[] = {
      {"a folder", [](const std::string& p) { fs::create_directories(p); }, "is a folder"},
      {"40,000 nested brackets", [](const std::string& p) { std::ofstream(p) << nested(kDeep); }, nullptr},
      {"too large",
       [](const std::string& p) { std::ofstream(p) << "\"" << std::string(kMaxJsonFileBytes, 'x') << "\""; },
       "bytes"},
  };
  for (const Fault& f : faults) {
    storetest::TempDir dir;
    const std::string path = dir.file("file.json");
    f.make(path);
    for (const Reader& r : readers) {
      const std::string said = r.read(path);
      EXPECT_FALSE(said.empty()) << r.name << ", " << f.name;
      if (f.said) {
        EXPECT_NE(said.find(f.said), std::string::npos) << r.name << ", " << f.name << ": " << said;
      }
    }
  }
}

TEST(JsonFile, NestingIsRefusedPastTheLimitAndTakenUpToIt) {
  struct Row {
    std::string text;
    bool ok;
  };
  const Row rows[] = {
      {nested(kMaxJsonDepth), true},
      {nested(kMaxJsonDepth + 1), false},
      {nested(kDeep), false},
      // Brackets inside a string (and an escaped quote before them) are text, not nesting.
      {"[\"\\\"" + nested(kDeep) + "\"]", true},
  };
  for (const Row& r : rows) {
    nlohmann::json doc;
    const std::string err = parseJson(r.text, doc);
    EXPECT_EQ(err.empty(), r.ok) << r.text.size() << ": " << err;
    if (!r.ok) {
      EXPECT_NE(err.find("nested deeper than"), std::string::npos) << err;
    }
  }
}

// A document made in code, not parsed, can be as deep as it likes: the repeat check walks it without
// recursion and the expansion refuses it.
TEST(JsonFile, TheRepeatCheckTakesAnyDepth) {
  nlohmann::json doc = nlohmann::json::array();
  nlohmann::json* inner = &doc;
  for (int i = 0; i < kDeep; ++i) {
    inner->push_back(nlohmann::json::array());
    inner = &inner->back();
  }
  EXPECT_FALSE(hasRepeat(doc));
  (*inner).push_back({{"repeat", {{"count", 1}, {"each", 1}}}});
  EXPECT_TRUE(hasRepeat(doc));
  nlohmann::json out;
  EXPECT_NE(expandRepeats(doc, out).find("nested deeper than"), std::string::npos);
}

}  // namespace
}  // namespace zv
