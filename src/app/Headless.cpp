/*
 * Loads the first scene, runs an automation script on it with no window, saves a screenshot if one
 * was asked for, and turns the outcome into the process exit code.
 */
#include "app/Headless.h"

#include <cstdio>

#include "app/Screenshot.h"
#include "app/Setup.h"
#include "app/script/ScriptRunner.h"

namespace zv::app {

int runHeadless(const Options& options) {
  auto engine = makeEngine(options);
  if (saveTakenByAnother(*engine, options)) return kSaveInUse;
  // A scene that is listed but fails to load is reported, and the script still runs.
  if (!startFirstScene(*engine, options)) {
    std::fprintf(stderr, "zorvanti: the first scene could not be loaded: %s\n",
                 engine->scenes().lastError().c_str());
    // A scene the list does not know is a mistyped option: running the script elsewhere would prove nothing.
    if (!options.scene.empty() && engine->scenes().indexOf(options.scene) < 0) return 2;
  }
  ScriptRunner runner(*engine);
  runner.setFrameRate(options.fps);
  if (options.script.empty()) {
    std::fprintf(stderr, "zorvanti: --headless needs --script FILE\n");
    return 2;
  }
  int code = runner.runFile(options.script);
  finishStore(*engine);
  if (!options.screenshot.empty()) {
    if (auto e = saveScreenshot(*engine, options.screenshot, options.width, options.height); !e.empty()) {
      std::fprintf(stderr, "zorvanti: screenshot: %s\n", e.c_str());
      // The script's own failure outranks the screenshot's: 3 stays 3, and only 0 becomes 1.
      return code ? code : 1;
    }
  }
  return code;
}

}  // namespace zv::app
