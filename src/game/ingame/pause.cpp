#include "game/ingame/pause.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/modes/common/RunCore.h"
#include "vehicle/CarController.h"
#include "vehicle/VehicleSettings.h"
#include "vehicle/controls/DrivingControls.h"

namespace zv::game {

namespace {

// The object carrying the driving controls, shown or not.
Ref<GameObject> findControls(World& world) {
  // Objects already waiting for removal are passed over, so the menu does not take hold of
  // controls that are about to go.
  for (auto& o : world.objects())
    if (!o->removalPending() && o->getComponent<DrivingControls>()) return Ref<GameObject>(o);
  return {};
}

}  // namespace

// A ControlsCanvas set in the scene wins over the search. If neither gives one, the menu still
// runs: show() skips the empty reference and lateUpdate keeps the pause button hidden.
void pause::start() {
  if (auto* r = world().findObjectOfType<reklamkontrol>()) reklamcode = r->object().getRef<reklamkontrol>();
  if (!ControlsCanvas) ControlsCanvas = findControls(world());
  if (!ControlsCanvas) engine().log().write("error", "pause menu: no driving controls in this scene");
}

void pause::update() {
  // The desktop's pause keys, P and a pad's Start (which the input gives as P), pause as the pause button
  // does, and only while it is shown.
  if (engine().input().keyDown(Key::P) && pauseButton && pauseButton->activeInHierarchy()) openPausePanel();
  if (!engine().input().key(Key::Escape)) return;
  // Not over the countdown or a finished run: resuming would bring the driving controls back before
  // the hand-over or over the result. There the key presses the panel's garage button, marked as its
  // back button, if it has one, and does nothing else.
  if (!runDriving(world())) return;
  openPausePanel();
}

// Shown while the player drives: not behind the panels, the countdown or a finished run.
void pause::lateUpdate() {
  if (!pauseButton) return;
  bool driving = ControlsCanvas && ControlsCanvas->activeInHierarchy();
  // Looked up again only when the car held is gone or hidden (the car selector may swap it).
  if (!car_ || !car_->object().activeInHierarchy()) {
    auto* settings = engine().system<VehicleSettings>();
    CarController* found = settings ? settings->playerCar() : nullptr;
    car_ = found ? found->object().getRef<CarController>() : Ref<CarController>();
  }
  if (car_) driving = driving && car_->canControl;
  pauseButton->setActive(driving);
  if (driving) engine().app().drivingThisFrame = true;
}

void pause::show(const Ref<GameObject>& o, bool shown) {
  if (o) o->setActive(shown);
}

void pause::playClick() {
  if (click) click->play();
}

void pause::bannerOn() {
  if (reklamcode) reklamcode->bannerAdac();
}

void pause::bannerOff() {
  if (reklamcode) reklamcode->bannerAdkapa();
}

// Hides the options panel too, so escape pressed there leads back to the pause panel.
void pause::openPausePanel() {
  show(ControlsCanvas, false);
  show(PauseCanvas, true);
  show(OptionCanvas, false);
  playClick();
}

void pause::backToDriving() {
  show(ControlsCanvas, true);
  show(PauseCanvas, false);
  show(OptionCanvas, false);
  bannerOff();
}

void pause::pauseclick() {
  openPausePanel();
  bannerOn();
}

// A banner started by pauseclick is not ended here; it stays until one of the ways out calls
// bannerOff.
void pause::options() {
  show(ControlsCanvas, false);
  show(PauseCanvas, false);
  show(OptionCanvas, true);
  playClick();
  if (reklamcode) reklamcode->interstitialAd();
}

// Leaves OptionCanvas alone: openPausePanel and options each hide the other's panel when they show
// their own.
void pause::Resume() {
  playClick();
  show(ControlsCanvas, true);
  show(PauseCanvas, false);
  bannerOff();
}

void pause::back() {
  playClick();
  backToDriving();
}

// Returns to driving even when the settings system is absent; the choice is then dropped.
void pause::chooseMode(int mode) {
  playClick();
  if (auto* settings = engine().system<VehicleSettings>())
    settings->setControlMode(static_cast<ControlMode>(mode));
  backToDriving();
}

void pause::opsteer() {
  chooseMode(static_cast<int>(ControlMode::SteeringWheel));
}

void pause::opbutton() {
  chooseMode(static_cast<int>(ControlMode::Buttons));
}

void pause::opsensor() {
  chooseMode(static_cast<int>(ControlMode::Tilt));
}

void pause::Menu() {
  playClick();
  engine().scenes().load(kGarageScene);
  bannerOff();
}

// Reloads by the running scene's own name, so the same menu restarts whichever play scene it sits
// in.
void pause::Restart() {
  playClick();
  engine().scenes().load(engine().scenes().currentName());
  bannerOff();
}

void pause::describe(ClassBuilder<pause>& b) {
  b.field("ControlsCanvas", &pause::ControlsCanvas);
  b.field("PauseCanvas", &pause::PauseCanvas);
  b.field("OptionCanvas", &pause::OptionCanvas);
  b.field("click", &pause::click);
  b.field("reklamcode", &pause::reklamcode);
  b.field("pauseButton", &pause::pauseButton);
  b.op("pauseclick", &pause::pauseclick);
  b.op("options", &pause::options);
  b.op("Resume", &pause::Resume);
  b.op("back", &pause::back);
  b.op("opsteer", &pause::opsteer);
  b.op("opbutton", &pause::opbutton);
  b.op("opsensor", &pause::opsensor);
  b.op("Menu", &pause::Menu);
  b.op("Restart", &pause::Restart);
  // Reads −1 when there are no vehicle settings to ask.
  b.readOnly("controlMode", [](const pause& p) {
    auto* settings = p.engine().system<VehicleSettings>();
    return settings ? static_cast<int>(settings->controlMode) : -1;
  });
}

}  // namespace zv::game
