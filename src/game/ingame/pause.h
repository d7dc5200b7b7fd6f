#pragma once
// The play scenes' pause menu. It swaps three panels: the car package's driving controls, the pause
// panel and the options panel with the three control modes. It does not stop the game: the level's
// clocks, physics and timers run on behind the panels.
//
// The back key (escape) opens the pause panel like the pause button does, but without the banner;
// it is tested held, not pressed, so its click starts again on every frame the key stays down. It
// opens nothing while the start countdown runs or once the run has ended: over the result and lost
// panels the key belongs to their garage button (marked `back`, which the keyboard focus presses).
//
// `ControlsCanvas` is the object carrying DrivingControls. Left unset in the scene, it is found as
// the menu starts (shown or hidden: the start countdown may already have hidden it), so the one
// prefab serves every play scene. The pause button shows exactly while the driving controls do.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/ads/reklamkontrol.h"

namespace zv {
class AudioSource;
class CarController;
}  // namespace zv

namespace zv::game {

class pause : public Component {
 public:
  Ref<GameObject> ControlsCanvas;  // the on-screen driving controls
  Ref<GameObject> PauseCanvas;     // the pause panel
  Ref<GameObject> OptionCanvas;    // the options panel with the control modes
  Ref<AudioSource> click;
  Ref<reklamkontrol> reklamcode;  // found when the menu starts
  Ref<GameObject> pauseButton;    // follows the driving controls

  static constexpr const char* kGarageScene = "Garage";

  void start() override;
  void update() override;
  void lateUpdate() override;

  void pauseclick();
  void options();
  void Resume();
  void back();
  void opsteer();
  void opbutton();
  void opsensor();
  void Menu();
  void Restart();

  static void describe(ClassBuilder<pause>& b);

 private:
  void show(const Ref<GameObject>& o, bool shown);
  void playClick();
  void bannerOn();
  void bannerOff();
  void openPausePanel();
  void backToDriving();
  void chooseMode(int mode);

  Ref<CarController> car_;  // the player's car, whose control decides the pause button
};

}  // namespace zv::game
