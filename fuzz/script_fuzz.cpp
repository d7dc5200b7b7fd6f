// An automation script from anywhere, played on the small test scenes. Frames are capped per input by
// quitting once enough have run: every command still parses and checks what it is given, while a long
// wait costs no more than a short one. Loading the scene costs more than most scripts, so the first scene
// is loaded afresh only when an input left another one in place, and every kFreshSceneEvery inputs; an
// input may meet objects a previous one moved.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "FuzzEngine.h"
#include "app/script/ScriptRunner.h"

namespace {
constexpr long kFramesPerInput = 16;
constexpr int kFreshSceneEvery = 64;
// The test scene has about a dozen objects; more means an input made some.
constexpr size_t kMostObjects = 64;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // `dump` prints to stdout; the runner's own lines go to the null file as well.
  static std::FILE* quiet = [] {
    if (!std::freopen("/dev/null", "w", stdout)) return stdout;
    return std::fopen("/dev/null", "w");
  }();
  zv::fuzz::Shared& shared = zv::fuzz::sharedEngine(ZORVANTI_TEST_ASSETS);
  zv::Engine& engine = *shared.engine;
  static int inputs = 0;
  const bool fresh = inputs++ % kFreshSceneEvery == 0 || engine.scenes().currentName() != "First" ||
                     engine.world().objects().size() > kMostObjects;
  if (fresh) {
    zv::fuzz::reset(shared);
    if (engine.scenes().load(0)) engine.scenes().applyPending();
  }
  zv::app::ScriptRunner runner(engine, quiet);
  long frames = 0;
  runner.afterFrame = [&] {
    if (++frames >= kFramesPerInput) engine.app().quitRequested = true;
  };
  runner.run(std::string(reinterpret_cast<const char*>(data), size));
  // A load asked for in the last frame would land in the next input.
  engine.scenes().applyPending();
  engine.time().timeScale = 1;
  engine.app().quitRequested = false;
  shared.store->clear();
  engine.log().clear();
  return 0;
}
