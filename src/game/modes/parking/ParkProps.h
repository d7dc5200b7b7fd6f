#pragma once
// The pieces parking levels are made of: parked cars, cones, walls, kerbs, barriers, pillars, painted
// lines and trigger volumes. Each is made detached, below `parent`; `made` keeps it alive until the
// level is adopted into the scene.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/modes/parking/ParkLevels.h"

namespace zv::game {

using Made = std::vector<std::shared_ptr<GameObject>>;

// Shared materials of the markings; their colour shows the parking state.
inline constexpr const char* kSlotMaterial = "parkslot";
inline constexpr const char* kStageMaterial[2] = {"parkstage1", "parkstage2"};

// An empty object at a place on the ground (m) with a heading (degrees).
GameObject& makeObject(World& world, Made& made, std::string name, GameObject* parent, Vec3 position,
                       float yaw = 0);
void makeProp(World& world, Made& made, GameObject& parent, PropKind kind, Vec3 position, float yaw,
              float length, int variant);
// A painted line `length` m long along the object's z, on the ground.
void makeLine(World& world, Made& made, GameObject& parent, Vec3 localCentre, float length, bool alongZ,
              const std::string& material);
// A trigger box standing on the ground, `size` m.
GameObject& makeTrigger(World& world, Made& made, GameObject& parent, std::string name, Vec3 localCentre,
                        Vec3 size);

}  // namespace zv::game
