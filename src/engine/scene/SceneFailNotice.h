#pragma once
// A scene that cannot be loaded (a broken file, a missing prefab or prefabs folder) must not leave the
// player on a loading screen with the reason only in the log: a line "This scene cannot be loaded" shows
// for a few seconds, and the game goes back to the first scene of the list (the menu) unless it is there
// already or the menu itself is what failed; then (the menu's own next scene failed, so it can go no
// further) the line stays until a scene does load. One persistent root object "SceneFailNotice".
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace zv {

class Engine;
class GameObject;

class SceneFailNotice : public EngineSystem {
 public:
  static constexpr const char* kText = "This scene cannot be loaded";
  static constexpr int kSortOrder = 29001;
  static constexpr int kFrames = 360;  // 6 s at 60 frames/s

  explicit SceneFailNotice(Engine& engine) : engine_(engine) {}
  // Frame step 1, before any walk of the objects, so making the notice changes no tree being walked.
  void frameBegin() override;
  void sceneChanged() override { stuck_ = false; }

 private:
  Engine& engine_;
  Ref<GameObject> notice_;
  int seen_ = 0;  // refused loads already answered
  int framesLeft_ = 0;
  bool stuck_ = false;  // the failure left the game on the menu: shown until a scene loads
};

}  // namespace zv
