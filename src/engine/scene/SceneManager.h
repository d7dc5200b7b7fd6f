#pragma once
// The scene list and scene loading. A load is asynchronous as the game sees it: the request returns
// at once (the file is read and checked then, so a broken file is refused while the running scene
// stays), and the new scene replaces the old one at the end of the frame. Persistent objects survive.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneLoader.h"

namespace zv {

class Engine;

class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  // Reads assets/scenes/list.json: {"scenes": ["MainMenu", "Garage", ...]}; scene NAME lives in
  // assets/scenes/NAME.json and must carry that name. A repeated name is refused (the first stays).
  bool loadList();
  const std::vector<std::string>& list() const { return list_; }
  int indexOf(const std::string& name) const;

  // Requests. False (with a log line naming file, JSON path and reason) when the scene is refused.
  // When several loads are asked for before the scene is replaced, the first one is carried out; the later
  // ones are not read at all (an unknown name is still refused) and return true.
  bool load(const std::string& name);
  bool load(int index);
  // A scene from a JSON text (tests, tools). `name` is used when the text names none.
  bool loadFromText(const std::string& text, const std::string& file);
  bool loadFromFile(const std::string& path);

  // Frame step 5: replaces the scene if a load was requested. True if it did.
  bool applyPending();
  bool pending() const { return pending_ != nullptr; }

  const std::string& currentName() const { return current_; }
  int currentIndex() const { return indexOf(current_); }
  const std::string& lastError() const { return lastError_; }
  // Requests by name or index the scene refused, and the name of the last one.
  int refusedLoads() const { return refusedLoads_; }
  const std::string& lastRefusedLoad() const { return lastRefusedLoad_; }

  // Makes a copy of a prefab in the running scene now (awake / onEnable run before it returns).
  GameObject* instantiate(const std::string& prefab, GameObject* parent = nullptr);
  // Builds objects from JSON object specs into the running scene now.
  std::vector<GameObject*> spawn(const nlohmann::json& objects, const std::string& what,
                                 GameObject* parent = nullptr);

 private:
  bool loadListed(const std::string& name);
  bool stage(const nlohmann::json& doc, const std::string& file, const std::string& expectName);
  bool refuse(const std::string& error);
  bool superseded() const;
  SceneLoader& loader();

  Engine& engine_;
  std::unique_ptr<SceneLoader> loader_;
  std::vector<std::string> list_;
  std::string current_;
  std::unique_ptr<StagedScene> pending_;
  std::string lastError_;
  int refusedLoads_ = 0;
  std::string lastRefusedLoad_;
};

}  // namespace zv
