#pragma once
// Command-line options of the zorvanti program.
#include <string>
#include <utility>
#include <vector>

namespace zv::app {

struct Options {
  bool headless = false;
  std::string script;
  std::string save;        // progress file; empty: the default place
  bool freshSave = false;  // start from an empty progress file (tests)
  int fps = 60;            // headless frame rate
  uint32_t seed = 12345;   // headless runs, and any run given --seed
  bool seedGiven = false;  // --seed was on the command line (a window run otherwise seeds from the clock)
  std::vector<std::pair<std::string, std::string>> settings;
  std::string screenshot;
  std::string scene;   // start in this scene instead of the first of the list
  std::string assets;  // assets folder; empty: the built-in one
  int width = 1280, height = 720;
  bool sizeGiven = false;   // --size was on the command line (it beats the kept window size)
  bool fullscreen = false;  // --fullscreen: start in full screen (beats the kept window state)
  bool demo = false;
  long frames = 0;  // window: quit after this many frames (measurements); 0: run until closed
  bool help = false;
  bool version = false;
  bool verbose = false;  // window: log lines to the terminal too
  std::string given;     // the options as typed, for the log's first line
};

// Parses argv. Returns an empty string, or what is wrong.
std::string parseOptions(int argc, char** argv, Options& out);
const char* usage();
const char* version();

}  // namespace zv::app
