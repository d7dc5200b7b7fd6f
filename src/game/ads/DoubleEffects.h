#pragma once
// The double-reward effects of the result panels. Each pays the panel's reward once more, so the
// level leaves the player with exactly twice its reward, stops the panel's count-up and shows the
// new balance with "+" and twice the reward, then removes its own object (the offer button with it),
// so it pays once: a later reward for its offer finds nothing to pay.
//
// The reward is the result display's `money`, cut to a whole number (`parasa`; `givesa` is twice
// it). It is read when the effect starts and read again when it pays, in case the display's figure
// was still settling as the panel came up.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {
class Text;
}

namespace zv::game {

class Paraver;
class Paraverdrift;

// What the effects need of a result display.
struct RewardDisplay {
  Component* display = nullptr;
  float money = 0;
  Text* totalmoney = nullptr;
  Text* givemoneytex = nullptr;
};

class DoubleEffect : public Component {
 public:
  int parasa = 0;  // the reward, whole
  int givesa = 0;  // twice the reward, as the label shows it

  static constexpr const char* kPanel = "CanvasFinish";

 protected:
  template <typename T>
  static void describeDouble(ClassBuilder<T>& b) {
    b.field("parasa", &T::parasa);
    b.field("givesa", &T::givesa);
    b.op("WatchAd2", &T::WatchAd2);
  }
  void take(const RewardDisplay& d);
  // The shared step. False (and nothing paid) without a display, or once it has paid.
  bool payDouble(const RewardDisplay& d);

 private:
  bool paid_ = false;
};

// Parking: the offer's callback runs it after the video; writes "aldı" before and "bastı" after.
class watchad2 : public DoubleEffect {
 public:
  Ref<Paraver> paras;  // the result display on "CanvasFinish"

  void start() override;
  void WatchAd2();

  static void describe(ClassBuilder<watchad2>& b);
};

// Drift: open to a button (at once, no video) and run by the drift offer's callback.
class watchad2drift : public DoubleEffect {
 public:
  Ref<Paraverdrift> paras;

  void start() override;
  void WatchAd2();

  static void describe(ClassBuilder<watchad2drift>& b);
};

// Race: open to a button of the race result panel, at once, no video. The race display is reached
// by its class name and its fields `money`, `totalmoney` and `givemoneytex`.
class watchad2race : public DoubleEffect {
 public:
  static constexpr const char* kDisplayClass = "Paraverrace";

  void start() override;
  void WatchAd2();

  static void describe(ClassBuilder<watchad2race>& b);

 private:
  RewardDisplay display() const;
  Ref<Component> paras_;
};

}  // namespace zv::game
