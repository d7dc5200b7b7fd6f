/*
 * Picks the clip for a count-down step and plays it; without an audio system nothing happens.
 */
#include "game/ingame/CountBeep.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace zv::game {

void countBeep(Engine& engine, CountStep step) {
  if (auto* audio = engine.system<AudioSystem>())
    audio->playClip(step == CountStep::Go ? "count_go" : "count_beep", kCountBeepVolume);
}

}  // namespace zv::game
