/*
 * Ties one car's tuning, input and four simulated wheels to the physics world. awake finds the
 * body and wheels and checks the tuning; once enabled, the car listens to physics steps.
 * beforePhysicsStep takes the input and runs drivetrain and assists, physicsSubstep turns their
 * results into forces, and afterPhysicsStep measures speed and drift from what came out. These
 * stages share state_ and sim_, whose wheels are ordered front left, front right, rear left, rear
 * right; publishWheels copies sim_ to the wheel colliders.
 */
#include "vehicle/CarController.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/RigidBody.h"
#include "vehicle/DrivingPreset.h"
#include "vehicle/VehicleSettings.h"

namespace zv {

namespace {
constexpr float kSleepSpeed = 0.1f;  // m/s and rad/s: a car this still may fall asleep
constexpr float kAirDensity = 1.2f;  // kg/m³
// A drift is a real slide: this fast, and the body this far across its path.
constexpr float kDriftMinSpeed = 20;                      // km/h
constexpr float kDriftMinSlip = 10, kDriftMaxSlip = 100;  // degrees
}  // namespace

void CarController::describe(ClassBuilder<CarController>& b) {
  using C = CarController;
  auto engineOf = [](C& c) -> EngineSettings& { return c.settings.engine; };
  auto gearboxOf = [](C& c) -> GearboxSettings& { return c.settings.gearbox; };
  auto steeringOf = [](C& c) -> SteeringSettings& { return c.settings.steering; };
  auto assistsOf = [](C& c) -> AssistSettings& { return c.settings.assists; };
  auto bodyOf = [](C& c) -> BodySettings& { return c.settings.body; };
  // Binds a value inside a settings group: part picks the group, member the value in it. The
  // accessors return references, so a write through the field lands in the live settings, not in a
  // copy.
  auto at = [&b](const char* name, auto part, auto member) {
    return b.fieldAt(
        name, [ part, member ](C & c) -> auto& { return part(c).*member; });
  };
  b.field("canControl", &C::canControl);
  // With canControl on, takeInput overwrites these five from the held or the driver's input at
  // each step, so a value written here lasts only while canControl is off.
  b.fieldAt(
       "fuelInput", [](C & c) -> auto& { return c.input.throttle; })
      .range(0, 1);
  b.fieldAt(
       "brakeInput", [](C & c) -> auto& { return c.input.brake; })
      .range(0, 1);
  b.fieldAt(
       "steerInput", [](C & c) -> auto& { return c.input.steer; })
      .range(-1, 1);
  b.fieldAt(
       "handbrakeInput", [](C & c) -> auto& { return c.input.handbrake; })
      .range(0, 1);
  b.fieldAt(
       "boostInput", [](C & c) -> auto& { return c.input.boost; })
      .range(0, 1);
  b.field("sleeping", &C::sleeping);
  b.field("frontLeftWheel", &C::frontLeftWheel);
  b.field("frontRightWheel", &C::frontRightWheel);
  b.field("rearLeftWheel", &C::rearLeftWheel);
  b.field("rearRightWheel", &C::rearRightWheel);
  at("driveWheels", gearboxOf, &GearboxSettings::driveWheels).range(0, 2);
  b.fieldAt(
      "engineRunning", [](C & c) -> auto& { return c.state_.engineRunning; });
  at("maxEngineTorque", engineOf, &EngineSettings::maxTorque).min(0);
  at("minEngineRPM", engineOf, &EngineSettings::minRPM).min(0);
  at("peakTorqueRPM", engineOf, &EngineSettings::peakTorqueRPM).min(1);
  at("lowTorqueShare", engineOf, &EngineSettings::lowTorqueShare).range(0, 1);
  at("maxEngineRPM", engineOf, &EngineSettings::maxRPM).min(1);
  at("engineInertia", engineOf, &EngineSettings::inertia).min(0.01);
  at("useRevLimiter", engineOf, &EngineSettings::revLimiter);
  at("gearRatios", gearboxOf, &GearboxSettings::ratios).min(0.05);
  at("reverseGearRatio", gearboxOf, &GearboxSettings::reverseRatio).min(0.05);
  at("finalDriveRatio", gearboxOf, &GearboxSettings::finalDrive).min(0.05);
  at("gearShiftUpRPM", gearboxOf, &GearboxSettings::shiftUpRPM).min(0);
  at("gearShiftDownRPM", gearboxOf, &GearboxSettings::shiftDownRPM).min(0);
  at("gearShiftTime", gearboxOf, &GearboxSettings::shiftTime).min(0);
  at("maxReverseSpeed", gearboxOf, &GearboxSettings::reverseMaxSpeed).min(0);
  at("useClutchMarginAtFirstGear", gearboxOf, &GearboxSettings::clutchMarginAtFirstGear);
  at("maxSpeed", engineOf, &EngineSettings::maxSpeed).min(0);
  b.fieldAt(
       "brakeTorque", [](C & c) -> auto& { return c.settings.brakes.torque; })
      .min(0);
  b.fieldAt(
       "handbrakeTorque", [](C & c) -> auto& { return c.settings.brakes.handbrakeTorque; })
      .min(0);
  b.fieldAt(
       "hillHoldTorque", [](C & c) -> auto& { return c.settings.brakes.hillHoldTorque; })
      .min(0);
  at("dragArea", bodyOf, &BodySettings::dragArea).min(0);
  at("rollingResistance", bodyOf, &BodySettings::rollingResistance).range(0, 1);
  at("tyreGrip", bodyOf, &BodySettings::tyreGrip).min(0);
  at("tyreForceHeight", bodyOf, &BodySettings::tyreForceHeight);
  at("downForce", engineOf, &EngineSettings::downForce).min(0);
  at("engineBrakingTorque", engineOf, &EngineSettings::brakingTorque).min(0);
  at("useEngineHeat", engineOf, &EngineSettings::useHeat);
  at("engineHeatRate", engineOf, &EngineSettings::heatRate).min(0);
  at("engineCoolRate", engineOf, &EngineSettings::coolRate).min(0);
  at("engineCoolingWaterThreshold", engineOf, &EngineSettings::coolingWaterAbove).min(0);
  at("useFuelConsumption", engineOf, &EngineSettings::useFuel);
  at("fuelTankCapacity", engineOf, &EngineSettings::fuelTankCapacity).min(0);
  b.fieldAt(
       "fuelTank", [](C & c) -> auto& { return c.state_.fuelTank; })
      .min(0);
  at("fuelConsumptionRate", engineOf, &EngineSettings::fuelConsumption).min(0);
  at("useNOS", engineOf, &EngineSettings::useNOS);
  at("nosTorqueMultiplier", engineOf, &EngineSettings::nosTorqueMultiplier).min(1);
  at("nosCapacity", engineOf, &EngineSettings::nosCapacity).min(0);
  b.fieldAt(
       "nos", [](C & c) -> auto& { return c.state_.nos; })
      .min(0);
  at("useTurbo", engineOf, &EngineSettings::useTurbo);
  at("turboBoost", engineOf, &EngineSettings::turboBoost).min(0);
  at("useExhaustFlame", engineOf, &EngineSettings::useExhaustFlame);
  at("maxSteerAngle", steeringOf, &SteeringSettings::maxAngle).range(0, 89);
  at("highSpeedSteerAngle", steeringOf, &SteeringSettings::highSpeedAngle).range(0, 89);
  at("highSpeedSteerAngleAtSpeed", steeringOf, &SteeringSettings::highSpeedAngleAtSpeed).min(0.1);
  at("steerSensitivity", steeringOf, &SteeringSettings::sensitivity).min(0);
  at("useSteeringHelper", assistsOf, &AssistSettings::steeringHelper);
  at("steerHelperLinearVelStrength", assistsOf, &AssistSettings::steerHelperLinear).range(0, 1);
  at("steerHelperAngularVelStrength", assistsOf, &AssistSettings::steerHelperAngular).range(0, 1);
  at("useTractionHelper", assistsOf, &AssistSettings::tractionHelper);
  at("tractionHelperStrength", assistsOf, &AssistSettings::tractionHelperStrength).range(0, 1);
  at("useAngularDragHelper", assistsOf, &AssistSettings::angularDragHelper);
  at("angularDragHelperStrength", assistsOf, &AssistSettings::angularDragHelperStrength).range(0, 1);
  at("useABS", assistsOf, &AssistSettings::abs);
  at("absThreshold", assistsOf, &AssistSettings::absThreshold).range(0, 1);
  at("useTCS", assistsOf, &AssistSettings::tcs);
  at("tcsThreshold", assistsOf, &AssistSettings::tcsThreshold).range(0, 1);
  at("tcsStrength", assistsOf, &AssistSettings::tcsStrength).range(0, 1);
  at("useESP", assistsOf, &AssistSettings::esp);
  at("espThreshold", assistsOf, &AssistSettings::espThreshold).range(0, 1);
  at("espStrength", assistsOf, &AssistSettings::espStrength).range(0, 1);
  at("applyCounterSteering", assistsOf, &AssistSettings::counterSteering);
  at("counterSteeringFactor", assistsOf, &AssistSettings::counterSteeringFactor).range(0, 1);
  at("useDriftAssist", assistsOf, &AssistSettings::driftAssist);
  at("driftAssistStrength", assistsOf, &AssistSettings::driftAssistStrength).range(0, 1);
  at("driftAssistSlip", assistsOf, &AssistSettings::driftAssistSlip).range(1, 89);
  b.fieldAt(
       "antiRollFrontHorizontal", [](C & c) -> auto& { return c.settings.antiRoll.front; })
      .min(0);
  b.fieldAt(
       "antiRollRearHorizontal", [](C & c) -> auto& { return c.settings.antiRoll.rear; })
      .min(0);
  // Works between the axles, not left to right: antiRoll multiplies it by the mean front
  // compression less the mean rear one.
  b.fieldAt(
       "antiRollVertical", [](C & c) -> auto& { return c.settings.antiRoll.pitch; })
      .min(0);
  // State, for the script and the HUD. What the car works out for itself is read-only; the rest a
  // scene or a developer may set.
  b.readOnly("speed", [](const C& c) { return c.speed(); });
  b.readOnly("rpm", [](const C& c) { return c.rpm(); });
  // A direct write changes gear at once and starts no shift timer, unlike gearShiftUp and
  // gearShiftDown.
  b.fieldAt(
      "gear", [](C & c) -> auto& { return c.state_.gear; });
  b.readOnly("drifting", [](const C& c) { return c.drifting(); });
  b.fieldAt(
       "indicator", [](C & c) -> auto& { return c.state_.indicator; })
      .range(0, 2);
  b.readOnly("indicatorLightOn", [](const C& c) { return c.indicatorLightOn(); });
  b.fieldAt(
      "engineHeat", [](C & c) -> auto& { return c.state_.engineHeat; });
  b.readOnly("boosting", [](const C& c) { return c.boosting(); });
  b.readOnly("exhaustFlame", [](const C& c) { return c.exhaustFlame(); });
  b.readOnly("reversing", [](const C& c) { return c.reversing(); });
  b.op("startEngine", &C::startEngine);
  b.op("stopEngine", &C::stopEngine);
  b.op("killEngine", &C::killEngine);
  b.op("indicatorsOff", [](C& c) { c.setIndicator(Indicator::Off); });
  b.op("indicatorsLeft", [](C& c) { c.setIndicator(Indicator::Left); });
  b.op("indicatorsRight", [](C& c) { c.setIndicator(Indicator::Right); });
  b.op("gearShiftUp", &C::gearShiftUp);
  b.op("gearShiftDown", &C::gearShiftDown);
}

float SteeringSettings::maxAngleAt(float kmh) const {
  float t = std::clamp(kmh / std::max(0.1f, highSpeedAngleAtSpeed), 0.0f, 1.0f);
  return maxAngle + (highSpeedAngle - maxAngle) * t;
}

void CarController::startEngine() {
  if (settings.engine.useFuel && state_.fuelTank <= 0) return;
  state_.engineRunning = true;
}

void CarController::stopEngine() {
  state_.engineRunning = false;
}

// Also drops throttle and boost, which stopEngine leaves alone; with canControl on, the next
// takeInput fills them again.
void CarController::killEngine() {
  state_.engineRunning = false;
  input.throttle = 0;
  input.boost = 0;
}

// Values outside 0 to 2 count as off. Only a change restarts the blink, with the lamp lit at once;
// repeating the current state leaves the timer alone.
void CarController::setIndicator(Indicator state) {
  int s = static_cast<int>(state);
  if (s < 0 || s > 2) s = 0;
  if (s != state_.indicator) {
    state_.indicator = s;
    state_.indicatorTimer = 0;
    state_.indicatorLightOn = s != 0;
  }
}

// A call during a running shift is dropped, not queued. The top gear equals the number of ratios:
// with five, gear 4 becomes 5 and a further call changes nothing.
void CarController::gearShiftUp() {
  if (state_.gear < static_cast<int>(settings.gearbox.ratios.size()) && state_.shiftTimer <= 0) {
    ++state_.gear;
    state_.shiftTimer = settings.gearbox.shiftTime;
  }
}

void CarController::gearShiftDown() {
  if (state_.gear > -1 && state_.shiftTimer <= 0) {
    --state_.gear;
    state_.shiftTimer = settings.gearbox.shiftTime;
  }
}

// A value overrides the drift test until it is cleared; an empty one leaves the flag as it is
// until afterPhysicsStep works it out again.
void CarController::holdDrifting(std::optional<bool> value) {
  driftHold_ = value;
  if (value) state_.drifting = *value;
}

float CarController::frontLeftSteerAngle() const {
  return wheels_[0] ? sim_[0].state.steerAngle : 0;
}

float CarController::rearRightSidewaysSlip() const {
  return wheels_[3] ? sim_[3].state.hit.sidewaysSlip : 0;
}

bool CarController::isPlayerCar() const {
  return object().tag() == "Player";
}

std::array<WheelCollider*, 4> CarController::wheels() {
  if (!wheels_[0] || !wheels_[1] || !wheels_[2] || !wheels_[3]) resolveWheels();
  return wheels_;
}

namespace {
void collectWheels(GameObject& o, std::vector<WheelCollider*>& out) {
  for (auto& c : o.components())
    if (auto* w = dynamic_cast<WheelCollider*>(c.get())) out.push_back(w);
  for (auto* ch : o.children()) collectWheels(*ch, out);
}
}  // namespace

// Fills the four slots in three passes: wheels named by the public refs, then wheels found by
// position, then newly made ones for slots still empty. Afterwards no slot is null.
void CarController::resolveWheels() {
  GameObject& self = object();
  Ref<WheelCollider>* refs[4] = {&frontLeftWheel, &frontRightWheel, &rearLeftWheel, &rearRightWheel};
  for (size_t i = 0; i < 4; ++i) wheels_[i] = refs[i]->get();
  if (wheels_[0] && wheels_[1] && wheels_[2] && wheels_[3]) return;
  // Unset wheels are found below the car by where they sit: front is +z, right is +x.
  std::vector<WheelCollider*> found;
  collectWheels(self, found);
  for (auto* w : found) {
    if (std::find(wheels_.begin(), wheels_.end(), w) != wheels_.end()) continue;
    Vec3 p = self.inverseTransformPoint(w->object().position());
    // Adds 2 for the rear and 1 for the right: a wheel at x = 0.7, z = -1.3 gets slot 3, rear
    // right. Zero counts as front and as right, and the first wheel found in a quarter keeps it.
    size_t slot = (p.z >= 0 ? 0 : 2) + (p.x >= 0 ? 1 : 0);
    if (!wheels_[slot]) wheels_[slot] = w;
  }
  static const char* kNames[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
  for (size_t i = 0; i < 4; ++i) {
    if (wheels_[i]) {
      if (!*refs[i]) *refs[i] = wheels_[i]->object().getRef<WheelCollider>();
      continue;
    }
    engine().log().write("error",
                         "car \"" + self.path() + "\" has no " + kNames[i] + "; a default wheel is made");
    // Placed 0.8 m to the side and 1.3 m ahead or behind; slot 3, for example, sits at (0.8, 0,
    // -1.3).
    GameObject& o = world().createObject(kNames[i], &self);
    o.setLocalPosition({i % 2 ? 0.8f : -0.8f, 0, i < 2 ? 1.3f : -1.3f});
    wheels_[i] = o.addComponent<WheelCollider>();
    *refs[i] = o.getRef<WheelCollider>();
  }
}

// awake keeps the result in tuningOk_; on false beforePhysicsStep and physicsSubstep return early,
// so the car gets no wheel forces, down force or drag either. When both checks fail, only the gear
// message is logged.
bool CarController::checkTuning() {
  std::string problem;
  if (settings.engine.minRPM >= settings.engine.maxRPM) problem = "minEngineRPM must be below maxEngineRPM";
  if (settings.gearbox.ratios.empty()) problem = "gearRatios needs at least one gear";
  if (!problem.empty()) {
    engine().log().write("error",
                         "car \"" + object().path() + "\": " + problem + "; the engine will not drive");
    return false;
  }
  return true;
}

void CarController::awake() {
  body_ = object().getComponent<RigidBody>();
  if (!body_) {
    body_ = object().addComponent<RigidBody>();
    body_->mass = 1300;
  }
  // Cars are fast and walls thin: swept collision keeps one from passing through.
  body_->continuousCollision = true;
  resolveWheels();
  tuningOk_ = checkTuning();
  if (state_.engineRunning) state_.rpm = settings.engine.minRPM;
  // The gear field may hold more than the box has: gear 6 with five ratios becomes 5. Negative
  // gears are left as they are.
  int forwardGears = static_cast<int>(settings.gearbox.ratios.size());
  if (state_.gear > forwardGears) state_.gear = forwardGears;
}

// The world is remembered so that onDisable removes the listener from the same one it was added
// to.
void CarController::onEnable() {
  physics_ = engine().system<PhysicsWorld>();
  if (physics_) physics_->addStepListener(this);
}

void CarController::onDisable() {
  if (physics_) physics_->removeStepListener(this);
  physics_ = nullptr;
}

void CarController::start() {
  if (isPlayerCar())
    if (auto* vehicleSettings = engine().system<VehicleSettings>()) vehicleSettings->carStarted(*this);
}

// The held input goes before the driver's; with canControl off, input keeps what it last held.
// Either way the limited values are written back, so input shows what the drivetrain gets.
DriveInput CarController::takeInput() {
  if (canControl) input = heldInput_ ? *heldInput_ : driverInput_;
  // The finite test comes first because std::clamp passes NaN through: 1.4 becomes 1, NaN and
  // infinity become 0.
  auto clamp01 = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
  input.throttle = clamp01(input.throttle);
  input.brake = clamp01(input.brake);
  input.handbrake = clamp01(input.handbrake);
  input.boost = clamp01(input.boost);
  input.steer = std::isfinite(input.steer) ? std::clamp(input.steer, -1.0f, 1.0f) : 0.0f;
  return input;
}

void CarController::publishWheels() {
  for (size_t i = 0; i < 4; ++i) wheels_[i]->state_ = sim_[i].state;
}

void CarController::beforePhysicsStep(float dt) {
  btRigidBody* b = body_ ? body_->bulletBody() : nullptr;
  if (!b || !tuningOk_) return;
  GameObject& self = object();
  // Attach points are taken again in car space each step, so a wheel object moved at run time acts
  // from its new place.
  for (size_t i = 0; i < 4; ++i) sim_[i].attach = self.inverseTransformPoint(wheels_[i]->object().position());
  carparts::DrivetrainContext drive;
  drive.input = takeInput();
  Vec3 v = body_->velocity();
  // speed is in km/h and has no sign, forwardSpeed is in m/s and negative in reverse: backing up
  // at 10 m/s gives 36 and -10.
  state_.speed = v.length() * 3.6f;
  state_.forwardSpeed = dot(v, self.forward());
  auto* vehicleSettings = engine().system<VehicleSettings>();
  drive.automatic = vehicleSettings ? vehicleSettings->automaticGear : true;
  drive.canControl = canControl;
  drive.sleeping = sleeping;
  drive.dt = dt;
  carparts::CarRig car = rig();
  // Runs for a sleeping body too, since the throttle, torque and boost in state_ decide below
  // whether to wake it.
  carparts::stepDrivetrain(car, drive);
  bool asleep = b->getActivationState() == ISLAND_SLEEPING;
  // physicsSubstep skips a sleeping body, so a car asked to drive must be woken here or it would
  // stay put. Engine torque within 1 of zero does not count.
  if (asleep && (state_.throttle > 0 || std::abs(state_.engineTorque) > 1 || state_.boosting)) {
    b->activate(true);
    asleep = false;
  }
  if (!asleep) carparts::stepAssists(car, *b, {self.rotation(), sleeping, dt});
  // A still car may sleep; wheel forces then stop until something wakes it.
  b->setSleepingThresholds(kSleepSpeed, kSleepSpeed);
  publishWheels();
}

void CarController::physicsSubstep(float h) {
  btRigidBody* b = body_ ? body_->bulletBody() : nullptr;
  if (!b || !tuningOk_ || b->getActivationState() == ISLAND_SLEEPING) return;
  carparts::CarRig car = rig();
  carparts::WheelContext wc{*physics_, physics_->layers().mask(object().layer()), body_, body_->centerOfMass,
                            &rayNeighbourhood_};
  // The order matters: adjustTorques reads the wheel hits and antiRoll the suspension compression,
  // so the rays come first, and the torques and bar forces they set must be ready when
  // applyWheelForces runs.
  state_.grounded = carparts::castRays(car, *b, wc);
  carparts::adjustTorques(car, sleeping);
  carparts::antiRoll(car);
  carparts::applyWheelForces(car, *b, wc, h);
  // Presses along the car's own down axis while at least one wheel is grounded, growing linearly
  // with the speed along the nose, forwards or backwards: 25 at 40 m/s gives 1000 N.
  float downForce = settings.engine.downForce;
  if (downForce > 0 && state_.grounded > 0) {
    btVector3 up = b->getWorldTransform().getBasis() * btVector3(0, 1, 0);
    btVector3 fwd = b->getWorldTransform().getBasis() * btVector3(0, 0, 1);
    b->applyCentralForce(-up * (downForce * std::abs(b->getLinearVelocity().dot(fwd))));
  }
  // Air drag grows with the square of the speed: it is what a car's power meets at its top speed.
  const btVector3& v = b->getLinearVelocity();
  // Holds one factor of the speed; multiplying by -v on the next line adds the second and the
  // direction. With a dragArea of 0.7 at 40 m/s it is 16.8, a force of 672 N.
  float drag = 0.5f * kAirDensity * settings.body.dragArea * v.length();
  if (drag > 0) b->applyCentralForce(-v * drag);
  publishWheels();
}

// Measures speed again, since the step may have changed the velocity beforePhysicsStep saw, then
// decides whether the car drifts.
void CarController::afterPhysicsStep(float) {
  if (!body_ || !body_->bulletBody()) return;
  Vec3 v = body_->velocity();
  state_.speed = v.length() * 3.6f;
  state_.forwardSpeed = dot(v, object().forward());
  bool sliding = wheels_[3] && std::abs(sim_[3].state.hit.sidewaysSlip) > 0.25f;
  // The rear tyre's slide alone is up in a spin on the spot too; a drift also moves and slides the
  // body across its way.
  Vec3 flat{v.x, 0, v.z};
  Vec3 f = object().forward();
  float across = 0;
  // Below 0.1 m/s the path has no usable direction, so across stays 0 and no slide is found.
  if (flat.length() > 0.1f) {
    // Rounding can put the product of two unit vectors just above 1, where acos gives NaN, hence
    // the clamp. Going 17.3 m/s ahead and 10 m/s sideways yields about 30 degrees.
    float c = std::clamp(dot(flat.normalized(), Vec3{f.x, 0, f.z}.normalized()), -1.0f, 1.0f);
    across = std::acos(c) * kRadToDeg;
  }
  // The upper limit rules out plain reversing, where the body points 180 degrees from its path.
  // The 30 degree example, at about 72 km/h, passes.
  bool slide = state_.speed >= kDriftMinSpeed && across >= kDriftMinSlip && across <= kDriftMaxSlip;
  // A held value wins; otherwise both the rear right tyre and the whole body must be sliding.
  state_.drifting = driftHold_ ? *driftHold_ : sliding && slide;
}

}  // namespace zv
