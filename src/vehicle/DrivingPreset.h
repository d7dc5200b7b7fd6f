#pragma once
// A driving-behaviour preset: the handling values a mode asks for, as one row of data. The preset
// list (drivingPresets()) holds 0 a planted parking car, 1 a grippy racing car, 2 a loose drift car.
#include <string>
#include <vector>

#include "vehicle/FrictionCurve.h"

namespace zv {

struct DrivingPreset {
  std::string name;
  float maxSteerAngle;               // degrees
  float highSpeedSteerAngle;         // degrees
  float highSpeedSteerAngleAtSpeed;  // km/h
  float steerSensitivity;            // 1/s
  bool useSteeringHelper;
  float steerHelperLinearVelStrength;
  float steerHelperAngularVelStrength;
  bool useTractionHelper;
  float tractionHelperStrength;
  bool useAngularDragHelper;
  float angularDragHelperStrength;
  bool useABS, useTCS, useESP;
  bool applyCounterSteering;
  float counterSteeringFactor;
  float antiRollFrontHorizontal, antiRollRearHorizontal, antiRollVertical;  // N at a full travel difference
  float handbrakeTorque;                                                    // N·m
  FrictionCurve frontForward, frontSideways, rearForward, rearSideways;
};

// The package's preset list, in number order.
const std::vector<DrivingPreset>& drivingPresets();

}  // namespace zv
