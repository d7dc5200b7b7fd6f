#pragma once
// The window front end's answer to losing focus (alt-tab, minimising): the game holds still, with
// game time stopped and the sound muted, until the window has focus again, as desktop players
// expect. It is not the game's pause menu: no panel changes, and nothing of the game is told.
namespace zv {
class Engine;
}

namespace zv::app {

class FocusPause {
 public:
  void focusLost(Engine& engine);
  void focusGained(Engine& engine);
  bool holding() const { return holding_; }

 private:
  bool holding_ = false;
  double timeScale_ = 1;  // the game's own, given back on return
  bool wasMuted_ = false;
};

}  // namespace zv::app
