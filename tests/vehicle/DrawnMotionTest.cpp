// What the screen shows of a moving car: the physics steps every 0.02 s, and a display frame drawn
// only from the last step shows the car standing still in some frames and jumping in others. Drawn
// between its last two steps, the car (and the driving camera behind it) moves on in every frame.
// And a run depends on its inputs alone, not on where the clock stood when its scene was loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "vehicle/CarCamera.h"
#include "vehicle/CarTestKit.h"

namespace zv::test {
namespace {

const char* const kCarAndCamera = R"J(
  {"prefab": "playercar", "name": "Player(Drift)", "tag": "Player", "position": [0, 0.6, -250]},
  {"name": "Camera", "components": [{"class": "Camera"}, {"class": "CarCamera", "target": "Player(Drift)"}]})J";

struct Spread {
  double mean = 0, worst = 0;  // m per frame; the worst frame's share away from the mean
};

Spread spreadOf(const std::vector<double>& advances) {
  Spread s;
  for (double a : advances) s.mean += a;
  s.mean /= static_cast<double>(advances.size());
  for (double a : advances) s.worst = std::max(s.worst, std::abs(a - s.mean) / s.mean);
  return s;
}

TEST(DrawnMotion, ACarAtSteadySpeedAdvancesEvenlyOnScreenInEveryFrame) {
  for (int fps : {30, 60, 75, 120, 144}) {
    SCOPED_TRACE(fps);
    CarTestEngine t;
    ASSERT_TRUE(t.flat(kCarAndCamera));
    CarController& car = *t.player();
    // Up to speed on whole steps, then coasting, which changes the speed by a few per cent a second.
    t.drive(car, input(1), 4);
    car.setDriverInput(input(0));
    const GameObject& camera = *t.find("Camera");
    std::vector<double> carSteps, cameraSteps;
    Vec3 lastCar = car.object().drawnPosition(), lastCamera = camera.position();
    for (int i = 0; i < fps; ++i) {
      t.frames(1, 1.0 / fps);
      Vec3 nowCar = car.object().drawnPosition(), nowCamera = camera.position();
      carSteps.push_back(distance(nowCar, lastCar));
      cameraSteps.push_back(distance(nowCamera, lastCamera));
      lastCar = nowCar;
      lastCamera = nowCamera;
    }
    Spread carSpread = spreadOf(carSteps), cameraSpread = spreadOf(cameraSteps);
    EXPECT_GT(carSpread.mean, 8.0 / fps) << "the car is not moving at a steady speed";
    EXPECT_LT(carSpread.worst, 0.15) << "car, mean " << carSpread.mean << " m a frame";
    EXPECT_LT(cameraSpread.worst, 0.15) << "camera, mean " << cameraSpread.mean << " m a frame";
  }
}

void mix(uint64_t& h, float v) {
  uint32_t bits = std::bit_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) {
    h ^= (bits >> (8 * i)) & 0xff;
    h *= 1099511628211ull;
  }
}

// Loads the scene after `framesBefore` frames of another one, then drives one set manoeuvre at 60 fps,
// changing the inputs at set frames as a player would; the hash is over the car's place every frame.
uint64_t runAfterLoad(CarTestEngine& t, int framesBefore) {
  t.frames(framesBefore);
  if (!t.flat(kCarAndCamera)) return 0;
  uint64_t h = 14695981039346656037ull;
  CarController& car = *t.player();
  for (int frame = 0; frame < 600; ++frame) {
    int phase = frame / 45;
    car.setDriverInput(input(phase % 3 == 2 ? 0 : 1, phase % 3 == 2 ? 0.6f : 0, phase % 2 ? 0.6f : -0.3f));
    t.frames(1);
    Vec3 p = car.object().position();
    Quat q = car.object().rotation();
    for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) mix(h, v);
  }
  return h;
}

TEST(DrawnMotion, TheSameInputsGiveTheSameRunAfterEveryReload) {
  CarTestEngine t;
  uint64_t first = runAfterLoad(t, 0);
  ASSERT_NE(first, 0u);
  // Each reload comes at another point of the 0.02 s step: after 1, 2 and 4 frames of 1/60 s.
  for (int framesBefore : {1, 2, 4}) EXPECT_EQ(runAfterLoad(t, framesBefore), first) << framesBefore;
}

}  // namespace
}  // namespace zv::test
