// The driving-behaviour presets. Each is a complete handling set; what it does not name keeps the
// settings' defaults (the assists' thresholds).
#include "vehicle/CarController.h"
#include "vehicle/DrivingPreset.h"

namespace zv {

// Entry order is part of the contract, because callers can select a preset by its number, so add
// new ones at the end. A field left out of an entry takes its inline default from the settings
// structs. "racing" and "drift" leave out the drivetrain, so theirs is an empty ratio list and
// zeros, which applyPreset reads as "keep the car's own".
const std::vector<DrivingPreset>& drivingPresets() {
  // Built on the first call and kept until the program ends, so references and pointers into the
  // list stay valid between calls.
  static const std::vector<DrivingPreset> presets = {
      // A planted parking car: full lock, every assist on, tyres that never let go; short gears
      // so it pulls away briskly on a parking level's limited torque, a car-park top speed,
      // and engine braking a driver can feather.
      {.name = "parking",
       .steering = {.maxAngle = 45, .highSpeedAngle = 25, .highSpeedAngleAtSpeed = 60, .sensitivity = 3},
       .assists = {.steeringHelper = true,
                   .steerHelperLinear = 0.4f,
                   .steerHelperAngular = 0.4f,
                   .tractionHelper = true,
                   .tractionHelperStrength = 0.3f,
                   .angularDragHelper = true,
                   .angularDragHelperStrength = 0.3f,
                   .abs = true,
                   .tcs = true,
                   .esp = true,
                   .counterSteering = false,
                   .counterSteeringFactor = 0},
       .antiRoll = {.front = 300, .rear = 300, .pitch = 3000},
       .handbrakeTorque = 3000,
       .front = {.forward = {.extremumSlip = 0.4f,
                             .extremumValue = 1.2f,
                             .asymptoteSlip = 0.8f,
                             .asymptoteValue = 0.8f,
                             .stiffness = 1.2f},
                 .sideways = {.extremumSlip = 0.2f,
                              .extremumValue = 1.3f,
                              .asymptoteSlip = 0.5f,
                              .asymptoteValue = 1.0f,
                              .stiffness = 1.3f}},
       .rear = {.forward = {.extremumSlip = 0.4f,
                            .extremumValue = 1.2f,
                            .asymptoteSlip = 0.8f,
                            .asymptoteValue = 0.8f,
                            .stiffness = 1.2f},
                .sideways = {.extremumSlip = 0.2f,
                             .extremumValue = 1.3f,
                             .asymptoteSlip = 0.5f,
                             .asymptoteValue = 1.0f,
                             .stiffness = 1.3f}},
       .drivetrain =
           {.ratios = {6.8f, 3.5f, 2.2f, 1.55f}, .finalDrive = 4.3f, .maxSpeed = 30, .brakingTorque = 60}},
      // A sporty road car: about 1.2 g on a skidpad, grip that fades past the limit so a slide can be
      // provoked and caught, bars that lean it a little.
      {.name = "racing",
       .steering = {.maxAngle = 38, .highSpeedAngle = 12, .highSpeedAngleAtSpeed = 140, .sensitivity = 4},
       .assists = {.steeringHelper = true,
                   .steerHelperLinear = 0.1f,
                   .steerHelperAngular = 0.15f,
                   .tractionHelper = true,
                   .tractionHelperStrength = 0.2f,
                   .angularDragHelper = false,
                   .angularDragHelperStrength = 0,
                   .abs = true,
                   .tcs = true,
                   .esp = false,
                   .counterSteering = false,
                   .counterSteeringFactor = 0},
       .antiRoll = {.front = 350, .rear = 250, .pitch = 200},
       .handbrakeTorque = 4000,
       .front = {.forward = {.extremumSlip = 0.3f,
                             .extremumValue = 1.1f,
                             .asymptoteSlip = 0.8f,
                             .asymptoteValue = 0.75f,
                             .stiffness = 1.05f},
                 .sideways = {.extremumSlip = 0.18f,
                              .extremumValue = 1.0f,
                              .asymptoteSlip = 0.5f,
                              .asymptoteValue = 0.85f,
                              .stiffness = 1.1f}},
       .rear = {.forward = {.extremumSlip = 0.3f,
                            .extremumValue = 1.1f,
                            .asymptoteSlip = 0.8f,
                            .asymptoteValue = 0.75f,
                            .stiffness = 1.05f},
                .sideways = {.extremumSlip = 0.18f,
                             .extremumValue = 1.05f,
                             .asymptoteSlip = 0.5f,
                             .asymptoteValue = 0.9f,
                             .stiffness = 1.15f}}},
      // A loose drift car: a rear that lets go and stays sliding, counter-steer and the slide assist to
      // hold the angle.
      {.name = "drift",
       .steering = {.maxAngle = 50, .highSpeedAngle = 30, .highSpeedAngleAtSpeed = 150, .sensitivity = 5},
       .assists = {.steeringHelper = true,
                   .steerHelperLinear = 0.05f,
                   .steerHelperAngular = 0.05f,
                   .tractionHelper = true,
                   .tractionHelperStrength = 0.1f,
                   .angularDragHelper = false,
                   .angularDragHelperStrength = 0,
                   .abs = false,
                   .tcs = false,
                   .esp = false,
                   .counterSteering = true,
                   .counterSteeringFactor = 0.6f,
                   .driftAssist = true,
                   .driftAssistStrength = 0.6f,
                   .driftAssistSlip = 35},
       .antiRoll = {.front = 150, .rear = 300, .pitch = 0},
       .handbrakeTorque = 6000,
       .front = {.forward = {.extremumSlip = 0.4f,
                             .extremumValue = 1.0f,
                             .asymptoteSlip = 0.8f,
                             .asymptoteValue = 0.6f,
                             .stiffness = 1.1f},
                 .sideways = {.extremumSlip = 0.25f,
                              .extremumValue = 1.1f,
                              .asymptoteSlip = 0.6f,
                              .asymptoteValue = 0.85f,
                              .stiffness = 1.2f}},
       .rear = {.forward = {.extremumSlip = 0.4f,
                            .extremumValue = 1.0f,
                            .asymptoteSlip = 0.8f,
                            .asymptoteValue = 0.6f,
                            .stiffness = 1.1f},
                .sideways = {.extremumSlip = 0.2f,
                             .extremumValue = 0.85f,
                             .asymptoteSlip = 0.5f,
                             .asymptoteValue = 0.55f,
                             .stiffness = 0.9f}}},
  };
  return presets;
}

// Linear search for an exact, case-sensitive match; with duplicate names the first entry wins. The
// pointer leads into the shared static list, so the caller must not delete it.
const DrivingPreset* findDrivingPreset(std::string_view name) {
  for (const DrivingPreset& p : drivingPresets())
    if (p.name == name) return &p;
  return nullptr;
}

// Can be called repeatedly to switch presets: everything written here is either replaced outright
// or worked out from the remembered drivetrain, so nothing adds up from one preset to the next.
void CarController::applyPreset(const DrivingPreset& p) {
  // Whole structs are assigned, so a field the preset leaves out goes back to its default, not to
  // the value the car had. Going from "drift" to "racing" thus turns driftAssist off again.
  settings.steering = p.steering;
  settings.assists = p.assists;
  settings.antiRoll = p.antiRoll;
  // Only the handbrake is taken over; the pedal's brake torque and the hill hold stay as the car
  // has them.
  settings.brakes.handbrakeTorque = p.handbrakeTorque;
  EngineSettings& engine = settings.engine;
  GearboxSettings& gearbox = settings.gearbox;
  // Must run before the gearbox and engine are written below, and only while nothing is remembered
  // yet; otherwise the previous preset's values would pass for the car's own. With a default car,
  // "parking" lowers maxSpeed from 240 to 30, and "racing", which names none, brings back 240.
  // Changes made to these four values after the capture are lost at the next preset.
  if (!ownDrivetrain_)
    ownDrivetrain_ =
        PresetDrivetrain{gearbox.ratios, gearbox.finalDrive, engine.maxSpeed, engine.brakingTorque};
  const PresetDrivetrain& own = *ownDrivetrain_;
  const PresetDrivetrain& d = p.drivetrain;
  // The number of forward gears can change here: a default car goes from six to four under
  // "parking".
  gearbox.ratios = d.ratios.empty() ? own.ratios : d.ratios;
  // Zero or less means unnamed. Under "parking" first gear multiplies torque by 6.8 × 4.3 = 29.2,
  // against 2.66 × 3.2 = 8.5 on a default car.
  gearbox.finalDrive = d.finalDrive > 0 ? d.finalDrive : own.finalDrive;
  engine.maxSpeed = d.maxSpeed > 0 ? d.maxSpeed : own.maxSpeed;
  // Since 0 means unnamed, a preset cannot switch engine braking off, only make it small.
  engine.brakingTorque = d.brakingTorque > 0 ? d.brakingTorque : own.brakingTorque;
  auto w = wheels();
  for (size_t i = 0; i < 4; ++i) {
    // Relies on the WheelPosition order: 0 and 1 are the front wheels, 2 and 3 the rear.
    const TyreSettings& tyres = i < 2 ? p.front : p.rear;
    // Unlike the drivetrain, the replaced curves are not remembered.
    w[i]->setForwardFriction(tyres.forward);
    // Peak sideways grip is extremumValue × stiffness, times the car's own tyreGrip, which presets
    // leave alone. For "drift" that gives 1.1 × 1.2 = 1.32 of the load in front but 0.85 × 0.9 =
    // 0.77 at the rear, so the rear lets go first.
    w[i]->setSidewaysFriction(tyres.sideways);
  }
}

}  // namespace zv
