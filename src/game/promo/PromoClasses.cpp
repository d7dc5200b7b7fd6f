/*
 * Registers the promo components under fixed string names. AppSystem binds each entry's button to
 * "AppEntry" by that string, so the two spellings must stay the same.
 */
#include "game/promo/PromoClasses.h"

#include "engine/core/Registry.h"
#include "game/promo/AppSystem.h"
#include "game/promo/ButtonControl.h"
#include "game/promo/RManager.h"
#include "game/promo/moregamespref.h"
#include "game/promo/yanpanelparaver.h"

namespace zv::game {

void registerPromoClasses(Registry& registry) {
  registry.add<AppSystem>("AppSystem");
  registry.add<AppEntry>("AppEntry");
  registry.add<ButtonControl>("ButtonControl");
  registry.add<RManager>("RManager");
  registry.add<moregamespref>("moregamespref");
  registry.add<yanpanelparaver>("yanpanelparaver");
}

}  // namespace zv::game
