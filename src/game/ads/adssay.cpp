#include "game/ads/adssay.h"

#include "engine/core/Engine.h"

namespace zv::game {

void adssay::start() {
  if (auto* r = world().findObjectOfType<reklamkontrol>()) reklamcode = r->object().getRef<reklamkontrol>();
}

void adssay::show(const char* text) {
  if (saytex) saytex->text = text;
}

void adssay::onEnable() {
  // A panel hidden by someone else mid-count must not leave a second count running.
  cancelInvoke("count");
  show("3");
  invoke("count", kStep, [this] {
    show("2");
    invoke("count", kStep, [this] {
      show("1");
      invoke("count", kStep, [this] {
        show("0");
        if (reklamcode) reklamcode->interstitialAd();
        object().setActive(false);
      });
    });
  });
}

}  // namespace zv::game
