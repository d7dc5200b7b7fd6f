#pragma once
// The main menu's press-to-start gate: the menu stays hidden behind a prompt until the first press,
// and the device's screen is kept awake from then on. It reacts to every press while it runs, so it
// sits on the prompt object, which the first press hides. It must come after the hub's controller in
// scene order, since the controller shows the menu as it starts.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv::game {

class GameStart : public Component {
 public:
  Ref<GameObject> menu;      // the main-menu panel
  Ref<GameObject> money;     // the balance display
  Ref<GameObject> pressbtn;  // the press-to-start prompt
  Ref<AudioSource> click;

  void start() override;
  void update() override;

  static void describe(ClassBuilder<GameStart>& b) {
    b.field("menu", &GameStart::menu);
    b.field("money", &GameStart::money);
    b.field("pressbtn", &GameStart::pressbtn);
    b.field("click", &GameStart::click);
  }
};

}  // namespace zv::game
