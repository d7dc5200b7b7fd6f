/*
 * Passes one registry through the register function of each game subsystem in turn; the class
 * names are given in those functions. A new subsystem needs its include and its call here, or its
 * classes do not reach the registry by this route.
 */
#include "game/Register.h"

#include "game/ads/AdsClasses.h"
#include "game/garage/GarageClasses.h"
#include "game/ingame/IngameClasses.h"
#include "game/menu/MenuClasses.h"
#include "game/modes/drift/DriftClasses.h"
#include "game/modes/parking/ParkingClasses.h"
#include "game/modes/police/PoliceClasses.h"
#include "game/modes/race/RaceClasses.h"
#include "game/promo/PromoClasses.h"
#include "game/tuning/TuningClasses.h"

namespace zv::game {

// One line per subsystem.
void registerGameClasses(Registry& registry) {
  registerMenuClasses(registry);
  registerAdsClasses(registry);
  registerTuningClasses(registry);
  registerGarageClasses(registry);
  registerIngameClasses(registry);
  registerParkingClasses(registry);
  registerDriftClasses(registry);
  registerPromoClasses(registry);
  registerPoliceFreeClasses(registry);
  registerRaceClasses(registry);
}

}  // namespace zv::game
