/*
 * Turns argv into an Options, one argument at a time, and holds the help and version texts.
 * parseOptions stops at the first problem and returns a sentence about it, leaving `out` filled as
 * far as it got, so the result counts only when that sentence is empty. Numbers pass through
 * toInt, which checks their form and range. Whether files, folders, scenes or setting names exist
 * is not looked at here.
 */
#include "app/Options.h"

#include <charconv>
#include <cstring>
#include <optional>

namespace zv::app {

namespace {
// True only when the whole string is one decimal number within lo..hi. std::from_chars skips no
// spaces and takes no plus sign, and an empty string is an error to it. `out` can change on
// failure too: "2000" against 1..1000 leaves 2000 there, so callers use it only after true.
bool toInt(const char* s, long long lo, long long hi, long long& out) {
  const char* end = s + std::strlen(s);
  auto r = std::from_chars(s, end, out);
  // The end check turns down trailing text: "60x" parses as 60 but stops at the x.
  return r.ec == std::errc() && r.ptr == end && out >= lo && out <= hi;
}
}  // namespace

const char* usage() {
  return "usage: zorvanti [OPTION]...\n"
         "Plays Zorvanti in a window; with no display, runs the headless demo.\n"
         "\n"
         "  --headless --script FILE  play an automation script; exit 0 when all its checks hold\n"
         "  --save PATH               progress file (default $XDG_DATA_HOME/zorvanti/progress.db)\n"
         "  --fresh-save              start from an empty progress file\n"
         "  --fps N                   headless frame rate (default 60)\n"
         "  --seed N                  random seed (default: 12345 headless, the clock in a window)\n"
         "  --set NAME=VALUE          a setting (see assets/settings.json); may be repeated\n"
         "  --screenshot FILE.png     save a picture of the last frame\n"
         "  --scene NAME              start in that scene\n"
         "  --assets DIR              the game's assets folder\n"
         "  --size WxH                window or picture size (default 1280x720)\n"
         "  --fullscreen              window: start in full screen\n"
         "  --frames N                window: quit after N frames\n"
         "  --demo                    run the headless demo\n"
         "  --verbose                 window: write log lines to the terminal too\n"
         "  --version                 print the version\n"
         "  --help                    print this help\n"
         "\n"
         "An option's value may also follow an equals sign: --size=1600x900.\n";
}

const char* version() {
  return "zorvanti " ZORVANTI_VERSION "\n";
}

std::string parseOptions(int argc, char** argv, Options& out) {
  // Joined before any parsing, so the text is complete even when an option further on is refused.
  for (int i = 1; i < argc; ++i) out.given += (i > 1 ? " " : "") + std::string(argv[i]);
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // --name=value as well as --name value.
    std::optional<std::string> given;
    // Splits at the first equals sign only, so --set=language=en becomes the option --set with the
    // value "language=en". A single-dash argument is never split.
    if (size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
      given = a.substr(eq + 1);
      a.resize(eq);
    }
    bool taken = false;
    // Fetches the current option's value: the part after the equals sign if there was one, else
    // the next argument, which the step of `i` keeps the loop from reading as an option. False
    // when argv has run out.
    auto value = [&](std::string& into) -> bool {
      taken = true;
      if (given) {
        into = *given;
        return true;
      }
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    std::string v;
    long long n = 0;  // 64 bits on every platform (a seed is up to 2^32 - 1)
    if (a == "--headless") {
      out.headless = true;
    } else if (a == "--script") {
      if (!value(out.script)) return "--script needs a file";
    } else if (a == "--save") {
      if (!value(out.save)) return "--save needs a path";
      // An empty path would quietly mean the player's own save, and with --fresh-save delete it.
      if (out.save.empty()) return "--save needs a path, got an empty one";
    } else if (a == "--fresh-save") {
      out.freshSave = true;
    } else if (a == "--fps") {
      if (!value(v) || !toInt(v.c_str(), 1, 1000, n)) return "--fps needs a whole number from 1 to 1000";
      out.fps = static_cast<int>(n);
    } else if (a == "--seed") {
      // The upper bound is the largest uint32_t, so the cast below loses nothing.
      if (!value(v) || !toInt(v.c_str(), 0, 4294967295LL, n)) return "--seed needs a whole number";
      out.seed = static_cast<uint32_t>(n);
      out.seedGiven = true;
    } else if (a == "--set") {
      if (!value(v)) return "--set needs NAME=VALUE";
      size_t eq = v.find('=');
      // A name is required but a value is not: "language=" passes with an empty value, "=en" does
      // not.
      if (eq == std::string::npos || eq == 0) return "--set needs NAME=VALUE, got \"" + v + "\"";
      // Repeats are all kept, in the order typed.
      out.settings.emplace_back(v.substr(0, eq), v.substr(eq + 1));
    } else if (a == "--screenshot") {
      if (!value(out.screenshot)) return "--screenshot needs a file";
    } else if (a == "--scene") {
      if (!value(out.scene)) return "--scene needs a scene name";
    } else if (a == "--assets") {
      if (!value(out.assets)) return "--assets needs a folder";
    } else if (a == "--size") {
      if (!value(v)) return "--size needs WxH";
      size_t x = v.find('x');
      long long w = 0, h = 0;
      // For "1280x720" the x is at index 4, giving "1280" and "720". "1280x720x2" fails because
      // "720x2" is not a whole number.
      if (x == std::string::npos || !toInt(v.substr(0, x).c_str(), 64, 8192, w) ||
          !toInt(v.substr(x + 1).c_str(), 64, 8192, h))
        return "--size needs WxH, for example 1280x720";
      out.width = static_cast<int>(w);
      out.height = static_cast<int>(h);
      out.sizeGiven = true;
    } else if (a == "--frames") {
      if (!value(v) || !toInt(v.c_str(), 1, 100000000, n)) return "--frames needs a whole number";
      out.frames = static_cast<long>(n);
    } else if (a == "--demo") {
      out.demo = true;
    } else if (a == "--help" || a == "-h") {
      // Only a flag: parsing goes on, so a bad option later in the line is still reported.
      out.help = true;
    } else if (a == "--version") {
      out.version = true;
    } else if (a == "--verbose") {
      out.verbose = true;
    } else if (a == "--fullscreen") {
      out.fullscreen = true;
    } else {
      return "unknown option \"" + a + "\"";
    }
    // Catches a value given to a plain switch: --demo=1 sets the flag, but no branch called
    // value(), so the parse fails here.
    if (given && !taken) return a + " takes no value";
  }
  return {};
}

}  // namespace zv::app
