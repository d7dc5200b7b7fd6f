/*
 * Enters the tuning components in the caller's registry, each under a string that equals its C++
 * class name.
 */
#include "game/tuning/TuningClasses.h"

#include "game/tuning/CarParts.h"
#include "game/tuning/CarSelect.h"
#include "game/tuning/LoadGarage.h"
#include "game/tuning/Plate.h"
#include "game/tuning/ShowroomHelpers.h"
#include "game/tuning/TunePrefs.h"

namespace zv::game {

// TunePrefs, TunePrefs2 and TunePrefs3 need an entry each: the car number that selects their saved
// keys is fixed by the default constructor, not by a field.
void registerTuningClasses(Registry& registry) {
  registry.add<CarSelect>("CarSelect");
  registry.add<LoadGarage>("LoadGarage");
  registry.add<CarParts>("CarParts");
  registry.add<TunePrefs>("TunePrefs");
  registry.add<TunePrefs2>("TunePrefs2");
  registry.add<TunePrefs3>("TunePrefs3");
  registry.add<spoilerstock>("spoilerstock");
  registry.add<turnwheels>("turnwheels");
  registry.add<WheelControl>("WheelControl");
  registry.add<modifiestartcam>("modifiestartcam");
  registry.add<FollowTarget>("FollowTarget");
  registry.add<Plaka>("Plaka");
  registry.add<PlakaYaz>("PlakaYaz");
}

}  // namespace zv::game
