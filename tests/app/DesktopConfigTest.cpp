// The player's desktop settings file: what is written reads back the same, and a file a player
// broke gives the defaults for what is broken, keeps the rest and says what was wrong.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/DesktopConfig.h"

namespace zv::app {
namespace {

struct TempDir {
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("zv-config-" + std::to_string(getpid()) + "-" +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  ~TempDir() { std::filesystem::remove_all(path); }
};

TEST(DesktopConfig, RoundTripsThroughAFolderThatDoesNotExistYet) {
  TempDir dir;
  std::string file = (dir.path / "zorvanti" / "config.json").string();
  DesktopConfig c;
  c.width = 1600, c.height = 900, c.x = 40, c.y = -20, c.fullscreen = true;
  c.keys = {{SDL_SCANCODE_I, Key::Up}, {SDL_SCANCODE_LSHIFT, Key::Space}};
  c.language = "tr";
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
  DesktopConfig english;
  english.language = "en";
  const Case cases[] = {
      {"{\"window\": ", DesktopConfig{}, "not a JSON object"},
      {"[1, 2]", DesktopConfig{}, "not a JSON object"},
      {"{\"window\": {\"width\": 1e999}}", DesktopConfig{}, "not a JSON object"},
      {"{\"window\": {\"width\": 1920, \"height\": -5}}", wide, "window.height"},
      {"{\"window\": {\"fullscreen\": \"yes\"}}", DesktopConfig{}, "window.fullscreen"},
      {"{\"keys\": {\"J\": \"left\", \"Nokey\": \"up\", \"K\": \"jump\"}}", keyed, "keys.\"Nokey\""},
      {"{\"language\": \"de\"}", DesktopConfig{}, "\"language\" must be"},
      {"{\"language\": true}", DesktopConfig{}, "\"language\" must be"},
      {"{\"language\": \"en\", \"window\": []}", english, "\"window\" must be"},
  };
  for (const Case& c : cases) {
    std::string file = (dir.path / "config.json").string();
    std::ofstream(file) << c.text;
    std::string message;
    EXPECT_EQ(loadDesktopConfig(file, message), c.want) << c.text;
    EXPECT_NE(message.find(c.mentions), std::string::npos) << c.text << " -> " << message;
  }
}

}  // namespace
}  // namespace zv::app
