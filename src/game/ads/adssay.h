#pragma once
// The ad-coming panel's countdown: each time the panel shows it counts "3", "2", "1", "0" a second
// apart, then asks for an interstitial and hides the panel.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Widgets.h"
#include "game/ads/reklamkontrol.h"

namespace zv::game {

class adssay : public Component {
 public:
  Ref<reklamkontrol> reklamcode;  // found when it first starts
  Ref<Text> saytex;               // shows the count

  static constexpr double kStep = 1.0;  // s between two numbers

  void onEnable() override;
  void start() override;

  static void describe(ClassBuilder<adssay>& b) {
    b.field("reklamcode", &adssay::reklamcode);
    b.field("saytex", &adssay::saytex);
  }

 private:
  void show(const char* text);
};

}  // namespace zv::game
