#pragma once
// Where spatial sounds are heard from. Without one, the drawing camera (the active one with the
// highest depth) listens; with several, the one enabled last.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace zv {

class AudioSystem;

class AudioListener : public Component {
 public:
  void onEnable() override;
  void onDisable() override;
  static void describe(ClassBuilder<AudioListener>&) {}

 private:
  friend class AudioSystem;
  AudioSystem* system_ = nullptr;
};

}  // namespace zv
