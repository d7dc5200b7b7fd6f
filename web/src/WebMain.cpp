// The game in a browser page: the window front end (WindowGame) on the browser's frame callback, the
// progress file on IndexedDB, links in a new tab, the tilt from the page's orientation sensor. The
// page (page.js) mounts the storage before this runs and passes its query as the options.
#include <emscripten.h>

#include <cstdio>
#include <memory>

#include "BrowserUrlOpener.h"
#include "PageStore.h"
#include "app/DesktopConfig.h"
#include "app/Options.h"
#include "app/Setup.h"
#include "app/WindowGame.h"
#include "app/script/ScriptRunner.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/BackgroundJob.h"
#include "sdk/UrlService.h"
#include "vehicle/VehicleSettings.h"

namespace zv::web {

namespace {

// Where page.js mounts the IndexedDB folder.
constexpr const char* kSavePath = "/zorvanti/progress.db";

// What the page's frame callback works on; it lives as long as the page.
struct Page {
  std::unique_ptr<app::WindowGame> game;
  bool tiltWanted = false;
};

void persistProgress() {
  EM_ASM(Module.zvPersist());
}

void onFrame(void* arg) {
  auto& page = *static_cast<Page*>(arg);
  // The page asks for the orientation sensor (a permission prompt on some phones) at the first tap
  // after the tilt mode is chosen: only a tap may ask.
  auto* vehicle = page.game->engine().system<VehicleSettings>();
  bool tilt = vehicle && vehicle->controlMode == ControlMode::Tilt;
  if (tilt != page.tiltWanted) {
    page.tiltWanted = tilt;
    EM_ASM({ Module.zvTiltWanted = $0 != 0; }, tilt);
  }
  double start = emscripten_get_now();
  bool going = page.game->frame();
  EM_ASM({ Module.zvFrameDone($0); }, emscripten_get_now() - start);
  if (!going) {
    emscripten_cancel_main_loop();
    EM_ASM(Module.zvStopped());
  }
}

}  // namespace

}  // namespace zv::web

// The device's tilt as page.js reads it from the orientation sensor: gravity's reaction in the
// device's axes, m/s² (lying flat, face up: 0, 0, 9.81), as an accelerometer reports it.
extern "C" EMSCRIPTEN_KEEPALIVE void zv_tilt(float x, float y, float z) {
  SDL_Event e{};
  e.type = SDL_SENSORUPDATE;
  e.sensor.data[0] = x;
  e.sensor.data[1] = y;
  e.sensor.data[2] = z;
  SDL_PushEvent(&e);
}

int main(int argc, char** argv) {
  using namespace zv;
  auto start = std::chrono::steady_clock::now();
  app::Options options;
  if (std::string err = app::parseOptions(argc, argv, options); !err.empty()) {
    std::fprintf(stderr, "zorvanti: %s\n", err.c_str());
    return 2;
  }
  if (options.assets.empty()) options.assets = "/assets";
  if (options.save.empty()) options.save = web::kSavePath;
  if (std::string bad = app::checkOptions(options); !bad.empty()) {
    std::fprintf(stderr, "zorvanti: %s\n", bad.c_str());
    return 2;
  }
  ClipLibrary::makeInBackground(kHasThreads);
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_Init(SDL_INIT_EVENTS) != 0) std::fprintf(stderr, "zorvanti: no events: %s\n", SDL_GetError());

  // The canvas fills the page; the window takes its size in CSS pixels, and SDL scales the drawing
  // buffer by the device's pixel ratio.
  app::DesktopConfig config;
  config.width = EM_ASM_INT(return window.innerWidth);
  config.height = EM_ASM_INT(return window.innerHeight);
  auto engine =
      app::makeEngine(app::windowOptions(options, config), nullptr,
                      [](std::unique_ptr<ProgressStore> file) -> std::unique_ptr<ProgressStore> {
                        return std::make_unique<web::PageStore>(std::move(file), &web::persistProgress);
                      });
  if (auto* urls = engine->system<UrlService>())
    urls->setSystemOpener(std::make_unique<web::BrowserUrlOpener>());

  auto* page = new web::Page();  // the page's for as long as it is open
  page->game = std::make_unique<app::WindowGame>(options, std::move(engine), config, start);
  if (!page->game->ok()) {
    EM_ASM(Module.zvStopped());
    return page->game->exitCode();
  }
  if (!options.script.empty()) {
    // A scripted session handed to the page plays at the script's fixed frame time, as headless runs
    // do; the page then goes on live from where it ended.
    app::ScriptRunner runner(page->game->engine());
    runner.setFrameRate(options.fps);
    int code = runner.runFile(options.script);
    EM_ASM({ Module.zvScriptDone($0); }, code);
  }
  emscripten_set_main_loop_arg(&web::onFrame, page, 0, false);
  return 0;
}
