#pragma once
// A driving-behaviour preset: the handling a mode asks for, as one named settings value. Selecting
// one copies its steering, assists, anti-roll bars, handbrake and tyres onto the player's car, and
// the drivetrain values it names; what it leaves unnamed (and the mass) stays the car's own (a mode
// may limit the torque itself).
#include <string_view>
#include <vector>

#include "vehicle/CarSettings.h"

namespace zv {

// Drivetrain values a preset may set; empty or 0 keeps the car's own.
struct PresetDrivetrain {
  std::vector<float> ratios;  // forward gears
  float finalDrive = 0;
  float maxSpeed = 0;       // km/h
  float brakingTorque = 0;  // N·m, engine braking
};

struct DrivingPreset {
  std::string_view name;
  SteeringSettings steering;
  AssistSettings assists;
  AntiRollSettings antiRoll;
  float handbrakeTorque = 5000;  // N·m per rear wheel
  TyreSettings front, rear;
  PresetDrivetrain drivetrain;
};

// The package's preset list, in number order: 0 "parking", 1 "racing", 2 "drift".
const std::vector<DrivingPreset>& drivingPresets();
// The preset of that name, or nullptr.
const DrivingPreset* findDrivingPreset(std::string_view name);

}  // namespace zv
