#pragma once
// Suspension and camber presets: what each preset number sets on the front and the rear axle.
// An axle without a value keeps what it has. The garage's own lowered buttons set 0.02 m where the
// tuning applier sets 0.01 m for the same presets; a car lowered in the garage drops a little more
// the moment the garage re-applies the saved tuning.
#include <array>
#include <optional>

#include "vehicle/CarController.h"

namespace zv::game {

struct AxleValues {
  std::optional<float> front, rear;
};

inline constexpr float kTravelNormal = 0.1f, kTravelRaised = 0.2f;  // m
inline constexpr float kTravelLoweredApplied = 0.01f;               // m, the applier's lowered travel
inline constexpr float kTravelLoweredGarage = 0.02f;                // m, the garage buttons' lowered travel
inline constexpr int kSuspensionPresets = 7, kCamberPresets = 4;

// Preset 0 normal, 1 all raised, 2 all lowered, 3 front raised, 4 rear raised, 5 front lowered,
// 6 rear lowered; any other number changes nothing.
inline AxleValues suspensionPreset(int preset, float lowered) {
  switch (preset) {
    case 0:
      return {kTravelNormal, kTravelNormal};
    case 1:
      return {kTravelRaised, kTravelRaised};
    case 2:
      return {lowered, lowered};
    case 3:
      return {kTravelRaised, std::nullopt};
    case 4:
      return {std::nullopt, kTravelRaised};
    case 5:
      return {lowered, std::nullopt};
    case 6:
      return {std::nullopt, lowered};
    default:
      return {};
  }
}

// Camber in degrees: 0 none, 1 front 3 and rear 5, 2 front 10, 3 rear 10.
inline AxleValues camberPreset(int preset) {
  switch (preset) {
    case 0:
      return {0.0f, 0.0f};
    case 1:
      return {3.0f, 5.0f};
    case 2:
      return {10.0f, std::nullopt};
    case 3:
      return {std::nullopt, 10.0f};
    default:
      return {};
  }
}

// The car's wheels front left, front right, rear left, rear right (null where the car has none).
inline std::array<WheelCollider*, 4> carWheels(CarController& car) {
  return {car.frontLeftWheel.get(), car.frontRightWheel.get(), car.rearLeftWheel.get(),
          car.rearRightWheel.get()};
}

inline void setTravel(CarController& car, const AxleValues& v) {
  auto w = carWheels(car);
  for (size_t i = 0; i < 4; ++i) {
    const auto& value = i < 2 ? v.front : v.rear;
    if (w[i] && value) w[i]->suspensionDistance = *value;
  }
}

inline void setCamber(CarController& car, const AxleValues& v) {
  auto w = carWheels(car);
  for (size_t i = 0; i < 4; ++i) {
    const auto& value = i < 2 ? v.front : v.rear;
    if (w[i] && value) w[i]->camber = *value;
  }
}

}  // namespace zv::game
