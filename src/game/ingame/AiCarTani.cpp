#include "game/ingame/AiCarTani.h"

#include "engine/core/Engine.h"

namespace zv::game {

void AiCarTani::start() {
  // "levelhangi": 0 after the parking panel, 1 after every other mode; other values keep the scene's layer.
  int mode = engine().store().readInt("levelhangi");
  if (mode == 0) object().setLayer(kParkingLayer);
  if (mode == 1) object().setLayer(kTrafficLayer);
}

}  // namespace zv::game
