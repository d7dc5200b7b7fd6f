/*
 * Binds class names to component types for the police chase, free roam and the city they share, so
 * that these types can be looked up by name. The one function makes an add call per type on the
 * registry it is given and keeps no state. Each string repeats the C++ class name exactly, small
 * initials included.
 */
#include "game/modes/police/PoliceClasses.h"

#include "game/modes/city/CityBuilder.h"
#include "game/modes/city/CityPilot.h"
#include "game/modes/city/freespawn.h"
#include "game/modes/free/CoinField.h"
#include "game/modes/free/CoinSpin.h"
#include "game/modes/free/coin.h"
#include "game/modes/police/Buttonspolice.h"
#include "game/modes/police/Explosion.h"
#include "game/modes/police/LightBar.h"
#include "game/modes/police/Paraverpolice.h"
#include "game/modes/police/PoliceDriver.h"
#include "game/modes/police/PoliceManager.h"

namespace zv::game {

void registerPoliceFreeClasses(Registry& registry) {
  registry.add<PoliceManager>("PoliceManager");
  registry.add<Paraverpolice>("Paraverpolice");
  registry.add<Buttonspolice>("Buttonspolice");
  registry.add<PoliceDriver>("PoliceDriver");
  registry.add<LightBar>("LightBar");
  registry.add<Explosion>("Explosion");
  registry.add<coin>("coin");
  registry.add<freespawn>("freespawn");
  registry.add<CoinField>("CoinField");
  registry.add<CoinSpin>("CoinSpin");
  registry.add<CityBuilder>("CityBuilder");
  registry.add<CityPilot>("CityPilot");
}

}  // namespace zv::game
