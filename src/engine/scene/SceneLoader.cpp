/*
 * Turns scene, object-list and prefab JSON into detached objects held in a StagedScene, in two
 * passes. The first walks the JSON, makes the objects and components and sets names, places and
 * rects at once, but only notes each component field in a Context. The second, resolveFields,
 * loads the noted fields in order and then runs the classes' checks, so a reference may name an
 * object that comes later. The JSON must stay alive until that pass ends. Errors travel as
 * strings, empty for success, and the first one stops the build with the StagedScene partly
 * filled.
 */
#include "engine/scene/SceneLoader.h"

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneRepeat.h"
#include "engine/ui/UiRect.h"

namespace zv {

namespace {

constexpr int kMaxDepth = 64;  // deeper nesting is a broken file, not a scene

// One list serves plain objects, prefab files, instances and override patches. A key missing from
// it is refused, so a key added to applyObjectKeys must be added here too.
const std::set<std::string> kObjectKeys = {"name",     "tag",      "layer",     "active", "persistent",
                                           "position", "rotation", "scale",     "rect",   "components",
                                           "children", "prefab",   "overrides", "comment"};

std::string typeOf(const nlohmann::json& j) {
  return codec::typeName(j);
}

std::string readVec3(const nlohmann::json& j, Vec3& out) {
  return codec::loadVec3(j, out);
}

}  // namespace

SceneLoader::SceneLoader(World& world, const Registry& registry, std::string assetsDir)
    : world_(world), registry_(registry), assetsDir_(std::move(assetsDir)) {}

std::string SceneLoader::readJson(const std::string& path, nlohmann::json& out) {
  if (auto err = readJsonFile(path, out); !err.empty()) return path + ": " + err;
  return {};
}

// Gives the parsed prefab with its repeats expanded, kept in prefabs_ so that instances share one
// copy and pending fields can point into it. On failure it returns nullptr with the reason in
// error and keeps nothing, so the next request for that name reads the file again.
const nlohmann::json* SceneLoader::prefabDoc(const std::string& name, std::string& error) {
  auto it = prefabs_.find(name);
  if (it != prefabs_.end()) return it->second.get();
  // The name becomes part of a file name directly under prefabs/, so an empty name, a slash or two
  // dots in a row are refused: "cars/Taxi" and "a..b" both fail here.
  if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
    error = "bad prefab name \"" + name + "\"";
    return nullptr;
  }
  auto doc = std::make_unique<nlohmann::json>();
  std::string err = readJson(assetsDir_ + "/prefabs/" + name + ".json", *doc);
  if (!err.empty()) {
    error = "prefab \"" + name + "\": " + err;
    return nullptr;
  }
  if (!doc->is_object()) {
    error = "prefab \"" + name + "\" is not a JSON object";
    return nullptr;
  }
  if (hasRepeat(*doc)) {
    auto expanded = std::make_unique<nlohmann::json>();
    if (auto bad = expandRepeats(*doc, *expanded); !bad.empty()) {
      error = "prefab \"" + name + "\": " + bad;
      return nullptr;
    }
    doc = std::move(expanded);
  }
  // Taken before the move and still good after it: only the ownership of the heap document passes
  // to the map.
  auto* raw = doc.get();
  prefabs_[name] = std::move(doc);
  return raw;
}

std::string SceneLoader::buildScene(const nlohmann::json& fileDoc, const std::string& file,
                                    StagedScene& out) {
  if (!fileDoc.is_object()) return file + ": $: a scene is a JSON object, got " + typeOf(fileDoc);
  // Built from the expanded copy, which must outlive the build: fields keep pointers into it.
  nlohmann::json expanded;
  if (hasRepeat(fileDoc))
    if (auto err = expandRepeats(fileDoc, expanded); !err.empty()) return file + ": " + err;
  // Null here means that there was no repeat to expand, and the file's own document is used
  // without a copy.
  const nlohmann::json& doc = expanded.is_null() ? fileDoc : expanded;
  for (auto& [k, v] : doc.items())
    if (k != "name" && k != "objects" && k != "comment") return file + ": $." + k + ": unknown key";
  if (!doc.contains("name") || !doc["name"].is_string())
    return file + ": $.name: a scene needs a name (string)";
  out.name = doc["name"].get<std::string>();
  out.file = file;
  if (!doc.contains("objects")) return {};
  if (!doc["objects"].is_array())
    return file + ": $.objects: expected an array, got " + typeOf(doc["objects"]);
  return buildObjectList(doc["objects"], file, out);
}

// Builds a bare list with no scene around it, so the name and file of out are left as they were.
// Error paths still start at $.objects, as for a scene file.
std::string SceneLoader::buildObjects(const nlohmann::json& objects, const std::string& file,
                                      StagedScene& out) {
  if (!objects.is_array()) return file + ": $.objects: expected an array, got " + typeOf(objects);
  nlohmann::json expanded;
  if (hasRepeat(objects)) {
    if (auto err = expandRepeats(objects, expanded, "$.objects"); !err.empty()) return file + ": " + err;
    return buildObjectList(expanded, file, out);
  }
  return buildObjectList(objects, file, out);
}

std::string SceneLoader::buildObjectList(const nlohmann::json& objects, const std::string& file,
                                         StagedScene& out) {
  // One Context spans the whole list and is resolved after the loop, which lets object 0 refer to
  // object 5.
  Context ctx{file, &out, {}};
  for (size_t i = 0; i < objects.size(); ++i) {
    std::shared_ptr<GameObject> made;
    auto err =
        buildObject(ctx, objects[i], "$.objects[" + std::to_string(i) + "]", nullptr, nullptr, 0, made);
    if (!err.empty()) return err;
    out.roots.push_back(made);
  }
  return resolveFields(ctx);
}

std::string SceneLoader::buildPrefab(const std::string& prefab, StagedScene& out) {
  Context ctx{"prefab " + prefab, &out, {}};
  // Wrapped as an instance, {"prefab": "Car"}, so a prefab built alone takes the same route as one
  // placed in a scene. No pending field points into this local, as it lists no components.
  nlohmann::json desc = {{"prefab", prefab}};
  std::shared_ptr<GameObject> made;
  auto err = buildObject(ctx, desc, "$", nullptr, nullptr, 0, made);
  if (!err.empty()) return err;
  out.roots.push_back(made);
  return resolveFields(ctx);
}

// Makes one object and, through applyObjectKeys, its subtree. For a prefab it calls itself on the
// prefab's document and then patches the result. parent and prefabRoot may be null, and made is
// set only on success.
std::string SceneLoader::buildObject(Context& ctx, const nlohmann::json& desc, const std::string& jpath,
                                     GameObject* parent, GameObject* prefabRoot, int depth,
                                     std::shared_ptr<GameObject>& made) {
  if (depth > kMaxDepth) return ctx.file + ": " + jpath + ": objects nested too deeply";
  if (!desc.is_object()) return ctx.file + ": " + jpath + ": an object is a JSON object, got " + typeOf(desc);
  for (auto& [k, v] : desc.items())
    if (!kObjectKeys.count(k)) return ctx.file + ": " + jpath + "." + k + ": unknown key";

  if (desc.contains("prefab")) {
    if (!desc["prefab"].is_string()) return ctx.file + ": " + jpath + ".prefab: expected a string";
    std::string err;
    const nlohmann::json* doc = prefabDoc(desc["prefab"].get<std::string>(), err);
    if (!doc) return ctx.file + ": " + jpath + ".prefab: " + err;
    // Each prefab step adds one to depth, so a prefab whose document is just an instance of itself
    // ends with this error at depth 33 instead of recursing without end.
    if (depth > kMaxDepth / 2) return ctx.file + ": " + jpath + ".prefab: prefabs nest too deeply";
    // The prefab's own tree first, with references resolved inside it...
    Context inner{"prefab " + desc["prefab"].get<std::string>(), ctx.out, {}};
    std::shared_ptr<GameObject> root;
    err = buildObject(inner, *doc, "$", parent, nullptr, depth + 1, root);
    if (!err.empty()) return err;
    // Inner path indices count from 0 and must be shifted when the lists are joined: with 5 paths
    // already in ctx, the prefab's path 2 becomes 7. An error then reads like "level.json: (prefab
    // Car) $.components[0].speed: ...".
    size_t base = ctx.componentPaths.size();
    for (auto& p : inner.componentPaths) ctx.componentPaths.push_back("(" + inner.file + ") " + p);
    for (auto& f : inner.fields) {
      // The root is not known until the prefab is built, so its fields get it here. Fields of a
      // prefab nested inside already have their own root and keep it: with a Wheel inside a Car,
      // the Wheel's references still start at the Wheel.
      if (!f.prefabRoot) f.prefabRoot = root.get();
      f.componentPath += base;
      // The prefab's fields go in before the instance's, and this order decides who wins: if the
      // prefab gives speed 10 and the instance 20, 10 is loaded first and 20 replaces it.
      ctx.fields.push_back(f);
    }
    for (auto& [c, pathIndex] : inner.components) ctx.components.emplace_back(c, pathIndex + base);
    // ...then the instance's changes on top.
    err = applyObjectKeys(ctx, desc, jpath, *root, prefabRoot ? prefabRoot : nullptr, true);
    if (!err.empty()) return err;
    if (desc.contains("overrides")) {
      const auto& ov = desc["overrides"];
      if (!ov.is_object()) return ctx.file + ": " + jpath + ".overrides: expected an object";
      // The JSON library keeps object keys sorted, so patches run in order of their paths, not in
      // file order. They come after the instance's own keys and so see the children it added.
      for (auto& [path, patch] : ov.items()) {
        std::string p = jpath + ".overrides[\"" + path + "\"]";
        GameObject* target = root->findPath(path);
        if (!target) return ctx.file + ": " + p + ": the prefab has no object at \"" + path + "\"";
        if (!patch.is_object()) return ctx.file + ": " + p + ": expected an object";
        for (auto& [k, v] : patch.items())
          if (!kObjectKeys.count(k) || k == "prefab" || k == "overrides")
            return ctx.file + ": " + p + "." + k + ": unknown key";
        // References in an override start at this prefab's root, while those in the instance's own
        // components start at the prefab around it or, without one, at the scene's roots.
        err = applyObjectKeys(ctx, patch, p, *target, root.get(), true);
        if (!err.empty()) return err;
      }
    }
    made = root;
    return {};
  }

  if (!desc.contains("name") || !desc["name"].is_string())
    return ctx.file + ": " + jpath + ".name: an object needs a name (string)";
  auto o = world_.makeDetached(desc["name"].get<std::string>());
  ctx.out->all.push_back(o);
  // The parent must be set before the keys are applied: the check on "persistent" and the depth
  // count for children both read it.
  if (parent) o->setParent(parent, false);
  auto err = applyObjectKeys(ctx, desc, jpath, *o, prefabRoot, false);
  if (!err.empty()) return err;
  made = o;
  return {};
}

// Applies only the keys that desc holds, so the same code fills a new object and patches an
// existing one. isInstance marks the second case: a name renames the object, and a listed
// component changes the one of its class if there is one.
std::string SceneLoader::applyObjectKeys(Context& ctx, const nlohmann::json& desc, const std::string& jpath,
                                         GameObject& o, GameObject* prefabRoot, bool isInstance) {
  auto at = [&](const std::string& key) { return ctx.file + ": " + jpath + "." + key + ": "; };
  if (isInstance && desc.contains("name")) {
    if (!desc["name"].is_string()) return at("name") + "expected a string";
    o.setName(desc["name"].get<std::string>());
  }
  if (desc.contains("tag")) {
    if (!desc["tag"].is_string()) return at("tag") + "expected a string, got " + typeOf(desc["tag"]);
    o.setTag(desc["tag"].get<std::string>());
  }
  if (desc.contains("layer")) {
    const auto& l = desc["layer"];
    // Compared at 64 bits before narrowing, as 4294967296 cut to 32 bits would pass for layer 0. A
    // number written as 3.0 is not an integer to the JSON library and is refused.
    if (!l.is_number_integer() || l.get<int64_t>() < 0 || l.get<int64_t>() > 31)
      return at("layer") + "expected a whole number from 0 to 31";
    o.setLayer(l.get<int>());
  }
  if (desc.contains("active")) {
    if (!desc["active"].is_boolean()) return at("active") + "expected a bool, got " + typeOf(desc["active"]);
    o.setActive(desc["active"].get<bool>());
  }
  if (desc.contains("persistent")) {
    if (!desc["persistent"].is_boolean()) return at("persistent") + "expected a bool";
    // A value of false changes nothing, so an instance cannot take back a prefab's true.
    if (desc["persistent"].get<bool>()) {
      if (o.parent()) return at("persistent") + "only root objects can be persistent";
      o.setPersistent();
    }
  }
  Vec3 v;
  if (desc.contains("position")) {
    if (auto err = readVec3(desc["position"], v); !err.empty()) return at("position") + err;
    o.setLocalPosition(v);
  }
  if (desc.contains("rotation")) {
    if (auto err = readVec3(desc["rotation"], v); !err.empty()) return at("rotation") + err;
    o.setLocalRotation(Quat::euler(v));
  }
  if (desc.contains("scale")) {
    if (auto err = readVec3(desc["scale"], v); !err.empty()) return at("scale") + err;
    o.setLocalScale(v);
  }
  if (desc.contains("rect")) {
    const auto& r = desc["rect"];
    if (!r.is_array() || r.size() != 4) return at("rect") + "expected [x, y, w, h]";
    for (auto& e : r)
      if (!e.is_number()) return at("rect") + "expected numbers";
    // An existing UiRect is reused, so an instance moves the prefab's rect instead of adding a
    // second. These values are written now and component fields only in resolveFields, so an x
    // listed under a UiRect component replaces the x given here.
    auto* rect = o.getComponent<UiRect>();
    if (!rect) rect = o.addComponent<UiRect>();
    rect->x = r[0].get<float>();
    rect->y = r[1].get<float>();
    rect->w = r[2].get<float>();
    rect->h = r[3].get<float>();
    if (rect->w < 0 || rect->h < 0) return at("rect") + "width and height must not be negative";
  }
  if (desc.contains("components")) {
    auto err = applyComponents(ctx, desc["components"], jpath + ".components", o, prefabRoot, isInstance);
    if (!err.empty()) return err;
  }
  if (desc.contains("children")) {
    const auto& ch = desc["children"];
    if (!ch.is_array()) return at("children") + "expected an array, got " + typeOf(ch);
    int depth = 0;
    // Counts the object itself and its ancestors: children of a root get depth 1, grandchildren 2.
    // The count is taken afresh from the tree, whatever depth the caller was at.
    for (GameObject* p = &o; p; p = p->parent()) ++depth;
    for (size_t i = 0; i < ch.size(); ++i) {
      std::shared_ptr<GameObject> made;
      // Children are always built as new objects, also for an instance or override, where they
      // join those the prefab already has. Changing an existing child takes an override with its
      // path.
      auto err = buildObject(ctx, ch[i], jpath + ".children[" + std::to_string(i) + "]", &o, prefabRoot,
                             depth, made);
      if (!err.empty()) return err;
      if (made->parent() != &o) made->setParent(&o, false);
    }
  }
  return {};
}

std::string SceneLoader::applyComponents(Context& ctx, const nlohmann::json& list, const std::string& jpath,
                                         GameObject& o, GameObject* prefabRoot, bool patch) {
  if (!list.is_array()) return ctx.file + ": " + jpath + ": expected an array, got " + typeOf(list);
  for (size_t i = 0; i < list.size(); ++i) {
    std::string cpath = jpath + "[" + std::to_string(i) + "]";
    const auto& desc = list[i];
    if (!desc.is_object()) return ctx.file + ": " + cpath + ": a component is a JSON object";
    if (!desc.contains("class") || !desc["class"].is_string())
      return ctx.file + ": " + cpath + ".class: a component needs a class (string)";
    std::string cls = desc["class"].get<std::string>();
    const ClassInfo* info = registry_.find(cls);
    if (!info) return ctx.file + ": " + cpath + ".class: unknown class \"" + cls + "\"";
    // An object's own list adds every component it names (two box colliders are two); an instance or
    // override patches the component of that class the prefab already has, and a UiRect made by
    // "rect" is the one the list's UiRect means.
    Component* c = patch || cls == "UiRect" ? o.getComponent(cls) : nullptr;
    // A patch that names a class the object lacks adds it. Two entries of one class in a patch
    // list reach the same component, and the later entry's fields win.
    if (!c) c = o.addComponent(cls);
    size_t pathIndex = ctx.componentPaths.size();
    ctx.componentPaths.push_back(cpath);
    ctx.components.emplace_back(c, pathIndex);
    for (auto it = desc.begin(); it != desc.end(); ++it) {
      const std::string& key = it.key();
      if (key == "class" || key == "comment") continue;
      const FieldInfo* f = info->field(key);
      if (!f) return ctx.file + ": " + cpath + "." + key + ": class " + cls + " has no field \"" + key + "\"";
      // Only noted, because the value may refer to an object not made yet. The entry points at the
      // key and value inside the JSON, not at copies.
      ctx.fields.push_back(PendingField{c, f, &it.value(), &key, pathIndex, prefabRoot});
    }
  }
  return {};
}

namespace {

// Finds the object that a reference path names. Paths starting with a dot go from the object
// holding the reference; others try the prefab's root, then the staged roots, then the world, and
// the first match wins. Null means that nothing was found.
class StagedResolver : public RefResolver {
 public:
  StagedResolver(StagedScene& staged, World& world) : staged_(staged), world_(world) {}
  GameObject* prefabRoot = nullptr;

  std::shared_ptr<GameObject> resolve(const std::string& path, GameObject& from) override {
    if (path == ".") return from.shared_from_this();
    if (path.rfind("./", 0) == 0) return share(from.findPath(path.substr(2)));
    // Dropping the first dot turns "../Lamp" into "./Lamp", which is then resolved from the
    // parent. A root object has no parent, so the result is null.
    if (path.rfind("../", 0) == 0) return from.parent() ? resolve(path.substr(1), *from.parent()) : nullptr;
    if (prefabRoot) {
      if (GameObject* o = prefabRoot->findPath(path)) return share(o);
      std::string head = path.substr(0, path.find('/'));
      // Inside a prefab a path may also begin with the root's own name: under a root named Car,
      // "Car/Door" is looked up as "Door".
      if (head == prefabRoot->name()) {
        std::string rest = path.size() > head.size() ? path.substr(head.size() + 1) : "";
        if (GameObject* o = prefabRoot->findPath(rest)) return share(o);
      }
    }
    std::string head = path.substr(0, path.find('/'));
    std::string rest = path.size() > head.size() ? path.substr(head.size() + 1) : "";
    for (auto& r : staged_.all)
      if (!r->parent() && r->name() == head)
        if (GameObject* o = r->findPath(rest)) return share(o);
    // Objects already in the world (persistent ones, or the scene a prefab is spawned into).
    return share(world_.findPath(path));
  }

 private:
  static std::shared_ptr<GameObject> share(GameObject* o) { return o ? o->shared_from_this() : nullptr; }
  StagedScene& staged_;
  World& world_;
};

}  // namespace

std::string SceneLoader::resolveFields(Context& ctx) {
  StagedResolver resolver(*ctx.out, world_);
  for (auto& f : ctx.fields) {
    // One resolver serves the whole list, so this is set for each field, null included; otherwise
    // a scene field would search the prefab of the field before it.
    resolver.prefabRoot = f.prefabRoot;
    std::string err = f.field->load(*f.component, *f.value, resolver);
    if (!err.empty())
      return ctx.file + ": " + ctx.componentPaths[f.componentPath] + "." + *f.key + ": " + err;
  }
  // Whole components last, once every field and reference is in place.
  for (auto& [c, pathIndex] : ctx.components) {
    const ClassInfo& info = c->classInfo();
    if (!info.check) continue;
    std::string field;
    // The check may name the field at fault, which is then added to the path; if it leaves field
    // empty, the error names the component alone.
    if (std::string err = info.check(*c, field); !err.empty())
      return ctx.file + ": " + ctx.componentPaths[pathIndex] + (field.empty() ? "" : "." + field) + ": " +
             err;
  }
  return {};
}

}  // namespace zv
