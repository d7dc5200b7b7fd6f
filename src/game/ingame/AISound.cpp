#include "game/ingame/AISound.h"

namespace zv::game {

void AISound::update() {
  if (!CarAudio || !rigidbody) return;
  // The source clamps to its lowest rate, so a standing car hums instead of falling silent mid-clip.
  CarAudio->setPitch(rigidbody->velocity().length() / kSpeedAtPitchOne);
}

}  // namespace zv::game
