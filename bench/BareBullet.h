#pragma once
// The anchor the benchmarks measure the game against: a bare Bullet world as Bullet's own samples set
// one up, with its ray-cast vehicle support. Anchors derive from it and add their bodies.
#include <btBulletDynamicsCommon.h>

struct BareBulletWorld {
  BareBulletWorld() {
    world.setGravity({0, -9.81f, 0});
    world.setForceUpdateAllAabbs(false);
  }
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btDefaultVehicleRaycaster raycaster{&world};
  btRaycastVehicle::btVehicleTuning tuning;
};
