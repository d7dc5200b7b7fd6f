/*
 * Parses and checks the options, then hands over to one front end and returns its exit code. Bad
 * options end with code 2, and help and version are answered before the disk checks, so they need
 * no assets folder. Headless wins over demo, and the demo also stands in when there is no display
 * or window.
 */
#include <chrono>
#include <cstdio>

#include "app/Demo.h"
#include "app/GlContext.h"
#include "app/Headless.h"
#include "app/Options.h"
#include "app/Setup.h"
#include "app/WindowApp.h"
#include "engine/audio/ClipLibrary.h"

int main(int argc, char** argv) {
  // Taken first, so the first-frame time that runWindow logs includes option handling.
  auto start = std::chrono::steady_clock::now();
  zv::app::Options options;
  std::string err = zv::app::parseOptions(argc, argv, options);
  if (!err.empty()) {
    std::fprintf(stderr, "zorvanti: %s\n%s", err.c_str(), zv::app::usage());
    return 2;
  }
  if (options.help) {
    std::printf("%s", zv::app::usage());
    return 0;
  }
  if (options.version) {
    std::printf("%s", zv::app::version());
    return 0;
  }
  if (std::string bad = zv::app::checkOptions(options); !bad.empty()) {
    std::fprintf(stderr, "zorvanti: %s\n", bad.c_str());
    return 2;
  }
  // Sounds are made in code; a worker makes them so that no scene load waits for them.
  zv::ClipLibrary::makeInBackground(true);
  if (options.headless) return zv::app::runHeadless(options);
  if (options.demo) return zv::app::runDemo(options);
  if (!zv::app::displayAvailable()) {
    std::printf("zorvanti: no display found, running the headless demo instead\n");
    return zv::app::runDemo(options);
  }
  int code = zv::app::runWindow(options, start);
  if (code == zv::app::kNoWindow) {
    std::printf("zorvanti: no window could be opened, running the headless demo instead\n");
    return zv::app::runDemo(options);
  }
  return code;
}
