// The car test track: every car in every driving setup the modes choose, driven through the tests a
// car magazine runs, on a flat 24 km strip (and a 10° ramp), printed as one table.
//
//   zorvanti_car_track      (prints a Markdown table; about a minute)
//
// A driver of its own steers (pure pursuit on the line it is asked to follow) and works the pedals;
// the physics is the game's, stepped in its fixed 0.02 s steps. Columns:
//   0–10, 0–50, 0–100, 402 m   s from rest at full throttle        top      km/h within 60 s
//   100–0, 50–0, 30–0           m braking at full pedal, ABS on / off
//   skid g                      the most lateral g held on a 30 m circle (within 2.5 m of it)
//   roll 0.8g                   degrees of body roll on the circle at 0.75–0.85 g
//   pitch brk / lau             the most pitch, degrees, under the 100–0 (or 50–0) stop / the launch
//   lane                        the fastest entry (km/h) of a 3.5 m lane change over 25 m and back
//                               that stays within 1.2 m of its line; "roll!" if any run to 120 km/h
//                               tipped the car over
//   coast N / gear              m/s² rolling from 52 to 48 km/h in neutral / in gear, off the pedals
//   rev                         km/h reversing at full pedal
//   hill                        m a car stopped on a 10° ramp and let go rolls in 6 s; "up" if it
//                               drives off uphill
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/store/MemoryStore.h"
#include "vehicle/CarController.h"
#include "vehicle/Vehicle.h"
#include "vehicle/VehicleSettings.h"
#include "vehicle/look/CarLamps.h"

namespace {

using zv::CarController;
using zv::DriveInput;
using zv::Vec3;

constexpr double kStep = 0.02;  // s
constexpr float kG = 9.81f;     // m/s²

struct Setup {
  const char* name;    // what the table calls it
  const char* preset;  // the driving-behaviour preset the mode selects
  float torqueLimit;   // N·m the mode caps the engine at, or 0
};
// Parking caps the torque at 50; race, chase and free roam drive the racing preset.
const Setup kSetups[] = {{"parking", "parking", 50}, {"race/chase/free", "racing", 0}, {"drift", "drift", 0}};

// One car on one track, in its own engine.
class Track {
 public:
  Track(int car, const Setup& setup, float rampDegrees = 0)
      : engine_(std::make_unique<zv::MemoryStore>(), ZORVANTI_ASSETS) {
    engine_.log().setEcho(false);
    zv::registerPhysicsClasses(engine_.registry());
    zv::registerVehicleClasses(engine_.registry());
    zv::registerCarLookClasses(engine_.registry());
    engine_.addSystem<zv::PhysicsWorld>(engine_);
    settings_ = &engine_.addSystem<zv::VehicleSettings>(engine_);
    settings_->selectPreset(setup.preset);
    zv::Quat tilt = zv::Quat::euler({-rampDegrees, 0, 0});
    Vec3 start = rampDegrees != 0 ? Vec3{0, -0.5f, 0} + tilt.rotate({0, 1.12f, 0}) : Vec3{0, 0.62f, -11000};
    char objects[1024];
    std::snprintf(objects, sizeof objects,
                  R"J({"name": "track", "objects": [
        {"name": "Ground", "position": [0, -0.5, 0], "rotation": [%g, 0, 0],
         "components": [{"class": "BoxCollider", "size": [400, 1, %d]}]},
        {"prefab": "car%d", "name": "Player(Drift)", "tag": "Player", "position": [%g, %g, %g],
         "rotation": [%g, 0, 0]}]})J",
                  -rampDegrees, rampDegrees != 0 ? 400 : 24000, car, start.x, start.y, start.z, -rampDegrees);
    engine_.scenes().loadFromText(objects, "track.json");
    engine_.scenes().applyPending();
    zv::GameObject* found = engine_.world().find("Player(Drift)");
    if (!found) {
      std::fprintf(stderr, "car_track: the track did not load:\n%s\n", objects);
      std::exit(1);
    }
    car_ = found->getComponent<CarController>();
    if (setup.torqueLimit > 0) car_->settings.engine.maxTorque = setup.torqueLimit;
    drive(DriveInput{}, 1.0);  // settles on its springs
    origin_ = position();
  }

  CarController& car() { return *car_; }
  zv::VehicleSettings& settings() { return *settings_; }
  Vec3 position() const { return car_->object().position(); }
  Vec3 velocity() const { return car_->rigidBody()->velocity(); }
  float kmh() const { return car_->speed(); }
  float forwardKmh() const { return car_->forwardSpeed() * 3.6f; }
  double travelled() const { return distanceFrom(origin_); }
  double distanceFrom(Vec3 p) const { return zv::distance(position(), p); }
  // Degrees: nose up positive, right side down positive.
  float pitch() const {
    return std::asin(std::clamp(car_->object().forward().y, -1.0f, 1.0f)) * zv::kRadToDeg;
  }
  float roll() const { return -std::asin(std::clamp(car_->object().right().y, -1.0f, 1.0f)) * zv::kRadToDeg; }
  bool upright() const { return car_->object().up().y > 0.3f; }
  float yawRate() const { return car_->rigidBody()->angularVelocity().y; }  // rad/s

  void step(const DriveInput& in) {
    car_->setDriverInput(in);
    engine_.frame(kStep);
    time_ += kStep;
  }
  void drive(const DriveInput& in, double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kStep) step(in);
  }
  // Full throttle along the strip until `kmh` (false if the car cannot reach it within 60 s).
  bool reach(float kmh, const std::function<float()>& steer) {
    for (double t = 0; t < 60; t += kStep) {
      if (kmh <= forwardKmh()) return true;
      step(pedals(1, 0, steer()));
    }
    return false;
  }
  // Steering that holds the car on the line x = lateral(z), looking `ahead` metres down the strip.
  float steerTowards(Vec3 target) const {
    const zv::GameObject& o = car_->object();
    Vec3 local = o.inverseTransformPoint(target);
    float lookSq = std::max(1.0f, local.x * local.x + local.z * local.z);
    float wheelbase = 2.6f;
    float angle = std::atan(2 * wheelbase * local.x / lookSq) * zv::kRadToDeg;  // degrees of lock wanted
    float lock = std::max(1.0f, car_->settings.steering.maxAngleAt(kmh()));
    return std::clamp(angle / lock, -1.0f, 1.0f);
  }
  float keepStraight() const {
    return steerTowards(position() + Vec3{0, 0, 10 + kmh() * 0.2f} + Vec3{-position().x, 0, 0});
  }
  static DriveInput pedals(float throttle, float brake, float steer) {
    DriveInput in;
    in.throttle = throttle;
    in.brake = brake;
    in.steer = steer;
    return in;
  }
  double time() const { return time_; }

 private:
  zv::Engine engine_;
  zv::VehicleSettings* settings_ = nullptr;
  CarController* car_ = nullptr;
  Vec3 origin_;
  double time_ = 0;
};

struct Row {
  std::optional<double> t10, t50, t100, t402, top;
  std::optional<double> stop100[2], stop50[2], stop30[2];  // ABS on, off
  std::optional<double> skid, roll08, pitchBrake, pitchLaunch, lane, coastN, coastGear, reverse, hill;
  bool rolledOver = false, hillDrivesUp = false;
};

void launch(int car, const Setup& s, Row& row) {
  Track t(car, s);
  double best = 0, pitch = 0, start = t.time();
  for (double time = 0; time < 60; time += kStep) {
    t.step(Track::pedals(1, 0, t.keepStraight()));
    double v = t.forwardKmh();
    best = std::max(best, v);
    if (time < 3) pitch = std::max(pitch, static_cast<double>(std::abs(t.pitch())));
    if (!row.t10 && v >= 10) row.t10 = t.time() - start;
    if (!row.t50 && v >= 50) row.t50 = t.time() - start;
    if (!row.t100 && v >= 100) row.t100 = t.time() - start;
    if (!row.t402 && t.travelled() >= 402) row.t402 = t.time() - start;
  }
  row.top = best;
  row.pitchLaunch = pitch;
}

// Metres from `kmh` to a stop under the full foot brake, and the most pitch on the way.
std::optional<double> stop(int car, const Setup& s, float kmh, bool abs, double* pitch) {
  Track t(car, s);
  auto straight = [&t] { return t.keepStraight(); };
  // A car that tops out at the speed itself (parking, 30 km/h) brakes from just under it.
  if (!t.reach(kmh - 1, straight)) return std::nullopt;
  t.car().settings.assists.abs = abs;
  Vec3 from = t.position();
  double most = 0;
  for (double time = 0; time < 30 && t.forwardKmh() > 0.5f; time += kStep) {
    t.step(Track::pedals(0, 1, t.keepStraight()));
    most = std::max(most, static_cast<double>(std::abs(t.pitch())));
  }
  if (pitch) *pitch = most;
  return t.distanceFrom(from);
}

void skidpad(int car, const Setup& s, Row& row) {
  constexpr float kRadius = 30;
  Track t(car, s);
  Vec3 centre = t.position() + Vec3{kRadius, 0, 0};  // a circle to the right
  double target = 15, best = 0;
  std::vector<double> window;
  std::vector<double> rollAt08;
  for (double time = 0; time < 120; time += kStep) {
    Vec3 p = t.position() - centre;
    float r = std::sqrt(p.x * p.x + p.z * p.z);
    // The point 8 m further round the circle, clockwise seen from above (a right turn).
    float a = std::atan2(p.x, p.z) - 8.0f / kRadius;
    Vec3 aim = centre + Vec3{std::sin(a) * kRadius, 0, std::cos(a) * kRadius};
    float v = t.forwardKmh();
    float throttle = std::clamp(static_cast<float>(target - v) * 0.15f, 0.0f, 1.0f);
    float brake = v > target + 3 ? 0.3f : 0;
    t.step(Track::pedals(throttle, brake, t.steerTowards(aim)));
    target += kStep * 1.0;  // km/h a second
    bool holding = std::abs(r - kRadius) < 2.5f && time > 5;
    double g = std::abs(t.velocity().length() * t.yawRate()) / kG;
    window.push_back(holding ? g : 0);
    if (window.size() > 50) window.erase(window.begin());
    double mean = 0;
    for (double w : window) mean += w;
    mean /= static_cast<double>(window.size());
    if (window.size() == 50) best = std::max(best, mean);
    if (holding && g > 0.75 && g < 0.85) rollAt08.push_back(std::abs(t.roll()));
    if (r > kRadius + 8 || !t.upright()) break;
  }
  row.skid = best;
  if (!rollAt08.empty()) {
    double sum = 0;
    for (double x : rollAt08) sum += x;
    row.roll08 = sum / static_cast<double>(rollAt08.size());
  }
}

// A lane change at `kmh`: whether the car stays within 1.2 m of the line, and stays upright.
bool laneChange(int car, const Setup& s, float kmh, bool& upright) {
  Track t(car, s);
  float x0 = t.position().x;
  auto straight = [&t] { return t.keepStraight(); };
  if (!t.reach(kmh, straight)) return false;
  float z0 = t.position().z + 5;
  auto lineAt = [&](float z) {
    float d = z - z0;
    auto ease = [](float u) { return 0.5f * (1 - std::cos(zv::kPi * std::clamp(u, 0.0f, 1.0f))); };
    if (d < 25) return x0 + 3.5f * ease(d / 25);
    if (d < 35) return x0 + 3.5f;
    return x0 + 3.5f * (1 - ease((d - 35) / 25));
  };
  double worst = 0;
  upright = true;
  for (double time = 0; time < 8; time += kStep) {
    Vec3 p = t.position();
    float ahead = std::max(6.0f, t.kmh() / 3.6f * 0.5f);
    float aimZ = p.z + ahead;
    t.step(Track::pedals(0.3f, 0, t.steerTowards({lineAt(aimZ), p.y, aimZ})));
    if (p.z > z0) worst = std::max(worst, static_cast<double>(std::abs(p.x - lineAt(p.z))));
    if (!t.upright()) upright = false;
    if (p.z > z0 + 75) break;
  }
  return worst < 1.2 && upright;
}

// m/s² of slowing from 52 to 48 km/h off the pedals, in neutral or in gear.
std::optional<double> coast(int car, const Setup& s, bool neutral) {
  Track t(car, s);
  auto straight = [&t] { return t.keepStraight(); };
  if (!t.reach(53, straight)) return std::nullopt;
  if (neutral) {
    t.settings().automaticGear = false;
    for (int i = 0; i < 20 && t.car().gear() > 0; ++i) {
      t.car().gearShiftDown();
      t.step(Track::pedals(0, 0, t.keepStraight()));
    }
  }
  double from = -1;
  for (double time = 0; time < 120; time += kStep) {
    t.step(Track::pedals(0, 0, t.keepStraight()));
    float v = t.forwardKmh();
    if (from < 0 && v <= 52) from = t.time();
    if (from >= 0 && v <= 48) return (4 / 3.6) / (t.time() - from);
  }
  return from < 0 ? std::nullopt : std::optional<double>(0.0);
}

void reverse(int car, const Setup& s, Row& row) {
  Track t(car, s);
  double most = 0;
  for (double time = 0; time < 20; time += kStep) {
    t.step(Track::pedals(0, 1, 0));
    most = std::max(most, static_cast<double>(-t.forwardKmh()));
  }
  row.reverse = most;
}

void hill(int car, const Setup& s, Row& row) {
  {
    // Stopped on the brake, then let go.
    Track t(car, s, 10);
    t.drive(Track::pedals(0, 1, 0), 1);
    t.drive(DriveInput{}, 0.5);
    Vec3 from = t.position();
    t.drive(DriveInput{}, 6);
    row.hill = t.distanceFrom(from);
  }
  Track t(car, s, 10);
  Vec3 from = t.position();
  t.drive(Track::pedals(1, 0, 0), 4);
  row.hillDrivesUp = t.position().y > from.y + 1;
}

std::string cell(const std::optional<double>& v, const char* format) {
  if (!v) return "—";
  char buf[32];
  std::snprintf(buf, sizeof buf, format, *v);
  return buf;
}

std::string pair(const std::optional<double> (&v)[2]) {
  return cell(v[0], "%.1f") + " / " + cell(v[1], "%.1f");
}

}  // namespace

int main() {
  std::printf(
      "| car | setup | 0–10 s | 0–50 s | 0–100 s | 402 m s | top km/h | 100–0 m ABS/no | 50–0 m ABS/no | "
      "30–0 m ABS/no | skid g | roll° 0.8g | pitch° brk/lau | lane km/h | coast N/gear m/s² | rev km/h | "
      "hill 10° m |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  for (int car = 1; car <= 3; ++car)
    for (const Setup& s : kSetups) {
      Row row;
      launch(car, s, row);
      double pitchBrake = 0;
      for (int abs = 0; abs < 2; ++abs) {
        double* pitch = abs == 0 ? &pitchBrake : nullptr;
        row.stop100[abs] = stop(car, s, 100, abs == 0, pitch);
        row.stop50[abs] = stop(car, s, 50, abs == 0, row.stop100[0] ? nullptr : pitch);
        row.stop30[abs] = stop(car, s, 30, abs == 0, row.stop100[0] || row.stop50[0] ? nullptr : pitch);
      }
      row.pitchBrake = pitchBrake;
      skidpad(car, s, row);
      bool holding = true;
      for (float v = 30; v <= 200 && (holding || v <= 120); v += 10) {
        bool upright = true;
        bool held = laneChange(car, s, v, upright);
        if (!upright && v <= 120) row.rolledOver = true;
        holding = holding && held;
        if (holding) row.lane = v;
      }
      row.coastN = coast(car, s, true);
      row.coastGear = coast(car, s, false);
      reverse(car, s, row);
      hill(car, s, row);
      std::printf(
          "| %d | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s / %s | %s%s | %s / %s | %s | "
          "%s%s |\n",
          car, s.name, cell(row.t10, "%.2f").c_str(), cell(row.t50, "%.2f").c_str(),
          cell(row.t100, "%.1f").c_str(), cell(row.t402, "%.1f").c_str(), cell(row.top, "%.0f").c_str(),
          pair(row.stop100).c_str(), pair(row.stop50).c_str(), pair(row.stop30).c_str(),
          cell(row.skid, "%.2f").c_str(), cell(row.roll08, "%.1f").c_str(),
          cell(row.pitchBrake, "%.1f").c_str(), cell(row.pitchLaunch, "%.1f").c_str(),
          cell(row.lane, "%.0f").c_str(), row.rolledOver ? " roll!" : "", cell(row.coastN, "%.2f").c_str(),
          cell(row.coastGear, "%.2f").c_str(), cell(row.reverse, "%.0f").c_str(),
          cell(row.hill, "%.2f").c_str(), row.hillDrivesUp ? " up" : "");
      std::fflush(stdout);
    }
  return 0;
}
