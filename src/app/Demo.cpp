#include "app/Demo.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/Screenshot.h"
#include "app/Setup.h"
#include "app/script/ScriptRunner.h"

namespace zv::app {

namespace {
// Pull away, turn, brake: enough to see the car, its wheels and its shadow in the picture.
constexpr const char* kDemoScript = R"(frames 2
drive throttle=0.7 brake=0 steer=0.25
wait 2.5
drive throttle=0 brake=0.6 steer=0
wait 1
)";
}  // namespace

int runDemo(const Options& options) {
  Options o = options;
  o.headless = true;
  o.scene = "sandbox";
  auto engine = makeEngine(o);
  if (saveTakenByAnother(*engine, o)) return kSaveInUse;
  startFirstScene(*engine, o);
  ScriptRunner runner(*engine);
  runner.setFrameRate(o.fps);
  runner.run(kDemoScript);
  finishStore(*engine);
  std::string path = options.screenshot;
  if (path.empty()) {
    // A name of its own in the shared temporary folder, made by this user alone: a fixed name there is
    // another user's file after their first demo, and a link someone else may have placed.
    std::error_code ec;
    auto dir = std::filesystem::temp_directory_path(ec);
    std::string pattern = ((ec ? std::filesystem::path("/tmp") : dir) / "zorvanti-demo-XXXXXX.png").string();
    const int fd = mkstemps(pattern.data(), 4);
    if (fd < 0) {
      std::fprintf(stderr, "zorvanti: demo screenshot: cannot make a file in %s: %s\n",
                   std::filesystem::path(pattern).parent_path().c_str(), std::strerror(errno));
      return 1;
    }
    close(fd);
    path = pattern;
  }
  if (auto e = saveScreenshot(*engine, path, o.width, o.height); !e.empty()) {
    std::fprintf(stderr, "zorvanti: demo screenshot: %s\n", e.c_str());
    return 1;
  }
  std::printf("demo screenshot: %s\n", path.c_str());
  return 0;
}

}  // namespace zv::app
