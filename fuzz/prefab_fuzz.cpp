// A prefab file from anywhere: read from the prefabs folder as the loader reads it, and instanced by a
// scene, once plainly and once with overrides.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzEngine.h"
#include "engine/scene/SceneLoader.h"

namespace {

namespace fs = std::filesystem;

// A private copy of the game's prefabs with the input beside them, so the input may use the real ones.
const std::string& assetsCopy() {
  // Never destroyed, so the exit handler below still has it.
  static const std::string* dir = [] {
    const std::string base = fs::exists("/dev/shm") ? "/dev/shm" : fs::temp_directory_path().string();
    auto* d = new std::string(base + "/zorvanti-prefab-fuzz-" + std::to_string(getpid()));
    fs::create_directories(*d + "/scenes");
    fs::copy(ZORVANTI_ASSETS "/prefabs", *d + "/prefabs", fs::copy_options::recursive);
    std::ofstream(*d + "/scenes/list.json") << R"({"scenes": []})";
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(*dir, ec);
    });
    return d;
  }();
  return *dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& assets = assetsCopy();
  zv::fuzz::Shared& shared = zv::fuzz::sharedEngine(assets);
  std::ofstream(assets + "/prefabs/fuzz.json", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // A loader of its own each time: the loader keeps every prefab it read.
  zv::SceneLoader loader(shared.engine->world(), shared.engine->registry(), assets);
  zv::StagedScene plain;
  loader.buildPrefab("fuzz", plain);
  const nlohmann::json objects = nlohmann::json::parse(R"([
      {"prefab": "fuzz", "name": "Second", "position": [1, 2, 3], "scale": [2, 2, 2],
       "overrides": {"": {"active": false}, "Body": {"tag": "Player"}}}])");
  zv::StagedScene overridden;
  loader.buildObjects(objects, "prefab.json", overridden);
  return 0;
}
