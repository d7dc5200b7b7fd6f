#pragma once
// The main menu's prompts: counts the screen's openings in the progress store and shows the
// more-games prompt every 3rd opening and the rate-us prompt every 2nd, until the player has agreed
// to rate. Agreeing from the prompt pays the rating reward once and starts the store's review flow.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/promo/RManager.h"

namespace zv::game {

class moregamespref : public Component {
 public:
  static constexpr int kRatingReward = 5000;

  Ref<GameObject> moregameimage;          // the more-games prompt
  Ref<GameObject> rateusimage;            // the rate-us prompt
  Ref<RManager> rmanager;                 // looked up when the screen starts
  std::string developerURL;               // the studio's store page; empty: the setting links.developer
  std::string moneyprefabname = "paras";  // the key the rating reward is paid into

  void start() override;

  void linkgir();
  void rateokgir();
  void paraver();
  // The prompts' "later" buttons.
  void moregamekapa();
  void rateuskapa();

  static void describe(ClassBuilder<moregamespref>& b) {
    b.field("moregameimage", &moregamespref::moregameimage);
    b.field("rateusimage", &moregamespref::rateusimage);
    b.field("rmanager", &moregamespref::rmanager);
    b.field("developerURL", &moregamespref::developerURL);
    b.field("moneyprefabname", &moregamespref::moneyprefabname);
    b.op("linkgir", &moregamespref::linkgir);
    b.op("rateokgir", &moregamespref::rateokgir);
    b.op("paraver", &moregamespref::paraver);
    b.op("moregamekapa", &moregamespref::moregamekapa);
    b.op("rateuskapa", &moregamespref::rateuskapa);
  }
};

}  // namespace zv::game
