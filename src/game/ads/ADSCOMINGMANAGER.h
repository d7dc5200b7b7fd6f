#pragma once
// Shows the ad-coming panel every `counttime` seconds for as long as its object lives. The panel's
// own countdown (adssay) hides it again; a panel still counting when the next showing is due is
// left as it is, so its countdown is not restarted.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv::game {

class ADSCOMİNGMANAGER : public Component {
 public:
  Ref<GameObject> adscoming;  // the ad-coming panel
  int counttime = 120;        // s between two showings

  void start() override;

  static void describe(ClassBuilder<ADSCOMİNGMANAGER>& b) {
    b.field("adscoming", &ADSCOMİNGMANAGER::adscoming);
    b.field("counttime", &ADSCOMİNGMANAGER::counttime).min(0);
  }

 private:
  void showPanel();
};

}  // namespace zv::game
