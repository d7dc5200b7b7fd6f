#pragma once
// Objects shown and hidden by others: by a button, by following another object, or while this one
// is shown.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {

// Shows and hides `target` (its own object when unset) for buttons. With `follow` set, `target`
// is kept shown exactly while `follow` is, checked after every frame's steps.
class ShowHide : public Component {
 public:
  Ref<GameObject> target;
  Ref<GameObject> follow;

  void lateUpdate() override;
  void show();
  void hide();

  static void describe(ClassBuilder<ShowHide>& b) {
    b.field("target", &ShowHide::target);
    b.field("follow", &ShowHide::follow);
    b.op("show", &ShowHide::show);
    b.op("hide", &ShowHide::hide);
  }

 private:
  GameObject& subject() const { return target ? *target : object(); }
};

// Hides `kapaobje` while its own object is shown, and shows it again when its object is hidden.
class OnEnablefalse : public Component {
 public:
  Ref<GameObject> kapaobje;

  void onEnable() override;
  void onDisable() override;

  static void describe(ClassBuilder<OnEnablefalse>& b) { b.field("kapaobje", &OnEnablefalse::kapaobje); }
};

}  // namespace zv
