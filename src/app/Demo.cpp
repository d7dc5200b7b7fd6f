#include "app/Demo.h"

#include <cstdio>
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
    std::error_code ec;
    auto dir = std::filesystem::temp_directory_path(ec);
    path = ((ec ? std::filesystem::path(".") : dir) / "zorvanti-demo.png").string();
  }
  if (auto e = saveScreenshot(*engine, path, o.width, o.height); !e.empty()) {
    std::fprintf(stderr, "zorvanti: demo screenshot: %s\n", e.c_str());
    return 1;
  }
  std::printf("demo screenshot: %s\n", path.c_str());
  return 0;
}

}  // namespace zv::app
