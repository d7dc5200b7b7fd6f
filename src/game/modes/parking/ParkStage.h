#pragma once
// Intermediate parking stages: the car parks at a marker first, then the stage reveals what comes
// next (another stage or the final slot). A stage is held like the slot, with both of its triggers
// occupied for 3 s, and is done after 1 s more in its done state; the done time adds up over
// interruptions and is never reset. Unlike the slot, leaving either trigger turns the marking red.
// Stages take no part in the hit count or the game over, and the component removes itself when done.
//
// The stage sits on the player's car, next to the level controller, since the triggers report to
// the car's object; `Point1` answers to "pon1" / "pon2", `Point2` to "pone1" / "pone2".
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv::game {

class ParkStage : public Component {
 public:
  static constexpr float kHoldSeconds = 3;  // s in both triggers
  static constexpr float kDoneSeconds = 1;  // s in the done state before the next part shows

  std::string finishcol;      // shared material of this stage's marking
  float say2 = kHoldSeconds;  // s of holding to run
  float say3 = 0;             // s in the done state
  Ref<GameObject> ready, wait, oke;
  Ref<GameObject> point;      // this stage's marker, hidden when done
  Ref<GameObject> nextpoint;  // revealed when done

  void awake() override;
  void start() override;
  void update() override;
  void onTriggerEnter(GameObject& other) override;
  void onTriggerExit(GameObject& other) override;

 protected:
  ParkStage(const char* first, const char* second) : firstName_(first), secondName_(second) {}

  template <typename T>
  static void describeStage(ClassBuilder<T>& b, const char* firstFlag, const char* secondFlag) {
    b.field("finishcol", &ParkStage::finishcol);
    b.readOnly(firstFlag, [](const T& s) { return s.first_; });
    b.readOnly(secondFlag, [](const T& s) { return s.second_; });
    b.field("say2", &ParkStage::say2);
    b.field("say3", &ParkStage::say3).min(0);
    b.field("ready", &ParkStage::ready);
    b.field("wait", &ParkStage::wait);
    b.field("oke", &ParkStage::oke);
    b.field("point", &ParkStage::point);
    b.field("nextpoint", &ParkStage::nextpoint);
    b.readOnly("marking", [](const T& s) { return s.markingName(); });
  }

  std::string markingName() const;

  bool first_ = false;   // inside the first trigger
  bool second_ = false;  // inside the second trigger

 private:
  void setMarking(Color color);
  void completeStep();

  const char* firstName_;
  const char* secondName_;
  bool done_ = false;  // removed; reacts to nothing more
};

class Point1 : public ParkStage {
 public:
  Point1() : ParkStage("pon1", "pon2") {}
  static void describe(ClassBuilder<Point1>& b) { describeStage(b, "pon", "pon2"); }
};

class Point2 : public ParkStage {
 public:
  Point2() : ParkStage("pone1", "pone2") {}
  static void describe(ClassBuilder<Point2>& b) { describeStage(b, "pone", "pone2"); }
};

}  // namespace zv::game
