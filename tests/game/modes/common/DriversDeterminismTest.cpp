// The computer drivers give the same world, bit for bit: a 60 s race with its three racers and the
// race pilot at the player's wheel, and a 60 s chase with its three police cars after the city pilot
// at the player's wheel. Each runs twice in one process and hashes every car's place after every
// frame; a driver that reads an unordered container, a pointer order or a value never set gives two
// hashes. Both drives must really happen: the computer cars leave their starts.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/World.h"
#include "game/menu/HubFixture.h"
#include "game/modes/city/CityPilot.h"
#include "game/modes/race/RacePilot.h"
#include "vehicle/CarController.h"

namespace zv::game {
namespace {

void mix(uint64_t& h, float v) {
  const uint32_t bits = std::bit_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) {
    h ^= (bits >> (8 * i)) & 0xff;
    h *= 1099511628211ull;
  }
}

struct Drive {
  uint64_t hash = 14695981039346656037ull;
  float computerCarsTravel = 0;  // m, the computer cars' distances from their starts, summed
};

struct DriveCase {
  const char* scene;
  std::function<void(test::Hub&)> engage;  // puts the pilot at the player's wheel
};

Drive drive(const DriveCase& c) {
  Drive run;
  test::Hub hub([](ProgressStore& s) { s.writeInt("bcars", 1); });
  hub.engine->scenes().load(c.scene);
  hub.frames(2);
  World& w = hub.engine->world();
  hub.frames(11 * 60);  // the countdown, the race's the longer
  c.engage(hub);
  std::vector<CarController*> cars = w.findObjectsOfType<CarController>();
  std::vector<Vec3> starts;
  for (CarController* car : cars) starts.push_back(car->object().position());
  for (int frame = 0; frame < 60 * 60; ++frame) {
    hub.frames(1);
    for (CarController* car : cars) {
      const Vec3 p = car->object().position();
      const Quat q = car->object().rotation();
      for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) mix(run.hash, v);
    }
  }
  for (size_t i = 0; i < cars.size(); ++i)
    if (!cars[i]->isPlayerCar()) run.computerCarsTravel += distance(cars[i]->object().position(), starts[i]);
  return run;
}

class DriversDeterminism : public ::testing::TestWithParam<DriveCase> {};

TEST_P(DriversDeterminism, TheSameDriveTwiceGivesTheSameWorld) {
  const Drive first = drive(GetParam());
  const Drive second = drive(GetParam());
  EXPECT_EQ(first.hash, second.hash);
  EXPECT_GT(first.computerCarsTravel, 150.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Drives, DriversDeterminism,
    ::testing::Values(DriveCase{"race", [](test::Hub& h) { h.the<RacePilot>().engage(); }},
                      DriveCase{"police", [](test::Hub& h) { h.the<CityPilot>().engage(); }}),
    [](const auto& row) { return std::string(row.param.scene); });

}  // namespace
}  // namespace zv::game
