#include "vehicle/CarController.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/RigidBody.h"
#include "vehicle/CarInternals.h"
#include "vehicle/DrivingPreset.h"
#include "vehicle/VehicleSettings.h"

namespace zv {

namespace {
constexpr float kSleepSpeed = 0.1f;  // m/s and rad/s: a car this still may fall asleep
}  // namespace

void CarController::describe(ClassBuilder<CarController>& b) {
  using C = CarController;
  b.field("canControl", &C::canControl);
  b.field("fuelInput", &C::fuelInput).range(0, 1);
  b.field("brakeInput", &C::brakeInput).range(0, 1);
  b.field("steerInput", &C::steerInput).range(-1, 1);
  b.field("handbrakeInput", &C::handbrakeInput).range(0, 1);
  b.field("boostInput", &C::boostInput).range(0, 1);
  b.field("sleeping", &C::sleeping);
  b.field("frontLeftWheel", &C::frontLeftWheel);
  b.field("frontRightWheel", &C::frontRightWheel);
  b.field("rearLeftWheel", &C::rearLeftWheel);
  b.field("rearRightWheel", &C::rearRightWheel);
  b.field("driveWheels", &C::driveWheels).range(0, 2);
  b.field("engineRunning", &C::engineRunning);
  b.field("maxEngineTorque", &C::maxEngineTorque).min(0);
  b.field("minEngineRPM", &C::minEngineRPM).min(0);
  b.field("maxEngineRPM", &C::maxEngineRPM).min(1);
  b.field("engineInertia", &C::engineInertia).min(0.01);
  b.field("useRevLimiter", &C::useRevLimiter);
  b.field("gearRatios", &C::gearRatios).min(0.05);
  b.field("reverseGearRatio", &C::reverseGearRatio).min(0.05);
  b.field("finalDriveRatio", &C::finalDriveRatio).min(0.05);
  b.field("gearShiftUpRPM", &C::gearShiftUpRPM).min(0);
  b.field("gearShiftDownRPM", &C::gearShiftDownRPM).min(0);
  b.field("gearShiftTime", &C::gearShiftTime).min(0);
  b.field("useClutchMarginAtFirstGear", &C::useClutchMarginAtFirstGear);
  b.field("maxSpeed", &C::maxSpeed).min(0);
  b.field("brakeTorque", &C::brakeTorque).min(0);
  b.field("handbrakeTorque", &C::handbrakeTorque).min(0);
  b.field("downForce", &C::downForce).min(0);
  b.field("useEngineHeat", &C::useEngineHeat);
  b.field("engineHeatRate", &C::engineHeatRate).min(0);
  b.field("engineCoolRate", &C::engineCoolRate).min(0);
  b.field("engineCoolingWaterThreshold", &C::engineCoolingWaterThreshold).min(0);
  b.field("useFuelConsumption", &C::useFuelConsumption);
  b.field("fuelTankCapacity", &C::fuelTankCapacity).min(0);
  b.field("fuelTank", &C::fuelTank).min(0);
  b.field("fuelConsumptionRate", &C::fuelConsumptionRate).min(0);
  b.field("useNOS", &C::useNOS);
  b.field("nosTorqueMultiplier", &C::nosTorqueMultiplier).min(1);
  b.field("nosCapacity", &C::nosCapacity).min(0);
  b.field("nos", &C::nos).min(0);
  b.field("useTurbo", &C::useTurbo);
  b.field("turboBoost", &C::turboBoost).min(0);
  b.field("useExhaustFlame", &C::useExhaustFlame);
  b.field("maxSteerAngle", &C::maxSteerAngle).range(0, 89);
  b.field("highSpeedSteerAngle", &C::highSpeedSteerAngle).range(0, 89);
  b.field("highSpeedSteerAngleAtSpeed", &C::highSpeedSteerAngleAtSpeed).min(0.1);
  b.field("steerSensitivity", &C::steerSensitivity).min(0);
  b.field("useSteeringHelper", &C::useSteeringHelper);
  b.field("steerHelperLinearVelStrength", &C::steerHelperLinearVelStrength).range(0, 1);
  b.field("steerHelperAngularVelStrength", &C::steerHelperAngularVelStrength).range(0, 1);
  b.field("useTractionHelper", &C::useTractionHelper);
  b.field("tractionHelperStrength", &C::tractionHelperStrength).range(0, 1);
  b.field("useAngularDragHelper", &C::useAngularDragHelper);
  b.field("angularDragHelperStrength", &C::angularDragHelperStrength).range(0, 1);
  b.field("useABS", &C::useABS);
  b.field("absThreshold", &C::absThreshold).range(0, 1);
  b.field("useTCS", &C::useTCS);
  b.field("tcsThreshold", &C::tcsThreshold).range(0, 1);
  b.field("tcsStrength", &C::tcsStrength).range(0, 1);
  b.field("useESP", &C::useESP);
  b.field("espThreshold", &C::espThreshold).range(0, 1);
  b.field("espStrength", &C::espStrength).range(0, 1);
  b.field("applyCounterSteering", &C::applyCounterSteering);
  b.field("counterSteeringFactor", &C::counterSteeringFactor).range(0, 1);
  b.field("antiRollFrontHorizontal", &C::antiRollFrontHorizontal).min(0);
  b.field("antiRollRearHorizontal", &C::antiRollRearHorizontal).min(0);
  b.field("antiRollVertical", &C::antiRollVertical).min(0);
  // State, for the script and the HUD.
  b.field("speed", &C::speed);
  b.field("rpm", &C::rpm);
  b.field("gear", &C::gear);
  b.field("drifting", &C::drifting);
  b.field("indicator", &C::indicator).range(0, 2);
  b.field("indicatorLightOn", &C::indicatorLightOn);
  b.field("engineHeat", &C::engineHeat);
  b.field("boosting", &C::boosting);
  b.field("exhaustFlame", &C::exhaustFlame);
  b.field("reversing", &C::reversing);
  b.op("startEngine", &C::startEngine);
  b.op("stopEngine", &C::stopEngine);
  b.op("killEngine", &C::killEngine);
  b.op("indicatorsOff", [](C& c) { c.setIndicator(Indicator::Off); });
  b.op("indicatorsLeft", [](C& c) { c.setIndicator(Indicator::Left); });
  b.op("indicatorsRight", [](C& c) { c.setIndicator(Indicator::Right); });
  b.op("gearShiftUp", &C::gearShiftUp);
  b.op("gearShiftDown", &C::gearShiftDown);
}

void CarController::startEngine() {
  if (useFuelConsumption && fuelTank <= 0) return;
  engineRunning = true;
}

void CarController::stopEngine() {
  engineRunning = false;
}

void CarController::killEngine() {
  engineRunning = false;
  fuelInput = 0;
  boostInput = 0;
}

void CarController::setIndicator(Indicator state) {
  int s = static_cast<int>(state);
  if (s < 0 || s > 2) s = 0;
  if (s != indicator) {
    indicator = s;
    indicatorTimer_ = 0;
    indicatorLightOn = s != 0;
  }
}

void CarController::gearShiftUp() {
  if (gear < static_cast<int>(gearRatios.size()) && shiftTimer_ <= 0) {
    ++gear;
    shiftTimer_ = gearShiftTime;
  }
}

void CarController::gearShiftDown() {
  if (gear > -1 && shiftTimer_ <= 0) {
    --gear;
    shiftTimer_ = gearShiftTime;
  }
}

float CarController::frontLeftSteerAngle() const {
  return wheels_[0] ? wheels_[0]->steerAngle() : 0;
}

float CarController::rearRightSidewaysSlip() const {
  return wheels_[3] ? wheels_[3]->groundHit().sidewaysSlip : 0;
}

bool CarController::isPlayerCar() const {
  return object().name() == "Player(Drift)" || object().tag() == "Player";
}

float CarController::currentMaxSteer() const {
  float t = std::clamp(speed / std::max(0.1f, highSpeedSteerAngleAtSpeed), 0.0f, 1.0f);
  return maxSteerAngle + (highSpeedSteerAngle - maxSteerAngle) * t;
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
    GameObject& o = world().createObject(kNames[i], &self);
    o.setLocalPosition({i % 2 ? 0.8f : -0.8f, 0, i < 2 ? 1.3f : -1.3f});
    wheels_[i] = o.addComponent<WheelCollider>();
    *refs[i] = o.getRef<WheelCollider>();
  }
}

bool CarController::checkTuning() {
  std::string problem;
  if (minEngineRPM >= maxEngineRPM) problem = "minEngineRPM must be below maxEngineRPM";
  if (gearRatios.empty()) problem = "gearRatios needs at least one gear";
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
  if (engineRunning) rpm = minEngineRPM;
  if (gear > static_cast<int>(gearRatios.size())) gear = static_cast<int>(gearRatios.size());
}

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
    if (auto* settings = engine().system<VehicleSettings>()) settings->carStarted(*this);
}

void CarController::beforePhysicsStep(float dt) {
  btRigidBody* b = body_ ? body_->bulletBody() : nullptr;
  if (!b || !tuningOk_) return;
  GameObject& self = object();
  for (size_t i = 0; i < 4; ++i)
    attachLocal_[i] = self.inverseTransformPoint(wheels_[i]->object().position());
  CarDrivetrain::step(*this, dt);
  bool asleep = b->getActivationState() == ISLAND_SLEEPING;
  if (asleep && (throttleNow_ > 0 || std::abs(engineTorqueNow_) > 1 || boosting)) {
    b->activate(true);
    asleep = false;
  }
  if (!asleep) CarAssists::step(*this, *b, dt);
  // A still car may sleep; wheel forces then stop until something wakes it.
  b->setSleepingThresholds(kSleepSpeed, kSleepSpeed);
}

void CarController::physicsSubstep(float h) {
  btRigidBody* b = body_ ? body_->bulletBody() : nullptr;
  if (!b || !tuningOk_ || b->getActivationState() == ISLAND_SLEEPING) return;
  groundedCount_ = WheelModel::castRays(*this, *b);
  CarAssists::adjustTorques(*this);
  CarAssists::antiRoll(*this);
  WheelModel::applyForces(*this, *b, h);
  if (downForce > 0 && groundedCount_ > 0) {
    btVector3 up = b->getWorldTransform().getBasis() * btVector3(0, 1, 0);
    btVector3 fwd = b->getWorldTransform().getBasis() * btVector3(0, 0, 1);
    b->applyCentralForce(-up * (downForce * std::abs(b->getLinearVelocity().dot(fwd))));
  }
}

void CarController::afterPhysicsStep(float) {
  if (!body_ || !body_->bulletBody()) return;
  Vec3 v = body_->velocity();
  speed = v.length() * 3.6f;
  forwardSpeed_ = dot(v, object().forward());
  bool sliding = wheels_[3] && std::abs(wheels_[3]->groundHit().sidewaysSlip) > 0.25f;
  drifting = driftHold_ ? *driftHold_ : sliding;
}

}  // namespace zv
