/*
 * showPanel queues itself again each time, even with no panel set, so showings repeat.
 */
#include "game/ads/ADSCOMINGMANAGER.h"

namespace zv::game {

void ADSCOMINGMANAGER::start() {
  invoke("show", counttime, [this] { showPanel(); });
}

void ADSCOMINGMANAGER::showPanel() {
  if (adscoming) adscoming->setActive(true);
  invoke("show", counttime, [this] { showPanel(); });
}

}  // namespace zv::game
