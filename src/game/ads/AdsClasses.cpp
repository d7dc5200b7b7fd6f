#include "game/ads/AdsClasses.h"

#include "game/ads/ADSCOMINGMANAGER.h"
#include "game/ads/adssay.h"
#include "game/ads/geciscek.h"
#include "game/ads/reklamcek.h"
#include "game/ads/reklamkontrol.h"

namespace zv::game {

void registerAdsClasses(Registry& registry) {
  registry.add<reklamkontrol>("reklamkontrol");
  registry.add<reklamcek>("reklamcek");
  registry.add<geciscek>("geciscek");
  registry.add<ADSCOMINGMANAGER>("ADSCOMİNGMANAGER");
  registry.add<adssay>("adssay");
}

}  // namespace zv::game
