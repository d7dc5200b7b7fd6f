#pragma once
// Objects that go by themselves: after a time (one-shot effects) or as soon as something starts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {

// Removes its own object `zaman` seconds after it starts. A timed routine: hiding the object
// before then stops it, and the object stays.
class DestroyTime : public Component {
 public:
  float zaman = 1;  // s

  void start() override;

  static void describe(ClassBuilder<DestroyTime>& b) { b.field("zaman", &DestroyTime::zaman).min(0); }

 private:
  Routine removeLater();
};

// Removes its own object `sure` seconds after it starts. A delayed call: it goes on while the
// object is hidden.
class yoket : public Component {
 public:
  float sure = 1;  // s

  void start() override;

  static void describe(ClassBuilder<yoket>& b) { b.field("sure", &yoket::sure).min(0); }
};

// Removes `sil` as it starts, so showing this object is what removes the other.
class StartDestroy : public Component {
 public:
  Ref<GameObject> sil;

  void start() override;

  static void describe(ClassBuilder<StartDestroy>& b) { b.field("sil", &StartDestroy::sil); }
};

}  // namespace zv
