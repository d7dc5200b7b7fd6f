// The same drive gives the same world, bit for bit: four cars on fixed inputs crash into each other
// and into a stack of crates for 60 s, and a hash over every body's transform after every step must
// come out the same in every run and in every build (the optimised one and the sanitizer one). A
// change that alters the car's physics on purpose changes kExpectedHash; one that was not meant to
// (an uninitialised value, an unordered container, a pointer-keyed order) shows up here first.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "vehicle/CarTestKit.h"

namespace zv::test {
namespace {

// The run's hash as computed on this machine by both builds; see the file comment.
constexpr uint64_t kExpectedHash = 0x091089ee627f98be;

struct Drive {
  const char* car;
  DriveInput first;   // for the first 8 s
  DriveInput second;  // from then on
};

// Two cars meet head on, one cuts across them, one spins through the crates under the handbrake.
const Drive kDrives[] = {
    {"CarA", input(1, 0, 0.05f), input(0.6f, 0, -0.5f)},
    {"CarB", input(1, 0, -0.05f), input(0.8f, 0, 0.4f)},
    {"CarC", input(0.8f, 0, 0.15f), input(0, 1, 0)},
    {"CarD", input(1, 0, 0.3f, 0), input(1, 0, 1, 1)},
};

const char* const kScene = R"(
  {"prefab": "playercar", "name": "CarA", "position": [0, 0.6, -40], "rotation": [0, 0, 0]},
  {"prefab": "playercar", "name": "CarB", "position": [1, 0.6, 40], "rotation": [0, 180, 0]},
  {"prefab": "playercar", "name": "CarC", "position": [-45, 0.6, 2], "rotation": [0, 90, 0]},
  {"prefab": "playercar", "name": "CarD", "position": [30, 0.6, -30], "rotation": [0, -45, 0]},
  {"name": "Crate1", "position": [8, 0.5, 0],
   "components": [{"class": "RigidBody", "mass": 80}, {"class": "BoxCollider", "size": [1, 1, 1]}]},
  {"name": "Crate2", "position": [8, 1.5, 0],
   "components": [{"class": "RigidBody", "mass": 80}, {"class": "BoxCollider", "size": [1, 1, 1]}]},
  {"name": "Crate3", "position": [8.5, 2.5, 0.2],
   "components": [{"class": "RigidBody", "mass": 80}, {"class": "BoxCollider", "size": [1, 1, 1]}]})";

void mix(uint64_t& h, float v) {
  // FNV-1a over the float's bits: -0 and 0 differ, as they would in the next step's arithmetic.
  uint32_t bits = std::bit_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) {
    h ^= (bits >> (8 * i)) & 0xff;
    h *= 1099511628211ull;
  }
}

struct DriveResult {
  uint64_t hash = 14695981039346656037ull;
  int contacts = 0;  // steps on which a car touched another body (the drive must really collide)
};

DriveResult drive() {
  DriveResult run;
  CarTestEngine t;
  if (!t.flat(kScene)) return run;
  std::vector<RigidBody*> bodies = t.engine.world().findObjectsOfType<RigidBody>();
  for (const Drive& d : kDrives) t.car(d.car)->setDriverInput(d.first);
  const int steps = 3000;  // 60 s at 0.02 s
  for (int i = 0; i < steps; ++i) {
    if (i == 400)
      for (const Drive& d : kDrives) t.car(d.car)->setDriverInput(d.second);
    t.seconds(0.02);
    for (RigidBody* b : bodies) {
      Vec3 p = b->object().position();
      Quat q = b->object().rotation();
      for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) mix(run.hash, v);
    }
    Vec3 a = t.car("CarA")->object().position(), b = t.car("CarB")->object().position();
    run.contacts += distance(a, b) < 4.5f;
  }
  return run;
}

TEST(Determinism, SixtySecondsOfCrashingCarsHashTheSameInEveryRunAndBuild) {
  DriveResult first = drive();
  DriveResult second = drive();
  EXPECT_GT(first.contacts, 0) << "the cars never met: the drive no longer tests contacts";
  EXPECT_EQ(first.hash, second.hash) << "two runs in one build differ";
  EXPECT_EQ(first.hash, kExpectedHash) << "this build's hash: 0x" << std::hex << first.hash;
}

}  // namespace
}  // namespace zv::test
