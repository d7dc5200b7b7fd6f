// The player's desktop settings file: what is written reads back the same, and a file a player
// broke gives the defaults for what is broken, keeps the rest and says what was wrong.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/DesktopConfig.h"

namespace zv::app {
namespace {

// A folder path of each test's own: the process id and the running test's name are part of it, so
// tests run side by side do not share files. Only the path is made here. A test that writes a file
// directly must create the folder first, and the destructor removes it with all it holds.
struct TempDir {
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("zv-config-" + std::to_string(getpid()) + "-" +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  ~TempDir() { std::filesystem::remove_all(path); }
};

TEST(DesktopConfig, RoundTripsThroughAFolderThatDoesNotExistYet) {
  TempDir dir;
  // Neither this folder nor its parent exists, so saving has to create both levels.
  std::string file = (dir.path / "zorvanti" / "config.json").string();
  DesktopConfig c;
  // A negative position must survive the round trip, unlike the negative height that the next test
  // expects to be dropped.
  c.width = 1600, c.height = 900, c.x = 40, c.y = -20, c.fullscreen = true;
  c.keys = {{SDL_SCANCODE_I, Key::Up}, {SDL_SCANCODE_LSHIFT, Key::Space}};
  c.language = "tr";
  c.hasOptions = true, c.master = 0.3f, c.music = 1, c.effects = 0, c.muted = true, c.frameCap = 0,
  c.vsync = false;
  // An empty string means success. ASSERT stops here on failure, since the load below would have
  // nothing to read.
  ASSERT_EQ(saveDesktopConfig(file, c), "");
  std::string message;
  EXPECT_EQ(loadDesktopConfig(file, message), c);
  EXPECT_EQ(message, "");
  EXPECT_EQ(loadDesktopConfig((dir.path / "missing.json").string(), message), DesktopConfig{});
  EXPECT_EQ(message, "") << "no file yet is the normal first start";
}

TEST(DesktopConfig, ABrokenFileGivesTheDefaultsForWhatIsBrokenAndSaysSo) {
  TempDir dir;
  std::filesystem::create_directories(dir.path);
  struct Case {
    const char* text;
    DesktopConfig want;
    const char* mentions;
  };
  DesktopConfig wide;
  wide.width = 1920;
  DesktopConfig keyed;
  keyed.keys = {{SDL_SCANCODE_J, Key::Left}};
  // Entries that cannot be used are held under their section's name, apart from the usable J
  // binding, so that a later save can put them back.
  keyed.kept = {{"keys", {{"Nokey", "up"}, {"K", "jump"}, {"R", "r"}}}};
  DesktopConfig english;
  english.language = "en";
  // Damage is contained at the smallest level: height -5 is dropped but width 1920 beside it
  // stays, and a "window" that is an array does not cost the language.
  const Case cases[] = {
      {"{\"window\": {\"width\": 1920, \"height\": -5}}", wide, "window.height"},
      {"{\"window\": {\"fullscreen\": \"yes\"}}", DesktopConfig{}, "window.fullscreen"},
      {"{\"keys\": {\"J\": \"left\", \"Nokey\": \"up\", \"K\": \"jump\", \"R\": \"r\"}}", keyed,
       "keys.\"R\""},
      {"{\"language\": \"de\"}", DesktopConfig{}, "\"language\" must be"},
      {"{\"language\": true}", DesktopConfig{}, "\"language\" must be"},
      {"{\"language\": \"en\", \"window\": []}", english, "\"window\" must be"},
  };
  for (const Case& c : cases) {
    std::string file = (dir.path / "config.json").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load.
    std::ofstream(file) << c.text;
    std::string message;
    EXPECT_EQ(loadDesktopConfig(file, message), c.want) << c.text;
    EXPECT_NE(message.find(c.mentions), std::string::npos) << c.text << " -> " << message;
  }
}

// One stray comma must not cost the player the bindings and language: the file is moved aside whole, and
// the next write makes a new one beside it.
TEST(DesktopConfig, AFileThatDoesNotParseIsMovedAsideNotWrittenOver) {
  TempDir dir;
  std::filesystem::create_directories(dir.path);
  const std::string file = (dir.path / "config.json").string();
  // Three ways to fail as a whole: a syntax error, valid JSON that is not an object, and a number
  // that overflows a double, which the parser itself rejects.
  for (const char* text : {"{\"window\": {\"width\": 1600,}, \"language\": \"tr\"}", "[1, 2]",
                           "{\"window\": {\"width\": 1e999}}"}) {
    std::ofstream(file, std::ios::trunc) << text;
    std::string message;
    DesktopConfig c = loadDesktopConfig(file, message);
    EXPECT_EQ(c, [] {
      DesktopConfig moved;
      moved.movedAside = true;
      return moved;
    }()) << text;
    EXPECT_NE(message.find("moved aside to " + file + ".broken"), std::string::npos) << message;
    std::ifstream aside(file + ".broken");
    // From the second round on, a .broken file is already there, so this also checks that the
    // newer text replaces it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), text);
    ASSERT_EQ(saveDesktopConfig(file, c), "");
    // The saved file loads as plain defaults: movedAside describes one load and does not come back
    // from disk.
    EXPECT_EQ(loadDesktopConfig(file, message), DesktopConfig{}) << message;
  }
}

TEST(DesktopConfig, WhatTheGameDoesNotKnowIsWrittenBackAsItWas) {
  TempDir dir;
  std::filesystem::create_directories(dir.path);
  const std::string file = (dir.path / "config.json").string();
  std::ofstream(file) << R"({"window": {"width": 1600, "monitor": 2}, "theme": {"dark": true},
    "keys": {"J": "left", "Menu": "photo", "Nokey": "up"}, "language": "tr"})";
  std::string message;
  DesktopConfig c = loadDesktopConfig(file, message);
  c.width = 1024;
  c.keys = {{SDL_SCANCODE_L, Key::Right}};  // the player rebound J's left to L
  ASSERT_EQ(saveDesktopConfig(file, c), "");
  std::ifstream in(file);
  // Parsed directly, not through loadDesktopConfig, to see what is really in the file.
  const nlohmann::json back = nlohmann::json::parse(in);
  EXPECT_EQ(back["window"]["monitor"], 2);
  EXPECT_EQ(back["window"]["width"], 1024);
  EXPECT_EQ(back["theme"], nlohmann::json({{"dark", true}}));
  // J was understood, so replacing the bindings removes it. Menu and Nokey were not, so they
  // return unchanged beside the new L.
  EXPECT_EQ(back["keys"], nlohmann::json({{"L", "right"}, {"Menu", "photo"}, {"Nokey", "up"}}));
  EXPECT_EQ(back["language"], "tr");
}

}  // namespace
}  // namespace zv::app
