#pragma once
// The parking distance sensor on the player's car: six rays in the car's horizontal plane, three
// forward (straight, 20° right, 20° left) and three backward (straight, 20° either side), measure
// the nearest obstacles, and one of three warning sounds plays: far (between `orta` and `uzak`),
// middle (between `yakin` and `orta`) or near (`yakin` or closer). A sound plays while its object is
// shown. The bands are tried far to near, so a far reading on one side outranks a nearer one on the
// other; a reading on a limit itself matches no band and leaves the sound that plays.
//
// Distances (m) are measured from the sensor object's position and rounded to the millimetre, the
// sensor's resolution, so an obstacle placed on a limit reads as exactly that limit. A ray that stops
// hitting keeps its last distance. The car's own body is not seen.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/physics/PhysicsWorld.h"

namespace zv::game {

enum class SensorBand { Keep, Silent, Far, Middle, Near };

// The band for the shortest front and rear readings (m) and the three limits (m).
SensorBand sensorBand(float front, float rear, float uzak, float orta, float yakin);

class SensorScript : public Component {
 public:
  static constexpr uint32_t kRayLayers = kAllLayers & ~(1u << 2);  // every layer but "ignore rays" (2)

  float onsensor = 0;    // m, shortest front reading
  float arkasensor = 0;  // m, shortest rear reading
  float uzak = 3.5f;     // m, outer limit of the far band
  float orta = 3;        // m, between far and middle
  float yakin = 2.5f;    // m, limit of the near band
  Ref<GameObject> uzakses, ortases, yakinses;

  void start() override;
  void fixedUpdate() override;

  static void describe(ClassBuilder<SensorScript>& b);

 private:
  // Casts one ray turned `degrees` to the right of forward; keeps `field` when it hits nothing.
  void cast(float degrees, float& field);
  void sound(const Ref<GameObject>& on);

  RayHit hit_;
  float distanceonorta_ = 0, distanceonsag_ = 0, distanceonsol_ = 0;
  float distancearkaorta_ = 0, distancearkasag_ = 0, distancearkasol_ = 0;
  const RigidBody* ownBody_ = nullptr;
  SensorBand logged_ = SensorBand::Keep;  // band last written to the log
};

}  // namespace zv::game
