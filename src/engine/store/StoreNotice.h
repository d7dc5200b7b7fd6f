#pragma once
// A small line at the bottom of the screen while the progress store keeps changes in memory only (its file
// is locked, the disk full, the folder read-only), so a player knows not to trust this session to stay.
// One persistent root object "StoreNotice", made the first time it is needed and hidden once saving works.
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace zv {

class Engine;
class GameObject;

class StoreNotice : public EngineSystem {
 public:
  static constexpr const char* kText = "Progress is not being saved";
  // Below the ad overlay, above any canvas a scene uses.
  static constexpr int kSortOrder = 29000;

  explicit StoreNotice(Engine& engine) : engine_(engine) {}
  // Frame step 1, before any walk of the objects, so making the notice changes no tree being walked.
  void frameBegin() override;

 private:
  Engine& engine_;
  Ref<GameObject> notice_;
  bool shown_ = false;
};

}  // namespace zv
