#include "app/Setup.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/Setup.h"
#include "engine/net/HttpClient.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StorePath.h"

namespace zv::app {

std::string assetsDir(const Options& options) {
  if (!options.assets.empty()) return options.assets;
  if (const char* env = std::getenv("ZORVANTI_ASSETS"); env && *env) return env;
  return findAssetsNear(executableDir());
}

std::string executableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : exe.parent_path().string();
}

std::string findAssetsNear(const std::string& dir) {
  namespace fs = std::filesystem;
  // Installed: PREFIX/bin/zorvanti beside PREFIX/share/zorvanti/assets. In a build tree the binary
  // (or a test or benchmark binary one folder further down) sits below the checkout's assets.
  fs::path base(dir);
  std::error_code ec;
  for (fs::path candidate :
       {base / "../share/zorvanti/assets", base / "assets", base / "../assets", base / "../../assets"})
    if (fs::is_regular_file(candidate / "scenes/list.json", ec)) return candidate.lexically_normal().string();
  return (base / "../share/zorvanti/assets").lexically_normal().string();  // where it should be
}

std::unique_ptr<Engine> makeEngine(const Options& options, std::unique_ptr<ProgressStore> store) {
  std::string assets = assetsDir(options);
  std::unique_ptr<Engine> engine;
  if (store) {
    engine = std::make_unique<Engine>(std::move(store), assets);
  } else {
    std::string path = options.save.empty() ? defaultStorePath() : options.save;
    if (options.freshSave) {
      std::error_code ec;
      for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix, ec);
    }
    engine = std::make_unique<Engine>(
        [&](Log& log) { return std::unique_ptr<ProgressStore>(std::make_unique<SqliteStore>(path, log)); },
        assets);
  }
  engine->seed(options.seed);
  for (auto& [k, v] : options.settings) engine->settings().set(k, v);
  engine->settings().loadFile(assets + "/settings.json", engine->log());
  registerAllClasses(engine->registry());
  addAllSystems(*engine);
  if (auto* http = engine->system<HttpClient>(); http && options.headless) http->paceTo(&engine->time());
  engine->scenes().loadList();
  return engine;
}

bool startFirstScene(Engine& engine, const Options& options) {
  auto& scenes = engine.scenes();
  bool ok = options.scene.empty() ? scenes.load(0) : scenes.load(options.scene);
  if (ok) scenes.applyPending();
  return ok;
}

}  // namespace zv::app
