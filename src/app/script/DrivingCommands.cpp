#include "app/script/DrivingCommands.h"

#include <cmath>
#include <cstdlib>

#include "game/tuning/CarSelect.h"
#include "vehicle/CarController.h"
#include "vehicle/VehicleSettings.h"

namespace zv::app {

namespace {
// The car the player sees, as the game finds it: in a scene's first frame the car package's own
// lookup would give car 1, which the car selector is about to hide (its holder is still shown, the
// selected car's not yet). When the car itself was put away (the free drift's challenge car drives
// in its place), and in a scene without it (the sandbox), the car package's tagged player car.
CarController* playerCar(Engine& e) {
  if (GameObject* car = game::playerCar(e.world()); car && car->activeSelf())
    if (auto* controller = car->getComponent<CarController>()) return controller;
  auto* settings = e.system<VehicleSettings>();
  return settings ? settings->playerCar() : nullptr;
}
}  // namespace

void registerDrivingCommands(ScriptRunner& runner) {
  runner.addCommand("drive", [](ScriptRunner& r, const std::vector<std::string>& words) -> std::string {
    CarController* car = playerCar(r.engine());
    if (!car) return "drive: no player car (tagged \"Player\") in the scene";
    if (words.size() == 1 && words[0] == "release") {
      car->holdDriverInput(std::nullopt);
      return {};
    }
    if (words.empty()) return "drive needs throttle=F brake=F steer=F handbrake=F (any of them) or release";
    // Starts from the inputs already held, or else the car's present ones. `in` is a copy handed
    // over only after the loop, so in `throttle=1 brake=x` the bad second word leaves the throttle
    // untouched as well.
    DriveInput in = car->heldDriverInput() ? *car->heldDriverInput() : car->driverInput();
    for (const auto& w : words) {
      size_t eq = w.find('=');
      // Without an equals sign `eq` is npos and the key is the whole word, so a bare `brake` finds
      // its slot; the npos test below is what refuses it.
      std::string key = w.substr(0, eq);
      float* slot = key == "throttle"    ? &in.throttle
                    : key == "brake"     ? &in.brake
                    : key == "steer"     ? &in.steer
                    : key == "handbrake" ? &in.handbrake
                    : key == "boost"     ? &in.boost
                                         : nullptr;
      if (!slot || eq == std::string::npos)
        return "drive: \"" + w + "\" is not throttle=, brake=, steer= or handbrake=";
      std::string text = w.substr(eq + 1);
      char* end = nullptr;
      float v = std::strtof(text.c_str(), &end);
      if (text.empty() || *end != 0 || !std::isfinite(v)) return "drive: \"" + text + "\" is not a number";
      *slot = v;  // the car clamps it to the input's range
    }
    car->holdDriverInput(in);
    return {};
  });
  runner.addCommand("drift", [](ScriptRunner& r, const std::vector<std::string>& words) -> std::string {
    CarController* car = playerCar(r.engine());
    if (!car) return "drift: no player car (tagged \"Player\") in the scene";
    if (words.size() != 1) return "drift needs on, off or auto";
    if (words[0] == "on")
      car->holdDrifting(true);
    else if (words[0] == "off")
      car->holdDrifting(false);
    else if (words[0] == "auto")
      car->holdDrifting(std::nullopt);
    else
      return "drift needs on, off or auto, got \"" + words[0] + "\"";
    return {};
  });
}

}  // namespace zv::app
