// A scene file from anywhere: parsed, checked and built as the loader does. A small one that builds is also
// put in place and played for two frames, so its values meet the code that uses them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzEngine.h"
#include "engine/core/JsonText.h"
#include "engine/scene/SceneLoader.h"

namespace {
// Bigger scenes (the real levels) take long to start; their values are the same kinds as small ones'.
constexpr size_t kPlayedBelow = 4096;  // bytes
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zv::fuzz::Shared& shared = zv::fuzz::sharedEngine(ZORVANTI_ASSETS);
  zv::Engine& engine = *shared.engine;
  // The real prefabs stay cached between inputs: no input can change them.
  static zv::SceneLoader loader(engine.world(), engine.registry(), engine.assetsDir());
  const std::string text(reinterpret_cast<const char*>(data), size);
  nlohmann::json doc;
  if (!zv::parseJson(text, doc).empty()) return 0;
  bool persistent = false;
  {
    zv::StagedScene staged;
    if (!loader.buildScene(doc, "fuzz.json", staged).empty()) return 0;
    for (auto& o : staged.all) persistent = persistent || o->persistent();
  }
  // Persistent objects would outlive the input and pile up.
  if (size >= kPlayedBelow || persistent) return 0;
  zv::fuzz::reset(shared);
  if (engine.scenes().loadFromText(text, "fuzz.json") && engine.scenes().applyPending()) {
    engine.frame(1.0 / 60);
    engine.frame(1.0 / 60);
  }
  zv::fuzz::reset(shared);
  return 0;
}
