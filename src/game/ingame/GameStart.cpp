#include "game/ingame/GameStart.h"

#include "engine/core/Engine.h"

namespace zv::game {

void GameStart::start() {
  engine().app().setKeepScreenAwake(true);
  setShown(menu, false);
  setShown(pressbtn, true);
  setShown(money, false);
}

void GameStart::update() {
  const Input& input = engine().input();
  // A desktop player may press a key instead of clicking.
  bool pressed = input.pointerDown() || input.keyDown(Key::Enter) || input.keyDown(Key::Space);
  if (!pressed) return;
  setShown(menu, true);
  setShown(pressbtn, false);
  setShown(money, true);
  if (click) click->play();
}

}  // namespace zv::game
