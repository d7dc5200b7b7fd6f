/*
 * Turns load requests into a staged scene and later swaps it into the world. A request by name,
 * index, text or path is parsed and built in full into a StagedScene, which waits in pending_, and
 * a refused one leaves both pending_ and the running scene as they were. applyPending() then
 * clears the old scene, announces the change and adopts the new roots. instantiate() and spawn()
 * skip the staging and adopt into the running scene at once. Failures go through refuse(), which
 * keeps the text for lastError().
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/JsonText.h"
#include "engine/store/ProgressStore.h"

namespace zv {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}
SceneManager::~SceneManager() = default;

// Created at first use and then kept, so later builds share one loader and the constructor only
// stores the engine reference.
SceneLoader& SceneManager::loader() {
  if (!loader_)
    loader_ = std::make_unique<SceneLoader>(engine_.world(), engine_.registry(), engine_.assetsDir());
  return *loader_;
}

bool SceneManager::refuse(const std::string& error) {
  lastError_ = error;
  engine_.log().write("error", "scene refused: " + error);
  return false;
}

bool SceneManager::loadList() {
  std::string path = engine_.assetsDir() + "/scenes/list.json";
  nlohmann::json doc;
  if (auto err = SceneLoader::readJson(path, doc); !err.empty()) return refuse(err);
  if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array())
    return refuse(path + ": $.scenes: expected an array of scene names");
  // The old list is dropped only once the new file has proved usable. From here a bad entry is
  // skipped and the rest still count: ["A", 5, "A", "B"] gives the list A, B, two log lines and a
  // false result.
  list_.clear();
  bool ok = true;
  for (size_t i = 0; i < doc["scenes"].size(); ++i) {
    const auto& e = doc["scenes"][i];
    std::string at = path + ": $.scenes[" + std::to_string(i) + "]: ";
    if (!e.is_string()) {
      ok = refuse(at + "expected a scene name (string)");
      continue;
    }
    std::string name = e.get<std::string>();
    if (std::find(list_.begin(), list_.end(), name) != list_.end()) {
      ok = refuse(at + "a second scene named \"" + name + "\"; the first one is kept");
      continue;
    }
    list_.push_back(name);
  }
  return ok;
}

int SceneManager::indexOf(const std::string& name) const {
  auto it = std::find(list_.begin(), list_.end(), name);
  return it == list_.end() ? -1 : static_cast<int>(it - list_.begin());
}

bool SceneManager::load(const std::string& name) {
  if (loadListed(name)) return true;
  ++refusedLoads_;
  lastRefusedLoad_ = name;
  return false;
}

bool SceneManager::loadListed(const std::string& name) {
  if (indexOf(name) < 0) return refuse("no scene named \"" + name + "\" in the scene list");
  // The name becomes part of a file path, so even a listed one must not lead out of the scenes
  // directory.
  if (name.find('/') != std::string::npos || name.find("..") != std::string::npos)
    return refuse("bad scene name \"" + name + "\"");
  // Comes after the name checks, so a wrong name is refused even while another scene is pending.
  if (superseded()) return true;
  std::string file = engine_.assetsDir() + "/scenes/" + name + ".json";
  nlohmann::json doc;
  if (auto err = SceneLoader::readJson(file, doc); !err.empty()) return refuse(err);
  return stage(doc, file, name);
}

bool SceneManager::load(int index) {
  if (index < 0 || index >= static_cast<int>(list_.size()))
    return refuse("no scene at position " + std::to_string(index) + " of the scene list");
  return load(list_[static_cast<size_t>(index)]);
}

bool SceneManager::loadFromText(const std::string& text, const std::string& file) {
  if (superseded()) return true;
  nlohmann::json doc;
  if (auto err = parseJson(text, doc); !err.empty()) return refuse(file + ": " + err);
  return stage(doc, file, "");
}

bool SceneManager::loadFromFile(const std::string& path) {
  if (superseded()) return true;
  nlohmann::json doc;
  if (auto err = SceneLoader::readJson(path, doc); !err.empty()) return refuse(err);
  return stage(doc, path, "");
}

// The first request of a frame wins (see stage), so a later one is decided before anything is read or built:
// a thousand requests in one frame build one scene.
bool SceneManager::superseded() const {
  return pending_ != nullptr;
}

// An empty expectName skips the name check, as for scenes from text or from a path. On an error
// the half-built scene dies with the local pointer.
bool SceneManager::stage(const nlohmann::json& doc, const std::string& file, const std::string& expectName) {
  auto staged = std::make_unique<StagedScene>();
  if (auto err = loader().buildScene(doc, file, *staged); !err.empty()) return refuse(err);
  if (!expectName.empty() && staged->name != expectName)
    return refuse(file + ": $.name: the file names its scene \"" + staged->name + "\", the list \"" +
                  expectName + "\"");
  // The first request of a frame wins: a script's `load` before a frame is not undone by a scene that
  // asks for its own next scene as it starts (the start screen opening the garage).
  if (!pending_) pending_ = std::move(staged);
  return true;
}

bool SceneManager::applyPending() {
  if (!pending_) return false;
  // Nothing is played before the progress file's values are in: the scene stays staged until they are.
  if (engine_.store().waitingForValues()) return false;
  // Emptying pending_ first lets a load requested during the swap be staged for the next call;
  // otherwise superseded() would drop it. The name is set and the change announced before the
  // roots are adopted, so code run by adoption already sees the new current scene.
  auto staged = std::move(pending_);
  World& world = engine_.world();
  world.clearScene();
  current_ = staged->name;
  engine_.sceneChanged();
  for (auto& root : staged->roots) world.adopt(root);
  return true;
}

// Returns null when the prefab is refused. The build finishes before anything is adopted, so a
// broken prefab adds no object to the world.
GameObject* SceneManager::instantiate(const std::string& prefab, GameObject* parent) {
  StagedScene staged;
  if (auto err = loader().buildPrefab(prefab, staged); !err.empty()) {
    refuse(err);
    return nullptr;
  }
  GameObject* root = staged.roots.front().get();
  engine_.world().adopt(staged.roots.front(), parent);
  return root;
}

// All specs are built before the first is adopted: one bad spec gives an empty result, not part of
// the list. The result holds the roots only, in the order they were built.
std::vector<GameObject*> SceneManager::spawn(const nlohmann::json& objects, const std::string& what,
                                             GameObject* parent) {
  StagedScene staged;
  std::vector<GameObject*> out;
  if (auto err = loader().buildObjects(objects, what, staged); !err.empty()) {
    refuse(err);
    return out;
  }
  for (auto& r : staged.roots) {
    out.push_back(r.get());
    engine_.world().adopt(r, parent);
  }
  return out;
}

}  // namespace zv
