// The driving-behaviour presets. Each row is a complete handling set; selecting one copies it onto the
// player's car. Engine, gearbox and mass stay the car's own (a mode may limit the torque itself).
#include "vehicle/CarController.h"
#include "vehicle/DrivingPreset.h"

namespace zv {

const std::vector<DrivingPreset>& drivingPresets() {
  //                    extremum slip, value, asymptote slip, value, stiffness
  static const std::vector<DrivingPreset> presets = {
      // 0: a planted parking car: full lock, every assist on, tyres that never let go.
      {"parking",
       45,
       25,
       60,
       3,
       true,
       0.4f,
       0.4f,
       true,
       0.3f,
       true,
       0.3f,
       true,
       true,
       true,
       false,
       0,
       3000,
       3000,
       0,
       3000,
       {0.4f, 1.2f, 0.8f, 0.8f, 1.2f},
       {0.2f, 1.3f, 0.5f, 1.0f, 1.3f},
       {0.4f, 1.2f, 0.8f, 0.8f, 1.2f},
       {0.2f, 1.3f, 0.5f, 1.0f, 1.3f}},
      // 1: a grippy racing car: stiff bars, grip that stays near its peak past the limit.
      {"racing",
       38,
       12,
       140,
       4,
       true,
       0.25f,
       0.25f,
       true,
       0.2f,
       false,
       0,
       true,
       true,
       false,
       false,
       0,
       5000,
       4000,
       500,
       4000,
       {0.3f, 1.1f, 0.8f, 0.75f, 1.3f},
       {0.18f, 1.15f, 0.5f, 0.9f, 1.4f},
       {0.3f, 1.1f, 0.8f, 0.75f, 1.3f},
       {0.18f, 1.2f, 0.5f, 0.95f, 1.5f}},
      // 2: a loose drift car: a rear that lets go and stays sliding, counter-steer to hold the angle.
      {"drift",
       50,
       30,
       150,
       5,
       true,
       0.05f,
       0.05f,
       true,
       0.1f,
       false,
       0,
       false,
       false,
       false,
       true,
       0.6f,
       2000,
       2000,
       0,
       6000,
       {0.4f, 1.0f, 0.8f, 0.6f, 1.1f},
       {0.25f, 1.1f, 0.6f, 0.85f, 1.2f},
       {0.4f, 1.0f, 0.8f, 0.6f, 1.1f},
       {0.2f, 0.85f, 0.5f, 0.55f, 0.9f}},
  };
  return presets;
}

void CarController::applyPreset(const DrivingPreset& p) {
  maxSteerAngle = p.maxSteerAngle;
  highSpeedSteerAngle = p.highSpeedSteerAngle;
  highSpeedSteerAngleAtSpeed = p.highSpeedSteerAngleAtSpeed;
  steerSensitivity = p.steerSensitivity;
  useSteeringHelper = p.useSteeringHelper;
  steerHelperLinearVelStrength = p.steerHelperLinearVelStrength;
  steerHelperAngularVelStrength = p.steerHelperAngularVelStrength;
  useTractionHelper = p.useTractionHelper;
  tractionHelperStrength = p.tractionHelperStrength;
  useAngularDragHelper = p.useAngularDragHelper;
  angularDragHelperStrength = p.angularDragHelperStrength;
  useABS = p.useABS;
  useTCS = p.useTCS;
  useESP = p.useESP;
  applyCounterSteering = p.applyCounterSteering;
  counterSteeringFactor = p.counterSteeringFactor;
  antiRollFrontHorizontal = p.antiRollFrontHorizontal;
  antiRollRearHorizontal = p.antiRollRearHorizontal;
  antiRollVertical = p.antiRollVertical;
  handbrakeTorque = p.handbrakeTorque;
  auto w = wheels();
  for (size_t i = 0; i < 4; ++i) {
    bool front = i < 2;
    w[i]->setForwardFriction(front ? p.frontForward : p.rearForward);
    w[i]->setSidewaysFriction(front ? p.frontSideways : p.rearSideways);
  }
}

}  // namespace zv
