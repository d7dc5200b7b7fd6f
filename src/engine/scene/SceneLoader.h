#pragma once
// Builds objects from scene and prefab JSON, detached from the world until adopted.
//
// An object:
//   { "name": "Menu", "tag": "", "layer": 0, "active": true, "persistent": false,
//     "position": [x, y, z], "rotation": [pitch, yaw, roll] (degrees), "scale": [x, y, z],
//     "rect": [x, y, w, h]            (UI sugar: a UiRect component)
//     "components": [ { "class": "Text", "text": "Score", ... } ],
//     "children": [ ... ] }
// A prefab instance: { "prefab": "car", "name": ..., "position": ..., "components": [...],
//   "overrides": { "Body/Wheel": { "active": false, "components": [ { "class": "X", "f": 1 } ] } } }
// Components listed on an instance or override set fields of the component of that class if the
// object has one, otherwise they add it. References to objects are paths: from the scene's roots,
// "./Child" from the object itself, or within the prefab the field came from.
// Numbered families are written once with the repeat form (SceneRepeat.h), expanded before building.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace zv {

class GameObject;
class World;
class Registry;
class Component;
struct FieldInfo;

struct StagedScene {
  std::string name;
  std::string file;
  std::vector<std::shared_ptr<GameObject>> roots;
  std::vector<std::shared_ptr<GameObject>> all;  // keeps the detached subtrees alive
};

class SceneLoader {
 public:
  SceneLoader(World& world, const Registry& registry, std::string assetsDir);

  // Builds a whole scene. Returns an empty string on success, otherwise "file: $.json.path: reason".
  std::string buildScene(const nlohmann::json& doc, const std::string& file, StagedScene& out);
  // Builds one instance of a prefab (assets/prefabs/NAME.json).
  std::string buildPrefab(const std::string& prefab, StagedScene& out);
  // Builds objects from a JSON array of object specs.
  std::string buildObjects(const nlohmann::json& objects, const std::string& file, StagedScene& out);

  // Reads and parses a JSON file; empty string on success.
  static std::string readJson(const std::string& path, nlohmann::json& out);

 private:
  struct PendingField {
    Component* component;
    const FieldInfo* field;
    const nlohmann::json* value;
    const std::string* key;  // the field's name in the file
    size_t componentPath;    // index into Context::componentPaths
    GameObject* prefabRoot;
  };
  struct Context {
    std::string file;
    StagedScene* out;
    std::vector<PendingField> fields;
    // JSON paths of the components, built once each: most fields never need theirs.
    std::vector<std::string> componentPaths;
    // Every component the file lists, with its index into componentPaths, for its class's check.
    std::vector<std::pair<Component*, size_t>> components;
  };
  std::string buildObjectList(const nlohmann::json& objects, const std::string& file, StagedScene& out);
  std::string buildObject(Context& ctx, const nlohmann::json& desc, const std::string& jpath,
                          GameObject* parent, GameObject* prefabRoot, int depth,
                          std::shared_ptr<GameObject>& made);
  std::string applyObjectKeys(Context& ctx, const nlohmann::json& desc, const std::string& jpath,
                              GameObject& o, GameObject* prefabRoot, bool isInstance);
  std::string applyComponents(Context& ctx, const nlohmann::json& list, const std::string& jpath,
                              GameObject& o, GameObject* prefabRoot, bool patch);
  std::string resolveFields(Context& ctx);
  const nlohmann::json* prefabDoc(const std::string& name, std::string& error);

  World& world_;
  const Registry& registry_;
  std::string assetsDir_;
  std::map<std::string, std::unique_ptr<nlohmann::json>> prefabs_;
};

}  // namespace zv
