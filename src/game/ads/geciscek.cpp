/*
 * Passes button presses on to the ad controller, looked up once, by object name, shortly after
 * start.
 */
#include "game/ads/geciscek.h"

#include "engine/core/Engine.h"

namespace zv::game {

void geciscek::start() {
  invoke("find", kLookupDelay, [this] {
    if (GameObject* o = world().find("Reklam")) reklam = o->getRef<reklamkontrol>();
  });
}

void geciscek::ac() {
  if (!reklam) return;
  reklam->interstitialAd();
  // The banner goes whether or not an interstitial was ready to show.
  reklam->bannerAdkapa();
}

void geciscek::banneracs() {
  if (reklam) reklam->bannerAdac();
}

void geciscek::bannerAdkapa() {
  if (reklam) reklam->bannerAdkapa();
}

}  // namespace zv::game
