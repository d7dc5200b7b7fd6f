#include "app/FocusPause.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace zv::app {

void FocusPause::focusLost(Engine& engine) {
  // Minimising also loses the focus: the second notice changes nothing.
  if (holding_) return;
  holding_ = true;
  timeScale_ = engine.time().timeScale;
  engine.time().timeScale = 0;
  if (auto* audio = engine.system<AudioSystem>()) {
    wasMuted_ = audio->muted();
    audio->setMuted(true);
  }
}

void FocusPause::focusGained(Engine& engine) {
  if (!holding_) return;
  holding_ = false;
  // Something that set its own time scale meanwhile keeps it.
  if (engine.time().timeScale == 0) engine.time().timeScale = timeScale_;
  if (auto* audio = engine.system<AudioSystem>()) audio->setMuted(wasMuted_);
}

}  // namespace zv::app
