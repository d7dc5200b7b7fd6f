#include "vehicle/controls/DrivingControls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "vehicle/CarController.h"
#include "vehicle/VehicleSettings.h"
#include "vehicle/controls/KeySteering.h"
#include "vehicle/controls/Speedometer.h"

namespace zv {

namespace {

// SDL game controller button numbers (GamepadState::buttons follows them).
constexpr size_t kPadA = 0, kPadX = 2;

bool held(const Ref<GameObject>& o) {
  GameObject* g = o.get();
  // A hidden button counts as released whatever its pressed flag says, so the arrows of another
  // mode cannot steer.
  if (!g || !g->activeInHierarchy()) return false;
  auto* b = g->getComponent<Button>();
  return b && b->pressed;
}

void show(const Ref<GameObject>& o, bool on) {
  if (GameObject* g = o.get()) g->setActive(on);
}

// Strongest of two wishes, keeping the sign of the stronger.
float strongest(float a, float b) {
  // On a tie the first wins: -0.4 against 0.4 gives -0.4, so opposite wishes do not cancel out.
  return std::fabs(a) >= std::fabs(b) ? a : b;
}

}  // namespace

void DrivingControls::describe(ClassBuilder<DrivingControls>& b) {
  b.field("car", &DrivingControls::car);
  b.field("steeringWheel", &DrivingControls::steeringWheel);
  b.field("leftButton", &DrivingControls::leftButton);
  b.field("rightButton", &DrivingControls::rightButton);
  b.field("gasButton", &DrivingControls::gasButton);
  b.field("brakeButton", &DrivingControls::brakeButton);
  b.field("handbrakeButton", &DrivingControls::handbrakeButton);
  b.field("tiltPanel", &DrivingControls::tiltPanel);
  b.field("maxWheelAngle", &DrivingControls::maxWheelAngle).min(1);
  b.field("wheelReturnSpeed", &DrivingControls::wheelReturnSpeed).min(0);
  b.field("steerSpeed", &DrivingControls::steerSpeed).min(0.01);
  b.field("keySteerNarrowSpeed", &DrivingControls::keySteerNarrowSpeed).min(1);
  b.field("tiltSensitivity", &DrivingControls::tiltSensitivity).min(0.01);
  b.field("tiltDeadZone", &DrivingControls::tiltDeadZone).range(0, 1);
}

CarController* DrivingControls::targetCar() const {
  if (GameObject* g = car.get()) return g->getComponent<CarController>();
  if (auto* settings = engine().system<VehicleSettings>()) return settings->playerCar();
  return nullptr;
}

void DrivingControls::showForMode(int mode) {
  show(steeringWheel, mode == static_cast<int>(ControlMode::SteeringWheel));
  show(leftButton, mode == static_cast<int>(ControlMode::Buttons));
  show(rightButton, mode == static_cast<int>(ControlMode::Buttons));
  show(tiltPanel, mode == static_cast<int>(ControlMode::Tilt));
  // Without a sensor (a desktop) the stick and the keys steer in tilt mode too, and the hint says so
  // rather than asking for a tilt nobody can give.
  if (GameObject* p = tiltPanel.get(); p && p->activeInHierarchy())
    if (auto* label = p->getComponentInChildren<Text>())
      label->text = engine().input().tiltFromSensor() ? kTiltHint : kNoSensorHint;
}

float DrivingControls::wheelSteer() {
  const Input& in = engine().input();
  GameObject* wheel = steeringWheel.get();
  float dt = static_cast<float>(engine().time().deltaTime);
  if (!wheel || !wheel->activeInHierarchy()) {
    wheelTouch_ = -1;
    wheelAngle_ = shownAngle_ = 0;
    return 0;
  }
  Rect r = screenRect(*wheel);
  Vec2 c = r.center();
  auto fingerAngle = [&](Vec2 p) { return std::atan2(p.y - c.y, p.x - c.x) * kRadToDeg; };
  const Touch* t = wheelTouch_ >= 0 ? in.touch(wheelTouch_) : nullptr;
  if (!t || t->phase == TouchPhase::Ended) {
    wheelTouch_ = -1;
    // A new finger on the wheel (not one that a button took) grabs it.
    for (const Touch& nt : in.touches())
      if (nt.phase == TouchPhase::Began && r.contains(nt.position) && !engine().ui().touchOnUi(nt.id)) {
        wheelTouch_ = nt.id;
        grabAngle_ = fingerAngle(nt.position);
        wheelAngle_ = shownAngle_;  // the drag goes on from where the wheel shows
        t = &nt;
        break;
      }
  }
  // A touch that has just ended leaves t set but wheelTouch_ at -1, so both are tested.
  if (t && wheelTouch_ >= 0) {
    // From 170° to -170° the raw difference is -340°, which the remainder brings to 20°.
    float a = fingerAngle(t->position);
    // The shortest way round from where the finger was, so a drag across ±180° does not jump.
    float d = std::remainder(a - grabAngle_, 360.0f);
    grabAngle_ = a;
    // Clamping at each step means that turn past the stop is not stored: pushed 40° beyond 180°
    // and drawn back 40°, the wheel stands at 140°.
    wheelAngle_ = clampTo(wheelAngle_ + d, -maxWheelAngle, maxWheelAngle);
  } else {
    float back = wheelReturnSpeed * dt;
    // Ends at zero instead of overshooting: at 600°/s a frame of 0.02 s takes off 12°, and a rest
    // of 12° or less becomes 0.
    wheelAngle_ = std::fabs(wheelAngle_) <= back ? 0 : wheelAngle_ - std::copysign(back, wheelAngle_);
  }
  // Let go, the wheel shows the car's own steering, whoever steers it (keys, pad, tilt, a script).
  const CarController* steered = wheelTouch_ >= 0 ? nullptr : targetCar();
  shownAngle_ = steered ? clampTo(steered->input.steer, -1.0f, 1.0f) * maxWheelAngle : wheelAngle_;
  if (auto* img = wheel->getComponent<Image>()) img->rotation = shownAngle_;
  // The wish comes from wheelAngle_, not shownAngle_: the latter may hold the car's own steering,
  // and returning that would feed it back as a new wish and keep it from centring.
  return wheelAngle_ / maxWheelAngle;
}

float DrivingControls::rampedSteer(float wish, float kmh, float dt) {
  KeySteering keys{steerSpeed, 2 * steerSpeed, keySteerNarrowSpeed};
  digitalSteer_ = keys.step(digitalSteer_, wish, kmh, dt);
  return digitalSteer_;
}

void DrivingControls::lateUpdate() {
  auto* settings = engine().system<VehicleSettings>();
  int mode = static_cast<int>(settings ? settings->controlMode : ControlMode::Buttons);
  showForMode(mode);

  const Input& in = engine().input();
  const GamepadState& pad = in.gamepad();
  float dt = static_cast<float>(engine().time().deltaTime);

  // Steering: the mode's own control, then keys, arrows and the stick; the strongest wins.
  float touchSteer = 0;
  if (mode == static_cast<int>(ControlMode::SteeringWheel)) {
    touchSteer = wheelSteer();
  } else {
    wheelSteer();  // lets go of the wheel and centres it while hidden
  }
  if (mode == static_cast<int>(ControlMode::Tilt)) {
    float x = in.tilt().x;
    float beyond = std::max(0.0f, std::fabs(x) - tiltDeadZone);
    touchSteer = clampTo(std::copysign(beyond * tiltSensitivity, x), -1.0f, 1.0f);
  }
  float digital = 0;
  if (held(leftButton) || in.key(Key::Left) || in.key(Key::A)) digital -= 1;
  if (held(rightButton) || in.key(Key::Right) || in.key(Key::D)) digital += 1;
  const CarController* driven = targetCar();
  float ramped = rampedSteer(digital, driven ? driven->speed() : 0, dt);
  float stick = pad.connected ? pad.leftX : 0;
  input_.steer = clampTo(strongest(strongest(touchSteer, ramped), stick), -1.0f, 1.0f);

  float keyGas = (in.key(Key::Up) || in.key(Key::W)) ? 1.0f : 0.0f;
  float keyBrake = (in.key(Key::Down) || in.key(Key::S)) ? 1.0f : 0.0f;
  input_.throttle =
      std::max({held(gasButton) ? 1.0f : 0.0f, keyGas, pad.connected ? pad.rightTrigger : 0.0f});
  input_.brake =
      std::max({held(brakeButton) ? 1.0f : 0.0f, keyBrake, pad.connected ? pad.leftTrigger : 0.0f});
  bool hand = held(handbrakeButton) || in.key(Key::Space) || (pad.connected && pad.buttons[kPadA]);
  input_.handbrake = hand ? 1.0f : 0.0f;
  input_.boost = (in.key(Key::N) || (pad.connected && pad.buttons[kPadX])) ? 1.0f : 0.0f;

  if (CarController* c = targetCar()) {
    c->setDriverInput(input_);
    if (lastCar_.get() != c) lastCar_ = c->object().getRef<CarController>();
  }
}

void DrivingControls::onDisable() {
  // Hidden controls (pause panel, count-down) let go of everything they held.
  wheelTouch_ = -1;
  wheelAngle_ = shownAngle_ = 0;
  digitalSteer_ = 0;
  // Reset before the send below, which passes on this same struct; otherwise the car would be sent
  // the last wish again.
  input_ = {};
  if (CarController* c = lastCar_.get()) c->setDriverInput(input_);
}

void registerDrivingControlClasses(Registry& registry) {
  registry.add<DrivingControls>("DrivingControls");
  registry.add<Speedometer>("Speedometer");
}

}  // namespace zv
