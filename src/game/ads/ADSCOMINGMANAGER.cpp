#include "game/ads/ADSCOMINGMANAGER.h"

namespace zv::game {

void ADSCOMİNGMANAGER::start() {
  invoke("show", counttime, [this] { showPanel(); });
}

void ADSCOMİNGMANAGER::showPanel() {
  if (adscoming) adscoming->setActive(true);
  invoke("show", counttime, [this] { showPanel(); });
}

}  // namespace zv::game
