#pragma once
// Shows the ad-coming panel every `counttime` seconds for as long as its object lives. The panel's
// own countdown (adssay) hides it again; a panel still counting when the next showing is due is
// left as it is, so its countdown is not restarted.
// Scenes and scripts know the class as "ADSCOMİNGMANAGER" (with the dotted capital I, as the game
// wrote it); only the C++ name is plain ASCII.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv::game {

class ADSCOMINGMANAGER : public Component {
 public:
  Ref<GameObject> adscoming;  // the ad-coming panel
  int counttime = 120;        // s between two showings

  void start() override;

  static void describe(ClassBuilder<ADSCOMINGMANAGER>& b) {
    b.field("adscoming", &ADSCOMINGMANAGER::adscoming);
    b.field("counttime", &ADSCOMINGMANAGER::counttime).min(0);
  }

 private:
  void showPanel();
};

}  // namespace zv::game
