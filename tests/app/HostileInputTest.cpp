// The binary against options, scripts and files that are wrong: each is refused with a clear message and a
// non-zero exit, nothing is opened (or deleted) on the strength of a bad option, and nothing aborts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/BinaryRun.h"
#include "engine/store/StoreTempDir.h"  // tests/engine/store

namespace zv {
namespace {

namespace fs = std::filesystem;
using apptest::Outcome;
using apptest::runZorvanti;
using apptest::shellWord;

class HostileInput : public ::testing::Test {
 protected:
  HostileInput() {
    fs::copy(ZORVANTI_TEST_DATA "/assets", assets, fs::copy_options::recursive);
    write("ok.zs", "frames 1\nexpect scene == First\n");
  }
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = dir.file(name);
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return path;
  }
  // Plays `script` (a file name in the folder) on the copied test assets.
  Outcome play(const std::string& script, const std::string& extra = "") {
    return runZorvanti("--headless --assets " + shellWord(assets) + " --script " +
                       shellWord(dir.file(script)) + " --save " + shellWord(dir.file("save.db")) + " " +
                       extra);
  }

  storetest::TempDir dir;
  std::string assets = dir.file("assets");
};

TEST_F(HostileInput, BadOptionsAreRefusedBeforeAnythingOpens) {
  fs::create_directories(dir.file("folder"));
  struct Row {
    const char* name;
    std::string args;
    const char* message;
  };
  const std::string script = " --script " + shellWord(dir.file("ok.zs"));
  const Row rows[] = {
      {"empty save", "--headless" + script + " --save ''", "--save needs a path, got an empty one"},
      {"save is a folder", "--headless" + script + " --save " + shellWord(dir.file("folder")), "is a folder"},
      {"save ends in a slash", "--headless" + script + " --save " + shellWord(dir.file("new/")),
       "is a folder"},
      {"script is a folder", "--headless --script " + shellWord(dir.file("folder")),
       "is a folder, not a script"},
      {"script is missing", "--headless --script " + shellWord(dir.file("none.zs")), "cannot read"},
      {"assets missing", "--headless" + script + " --assets " + shellWord(dir.file("nowhere")),
       "does not exist"},
      {"assets without a scene list", "--headless" + script + " --assets " + shellWord(dir.file("folder")),
       "has no scenes/list.json"},
      {"unknown setting", "--headless" + script + " --set ads.fil=false", "no setting named \"ads.fil\""},
      {"unknown scene", "--headless" + script + " --assets " + shellWord(assets) + " --scene Nowhere",
       "no scene named \"Nowhere\""},
  };
  // The player's own save, which none of these may touch.
  const std::string home = dir.file("home");
  const std::string own = write("home/zorvanti/progress.db", "the player's progress");
  for (const Row& r : rows) {
    Outcome o = runZorvanti(r.args + " --fresh-save", "XDG_DATA_HOME=" + shellWord(home));
    EXPECT_EQ(o.exitCode, 2) << r.name << "\n" << o.output;
    EXPECT_NE(o.output.find(r.message), std::string::npos) << r.name << "\n" << o.output;
    EXPECT_EQ(o.output.find("passed"), std::string::npos) << r.name << " ran the script\n" << o.output;
  }
  EXPECT_TRUE(fs::exists(own));
  EXPECT_FALSE(fs::exists(dir.file("new")));
  // The settings the game reads, from the code and from the assets' settings.json, are still taken.
  write("assets/settings.json", R"({"links.web": "https://example.org/"})");
  Outcome o = runZorvanti("--headless" + script + " --assets " + shellWord(assets) + " --save " +
                          shellWord(dir.file("save.db")) + " --set ads.fill=false --set links.web=x");
  EXPECT_EQ(o.exitCode, 0) << o.output;
}

// Waits and frame counts that would run nothing (a conversion out of range) or never end.
TEST_F(HostileInput, ScriptLinesThatWouldPassByDoingNothing) {
  struct Row {
    const char* script;
    const char* message;
  };
  const Row rows[] = {
      {"wait 1e308", "wait needs seconds from 0 to 3600"},
      {"wait 1e9", "wait needs seconds from 0 to 3600"},
      {"frames 1e19", "frames needs a whole number from 0 to 1000000"},
      {"timescale 1e-300\nwait 1", "more than 1000000 frames"},
      {"fps 1000\nwait 3600", "more than 1000000 frames"},
      {"pref a = 0x10", "pref value must be"},
      {"pref a = inf", "pref value must be"},
      {"touch down 1e300 10 10", "touch needs"},
      {"expect field @Keeper:Counter.updates ~= 0",
       "field check needs TARGET OP VALUE or TARGET ~= VALUE tol T"},
  };
  for (const Row& r : rows) {
    write("bad.zs", std::string(r.script) + "\nexpect pref a == 0\n");
    Outcome o = play("bad.zs");
    EXPECT_EQ(o.exitCode, 1) << r.script << "\n" << o.output;
    EXPECT_NE(o.output.find(r.message), std::string::npos) << r.script << "\n" << o.output;
  }
  // The bounds themselves are fine: an hour of game time, and its frames at 60 frames a second.
  write("long.zs", "wait 3600\nexpect field @Keeper:Counter.updates >= 216000\nframes 216000\n");
  Outcome o = play("long.zs");
  EXPECT_EQ(o.exitCode, 0) << o.output;
}

TEST_F(HostileInput, DumpEscapesTextThatIsNotUtf8) {
  write("dump.zs", "pref \"k\xff\" = 1\npref plate = \"a\xc3\x28z\"\npref ok = \"\xc3\xa7\"\ndump\n");
  Outcome o = play("dump.zs");
  EXPECT_EQ(o.exitCode, 0) << o.output;
  EXPECT_NE(o.output.find(R"("k\\xFF":1)"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find(R"("plate":"a\\xC3(z")"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find("\"ok\":\"\xc3\xa7\""), std::string::npos) << o.output;
}

// A number beyond a double anywhere the game reads JSON: refused with the file, the JSON path and the reason.
TEST_F(HostileInput, NumbersTooLargeForADoubleAreRefusedWhereTheyAre) {
  write("assets/scenes/Huge.json",
        R"({"name": "Huge", "objects": [{"name": "A", "position": [0, 1e999, 0]}]})");
  write("assets/scenes/HugePrefab.json", R"({"name": "HugePrefab", "objects": [{"prefab": "huge"}]})");
  write("assets/prefabs/huge.json", R"({"name": "H", "children": [{"name": "L", "scale": [1, 1, -1e400]}]})");
  write("assets/scenes/list.json", R"({"scenes": ["First", "Second", "Huge", "HugePrefab"]})");
  write("load.zs", "load Huge\nload HugePrefab\nframes 1\nexpect scene == First\n");
  Outcome o = play("load.zs");
  EXPECT_EQ(o.exitCode, 1) << o.output;
  EXPECT_NE(o.output.find("Huge.json: $.objects[0].position[1]: a number too large for a double (1e999)"),
            std::string::npos)
      << o.output;
  EXPECT_NE(o.output.find("huge.json: $.children[0].scale[2]: a number too large"), std::string::npos)
      << o.output;
  EXPECT_NE(o.output.find("1 passed, 2 failed"), std::string::npos) << o.output;

  write("assets/scenes/list.json", R"({"scenes": ["First", 1e999]})");
  o = play("ok.zs");
  EXPECT_NE(o.exitCode, -1) << o.output;
  EXPECT_NE(o.output.find("list.json: $.scenes[1]: a number too large"), std::string::npos) << o.output;
}

// Physics values that each load but break the game: refused at load with the file and the field.
TEST_F(HostileInput, PhysicsThatBreaksTheGameIsRefusedAtLoad) {
  struct Row {
    const char* scene;
    const char* object;  // the object's JSON, components included
    const char* message;
  };
  const Row rows[] = {
      {"Heavy",
       R"({"name": "B", "components": [{"class": "RigidBody", "mass": 1e38}, {"class": "BoxCollider"}]})",
       "Heavy.json: $.objects[0].components[0].mass: must be at most 1000000"},
      {"Flat",
       R"({"name": "B", "components": [{"class": "RigidBody"}, {"class": "BoxCollider", "size": [1, 0, 1]}]})",
       "Flat.json: $.objects[0].components[1].size: must be at least 0.001 on every axis"},
      {"Squashed", R"({"name": "B", "scale": [1, 0, 1], "components": [{"class": "RigidBody"}]})",
       "Squashed.json: $.objects[0].components[0]: the object's scale must be at least 0.001"},
      {"Mirrored",
       R"({"name": "P", "scale": [1, -1, 1], "children": [{"name": "B", "components": [{"class": "SphereCollider"}]}]})",
       "Mirrored.json: $.objects[0].children[0].components[0]: the object's scale must be"},
  };
  std::string list = R"({"scenes": ["First", "Second")";
  std::string script;
  for (const Row& r : rows) {
    write("assets/scenes/" + std::string(r.scene) + ".json",
          "{\"name\": \"" + std::string(r.scene) + "\", \"objects\": [" + r.object + "]}");
    list += ", \"" + std::string(r.scene) + "\"";
    script += "load " + std::string(r.scene) + "\n";
  }
  write("assets/scenes/list.json", list + "]}");
  write("load.zs", script + "frames 1\nexpect scene == First\n");
  Outcome o = play("load.zs");
  EXPECT_EQ(o.exitCode, 1) << o.output;
  for (const Row& r : rows)
    EXPECT_NE(o.output.find(r.message), std::string::npos) << r.scene << "\n" << o.output;
  // A trigger may be flat: it holds nothing up.
  write(
      "assets/scenes/Flat.json",
      R"({"name": "Flat", "objects": [{"name": "T", "components": [{"class": "BoxCollider", "isTrigger": true, "size": [1, 0, 1]}]}]})");
  write("load.zs", "load Flat\nframes 1\nexpect scene == Flat\n");
  o = play("load.zs");
  EXPECT_EQ(o.exitCode, 0) << o.output;
}

// The player's car falls off a map with no floor below it: it is put back at the level's start, once, and
// stays there on the ground beneath it; another body that falls is only reported.
TEST_F(HostileInput, ACarBelowTheKillHeightIsPutBackAtTheStart) {
  write("assets/scenes/Fall.json", R"({"name": "Fall", "objects": [
    {"name": "Floor", "components": [{"class": "KillHeight", "height": -20}]},
    {"name": "Start", "position": [30, 1, 0]},
    {"name": "Ground", "position": [30, -0.5, 0], "components": [{"class": "BoxCollider", "size": [10, 1, 10]}]},
    {"name": "Car", "tag": "Player", "position": [0, 1, 0],
     "components": [{"class": "RigidBody", "mass": 1300}, {"class": "BoxCollider", "size": [2, 1, 4]}]},
    {"name": "Crate", "position": [-30, 1, 0], "components": [{"class": "RigidBody"}, {"class": "BoxCollider"}]}
  ]})");
  write("assets/scenes/list.json", R"({"scenes": ["First", "Second", "Fall"]})");
  write("fall.zs", "load Fall\nwait 6\nexpect log \"fell\"\n");
  Outcome o = play("fall.zs");
  EXPECT_EQ(o.exitCode, 0) << o.output;
  auto count = [&](const std::string& word) {
    int n = 0;
    for (size_t at = o.output.find(word); at != std::string::npos; at = o.output.find(word, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("Car fell below the kill height of the scene; put back at \"Start\""), 1) << o.output;
  EXPECT_EQ(count("Crate fell below the kill height of the scene (-20"), 1) << o.output;
}

// Without its prefabs folder a scene cannot be built: the game says so on screen and goes back to the first
// scene of the list instead of waiting on a loading screen.
TEST_F(HostileInput, ASceneThatCannotLoadSaysSoAndGoesBackToTheMenu) {
  fs::remove_all(dir.file("assets/prefabs"));
  write("assets/scenes/list.json", R"({"scenes": ["Second", "Third", "First"]})");
  write("assets/scenes/Third.json", R"({"name": "Third", "objects": [{"name": "Floor"}]})");
  write("fail.zs",
        "expect scene == Third\nload First\nframes 3\nexpect active @SceneFailNotice\n"
        "expect text @SceneFailNotice/Text == \"This scene cannot be loaded\"\nexpect scene == Second\n");
  Outcome o = play("fail.zs", "--scene Third");
  // The refused load itself is the script's one error; every check after it holds.
  EXPECT_NE(o.output.find("ERROR line 2: "), std::string::npos) << o.output;
  EXPECT_NE(o.output.find("4 passed, 1 failed"), std::string::npos) << o.output;
}

}  // namespace
}  // namespace zv
