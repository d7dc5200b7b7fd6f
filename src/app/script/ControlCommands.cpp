/*
 * Adds the script commands that choose the control mode and put a prefab into the scene. Both
 * return an empty string for success or a message, and check their word count first.
 */
#include "app/script/ControlCommands.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "vehicle/VehicleSettings.h"

namespace zv::app {

namespace {
bool toFloat(const std::string& s, float& out) {
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  // An empty string leaves `end` on the terminator and would pass as 0, hence the separate test.
  return !s.empty() && end && *end == 0;
}
}  // namespace

void registerControlCommands(ScriptRunner& runner) {
  runner.addCommand("controls", [](ScriptRunner& r, const std::vector<std::string>& w) -> std::string {
    auto* settings = r.engine().system<VehicleSettings>();
    if (!settings) return "the car package's settings are not running";
    if (w.size() != 1) return "controls needs wheel, buttons or tilt";
    if (w[0] == "wheel")
      settings->setControlMode(ControlMode::SteeringWheel);
    else if (w[0] == "buttons")
      settings->setControlMode(ControlMode::Buttons);
    else if (w[0] == "tilt")
      settings->setControlMode(ControlMode::Tilt);
    else
      return "controls needs wheel, buttons or tilt, got \"" + w[0] + "\"";
    return {};
  });
  runner.addCommand("spawn", [](ScriptRunner& r, const std::vector<std::string>& w) -> std::string {
    if (w.size() != 1 && w.size() != 4 && w.size() != 5) return "spawn needs PREFAB [X Y Z [YAW]]";
    float v[4] = {0, 0, 0, 0};
    // All numbers are read before the prefab is created, so a bad one leaves the scene as it was.
    // Word i goes to v[i - 1], which puts YAW, word 4, in v[3].
    for (size_t i = 1; i < w.size(); ++i)
      if (!toFloat(w[i], v[i - 1])) return "spawn: \"" + w[i] + "\" is not a number";
    GameObject* o = r.engine().scenes().instantiate(unquote(w[0]));
    if (!o) return "spawn: " + r.engine().scenes().lastError();
    if (w.size() >= 4) {
      // The yaw is multiplied onto the prefab's own rotation instead of replacing it.
      Quat rot = w.size() == 5 ? Quat::yaw(v[3]) * o->rotation() : o->rotation();
      r.engine().teleport(*o, {v[0], v[1], v[2]}, rot);
    }
    return {};
  });
}

}  // namespace zv::app
