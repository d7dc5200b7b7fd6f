#pragma once
// What a car is, apart from what it is doing: the tuning a scene file, a preset or game code sets,
// grouped by part. Every value has its default inline; the scene file addresses them by the flat
// field names of CarController (given after each field), which the registry maps onto these.
#include <vector>

#include "vehicle/FrictionCurve.h"

namespace zv {

struct EngineSettings {
  float maxTorque = 260;        // N·m at the torque curve's peak            "maxEngineTorque"
  float peakTorqueRPM = 4900;   // rpm where the torque curve peaks       "peakTorqueRPM"
  float lowTorqueShare = 0.3f;  // the curve's floor, share of the peak  "lowTorqueShare"
  float minRPM = 800;           // rpm, idle                                  "minEngineRPM"
  float maxRPM = 7000;          // rpm                                        "maxEngineRPM"
  float inertia = 0.3f;         // kg·m², engine and flywheel                 "engineInertia"
  bool revLimiter = true;       // cuts the throttle at the maximum rpm       "useRevLimiter"
  float maxSpeed = 240;         // km/h, no drive beyond it                   "maxSpeed"
  float downForce = 25;         // N per m/s of forward speed                 "downForce"
  // N·m at the crank that friction and pumping hold back off the throttle, half of it at idle and
  // all of it at the maximum rpm; it is what slows a coasting car.       "engineBrakingTorque"
  float brakingTorque = 150;
  bool useHeat = false;          //                                            "useEngineHeat"
  float heatRate = 1;            // °C/s at full rpm                           "engineHeatRate"
  float coolRate = 0.5f;         // °C/s                                       "engineCoolRate"
  float coolingWaterAbove = 60;  // °C; above it the water cools the engine    "engineCoolingWaterThreshold"
  bool useFuel = false;          //                                            "useFuelConsumption"
  float fuelTankCapacity = 60;   // l                                          "fuelTankCapacity"
  float fuelConsumption = 0.1f;  // l/s at full throttle and full rpm          "fuelConsumptionRate"
  bool useNOS = false;           //                                            "useNOS"
  float nosTorqueMultiplier = 1.6f;  // engine torque times this while boosting  "nosTorqueMultiplier"
  float nosCapacity = 5;             // s of full boost                            "nosCapacity"
  bool useTurbo = false;             //                                            "useTurbo"
  float turboBoost = 0.25f;          // extra torque share at full turbo pressure  "turboBoost"
  bool useExhaustFlame = false;      //                                            "useExhaustFlame"
};

struct GearboxSettings {
  int driveWheels = 1;                                               // 0 front, 1 rear, 2 all  "driveWheels"
  std::vector<float> ratios{2.66f, 1.78f, 1.3f, 1.0f, 0.8f, 0.67f};  // forward gears  "gearRatios"
  float reverseRatio = 3.3f;                                         // "reverseGearRatio"
  float finalDrive = 3.2f;                                           // "finalDriveRatio"
  float shiftUpRPM = 6300;                                           // rpm, automatic box  "gearShiftUpRPM"
  float shiftDownRPM = 3000;                                         // rpm, automatic box  "gearShiftDownRPM"
  float shiftTime = 0.2f;      // s, no drive while shifting  "gearShiftTime"
  float reverseMaxSpeed = 30;  // km/h, no drive beyond it backwards  "maxReverseSpeed"
  // First gear slips its clutch so the engine can rev to launch.  "useClutchMarginAtFirstGear"
  bool clutchMarginAtFirstGear = true;
};

struct SteeringSettings {
  float maxAngle = 40;        // degrees, at rest                          "maxSteerAngle"
  float highSpeedAngle = 10;  // degrees                                   "highSpeedSteerAngle"
  float highSpeedAngleAtSpeed =
      120;                // km/h where the high-speed angle is reached "highSpeedSteerAngleAtSpeed"
  float sensitivity = 4;  // full steering travels in 1 / this seconds "steerSensitivity"

  // Lock allowed at a speed (km/h), degrees.
  float maxAngleAt(float kmh) const;
};

struct BrakeSettings {
  float torque = 2000;           // N·m per wheel          "brakeTorque"
  float handbrakeTorque = 5000;  // N·m per rear wheel     "handbrakeTorque"
  // N·m per wheel that holds a stopped car while no pedal is pressed, so it stays on a slope; the
  // throttle lets go of it.                                 "hillHoldTorque"
  float hillHoldTorque = 1000;
};

// Each assist changes the driving when on.
struct AssistSettings {
  bool steeringHelper = true;  //                                          "useSteeringHelper"
  float steerHelperLinear =
      0.1f;  // 0..1, turns the velocity towards the heading  "steerHelperLinearVelStrength"
  float steerHelperAngular =
      0.1f;  // 0..1, damps yaw the steering did not ask for  "steerHelperAngularVelStrength"
  bool tractionHelper = true;              //                                          "useTractionHelper"
  float tractionHelperStrength = 0.1f;     // 0..1, front grip given up while the car yaws fast
  bool angularDragHelper = false;          //                                          "useAngularDragHelper"
  float angularDragHelperStrength = 0.1f;  // 0..1, more yaw damping with speed
  bool abs = false;                        //                                          "useABS"
  float absThreshold = 0.35f;              // forward slip below -this releases the brake
  bool tcs = true;                         //                                          "useTCS"
  float tcsThreshold = 0.15f;              // forward slip above this cuts drive torque
  float tcsStrength = 1;                   // 0..1
  bool esp = false;                        //                                          "useESP"
  float espThreshold = 0.3f;               // rad of slip-angle difference front / rear
  float espStrength = 0.5f;                // 0..1 of brake torque
  bool counterSteering = false;            //                                          "applyCounterSteering"
  float counterSteeringFactor = 0.5f;      // share of the rear slip angle steered against
  // Holds a slide: beyond driftAssistSlip degrees of body slip the yaw that widens it is taken back,
  // the more the further beyond (strength 0..1), so a slide is held and a spin needs a real push.
  bool driftAssist = false;          //                                                  "useDriftAssist"
  float driftAssistStrength = 0.5f;  //                                                "driftAssistStrength"
  float driftAssistSlip = 35;        // degrees                                        "driftAssistSlip"
};

// Anti-roll bars, N at a full travel difference.
struct AntiRollSettings {
  float front = 1000;  // left / right on the front axle   "antiRollFrontHorizontal"
  float rear = 1000;   // left / right on the rear axle    "antiRollRearHorizontal"
  float pitch = 0;     // front / rear                     "antiRollVertical"
};

// What holds a rolling car back, and what its tyres and body do with the forces.
struct BodySettings {
  float dragArea = 0.68f;            // m², drag coefficient × frontal area          "dragArea"
  float rollingResistance = 0.032f;  // share of a tyre's load, tyres and driveline "rollingResistance"
  // The car's own tyres: every friction curve's value times this.              "tyreGrip"
  float tyreGrip = 1;
  // m above the road where the tyres' forces push the body (its roll centre): the lower, the more
  // the body leans into a bend and dips under the brakes.                    "tyreForceHeight"
  float tyreForceHeight = 0;
};

// One axle's tyres; the curves live on each WheelCollider, so a preset writes them there.
struct TyreSettings {
  FrictionCurve forward, sideways;
};

struct CarSettings {
  EngineSettings engine;
  GearboxSettings gearbox;
  SteeringSettings steering;
  BrakeSettings brakes;
  AssistSettings assists;
  AntiRollSettings antiRoll;
  BodySettings body;
};

}  // namespace zv
