/*
 * Pays a result panel's reward a second time and rewrites the panel's labels. Each effect's
 * start() finds the display on the panel and records the reward; WatchAd2() gathers the display
 * afresh and hands it to payDouble, which pays, stops the count-up and removes the effect's own
 * object. Parking and drift read a typed display while race reaches its own by field name, but all
 * reduce it to a RewardDisplay so that the paying step is shared.
 */
#include "game/ads/DoubleEffects.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"
#include "game/ads/RunAccess.h"
#include "game/modes/drift/Paraverdrift.h"
#include "game/modes/parking/Paraver.h"
#include "game/progress/Money.h"

namespace zv::game {

namespace {

// The panel's figure cut toward zero; a figure beyond an int (or not a number) pays nothing.
int wholeReward(float money) {
  // The limit is half the int range because take() doubles the result: 149.9 gives parasa 149 and
  // givesa 298, while 2^30 or more gives 0 instead of overflowing givesa.
  if (!std::isfinite(money) || std::fabs(money) >= static_cast<float>(std::numeric_limits<int>::max() / 2))
    return 0;
  return static_cast<int>(money);
}

RewardDisplay typedDisplay(const Ref<RewardCountUp>& d) {
  if (!d) return {};
  return {d.get(), d->money, d->totalmoney.get(), d->givemoneytex.get()};
}

Ref<Component> componentOn(GameObject* o, const char* className) {
  Component* c = o ? o->getComponent(className) : nullptr;
  return c ? Ref<Component>(o->sharedComponent(c)) : Ref<Component>();
}

// Null when the class has no such field, the field holds no object, or that object has no Text;
// payDouble then skips that label.
Text* textField(const Component& c, const char* name) {
  const FieldInfo* f = c.classInfo().field(name);
  if (!f) return nullptr;
  Value v = f->get(c);
  return v.kind == Value::Kind::Object && v.object ? v.object->getComponent<Text>() : nullptr;
}

}  // namespace

void DoubleEffect::take(const RewardDisplay& d) {
  if (!d.display) return;
  parasa = wholeReward(d.money);
  givesa = 2 * parasa;
}

bool DoubleEffect::payDouble(const RewardDisplay& d) {
  if (paid_) return false;
  if (!d.display) {
    engine().log().write("error", "no result display to double");
    return false;
  }
  take(d);
  // A refused payment leaves paid_ false and the panel untouched, so a later call can try again.
  if (!payRewardAgain(*this, parasa)) return false;
  paid_ = true;
  // Stopped now, not at the end of the frame: its count would write over the labels meanwhile.
  d.display->setEnabled(false);
  world().destroy(*d.display);
  int balance = engine().store().readInt(kParasKey);
  if (d.totalmoney) d.totalmoney->text = std::to_string(balance);
  if (d.givemoneytex) d.givemoneytex->text = "+" + std::to_string(givesa);
  world().destroy(object());
  return true;
}

void watchad2::start() {
  GameObject* panel = world().find(kPanel);
  paras = panel ? panel->getRef<Paraver>() : Ref<Paraver>();
  take(typedDisplay(paras));
}

void watchad2::WatchAd2() {
  engine().log().write("aldı");
  if (payDouble(typedDisplay(paras))) engine().log().write("bastı");
}

void watchad2::describe(ClassBuilder<watchad2>& b) {
  b.field("paras", &watchad2::paras);
  describeDouble(b);
}

void watchad2drift::start() {
  GameObject* panel = world().find(kPanel);
  paras = panel ? panel->getRef<Paraverdrift>() : Ref<Paraverdrift>();
  take(typedDisplay(paras));
}

void watchad2drift::WatchAd2() {
  payDouble(typedDisplay(paras));
}

void watchad2drift::describe(ClassBuilder<watchad2drift>& b) {
  b.field("paras", &watchad2drift::paras);
  describeDouble(b);
}

RewardDisplay watchad2race::display() const {
  if (!paras_) return {};
  const Component& d = *paras_;
  // Looked up by name at run time: renaming the field in the display class would still compile
  // here but find nothing.
  const FieldInfo* money = d.classInfo().field("money");
  Value m = money ? money->get(d) : Value::none();
  return {paras_.get(), static_cast<float>(m.number), textField(d, "totalmoney"),
          textField(d, "givemoneytex")};
}

void watchad2race::start() {
  paras_ = componentOn(world().find(kPanel), kDisplayClass);
  take(display());
}

void watchad2race::WatchAd2() {
  payDouble(display());
}

void watchad2race::describe(ClassBuilder<watchad2race>& b) {
  b.readOnly("paras",
             [](const watchad2race& e) { return e.paras_ ? std::string(kDisplayClass) : std::string(); });
  describeDouble(b);
}

}  // namespace zv::game
