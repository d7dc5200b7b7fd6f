#pragma once
// The car package's global settings: the on-screen control mode, the driving-behaviour preset and the
// automatic gearbox. An engine system, so it outlives scene loads (in memory only, never saved).
// Reach it with engine.system<VehicleSettings>().
//
// Selecting a preset applies it to the player's car at once (the active car tagged "Player"), and
// to every player car that starts afterwards, in this scene or the next.
#include <cstdint>
#include <string_view>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "vehicle/DrivingPreset.h"

namespace zv {

class Engine;
class CarController;

enum class ControlMode { SteeringWheel = 0, Buttons = 1, Tilt = 2 };

class VehicleSettings : public EngineSystem {
 public:
  explicit VehicleSettings(Engine& engine) : engine_(engine) {}

  ControlMode controlMode = ControlMode::SteeringWheel;
  bool automaticGear = true;

  void setControlMode(ControlMode mode) { controlMode = mode; }
  // False (and logged) for a number outside the preset list; nothing changes then.
  bool selectPreset(int index);
  // The same by the preset's name ("parking", "racing", "drift").
  bool selectPreset(std::string_view name);
  // The selected preset's number, or -1 while none has been selected.
  int selectedPreset() const { return selected_; }
  const std::vector<DrivingPreset>& presets() const { return drivingPresets(); }

  // The player's car in the running scene, or nullptr. Asked every frame by the camera and the
  // controls, so the answer is kept while nothing a tag lookup could see has changed.
  CarController* playerCar() const;
  // Called by a player car as it starts.
  void carStarted(CarController& car) const;

 private:
  Engine& engine_;
  int selected_ = -1;
  mutable Ref<CarController> player_;
  mutable uint64_t playerTags_ = ~uint64_t{0}, playerComponents_ = ~uint64_t{0};
};

}  // namespace zv
