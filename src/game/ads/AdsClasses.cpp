/*
 * Ties the advertising component types to the string names they are registered under. The names
 * are separate from the C++ ones, so renaming a class in code leaves its registered name as it was
 * until the string is changed too.
 */
#include "game/ads/AdsClasses.h"

#include "game/ads/ADSCOMINGMANAGER.h"
#include "game/ads/GaragePieces.h"
#include "game/ads/Offers.h"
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
  // The rewarded offers and what they pay.
  registry.add<watchadparkfinish>("watchadparkfinish");
  registry.add<watchadparkover>("watchadparkover");
  registry.add<watchaddriftfinish>("watchaddriftfinish");
  registry.add<watchaddriftover>("watchaddriftover");
  registry.add<watchadgarage>("watchadgarage");
  registry.add<watchad2>("watchad2");
  registry.add<watchad2drift>("watchad2drift");
  registry.add<watchad2race>("watchad2race");
  registry.add<watchad1>("watchad1");
  registry.add<watchad1drift>("watchad1drift");
  registry.add<giftbt>("giftbt");
  registry.add<WatchParaVer>("WatchParaVer");
  registry.add<notbuy2ac>("notbuy2ac");
}

}  // namespace zv::game
