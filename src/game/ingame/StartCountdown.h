#pragma once
// A level's start countdown, one for every mode: a fade covers the screen while the signs 3, 2, 1 and
// go appear a step apart, and at the release the driving camera takes over, the fade goes, the listed
// level objects appear and the countdown removes its own object. Until the release every car in the
// scene is held on its handbrake, its driver's input (keys, pad, touches, a computer driver, the
// script) ignored; the release hands each held car back at once. The run core reads the countdown:
// its phase is "countdown" while one is in the scene, and the release starts the run driving.
//
// What differs between the countdowns is data (CountdownTimes); StartCount and StartCountRace are
// this countdown with their own timings and the few steps only they take.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {
class CarController;
}

namespace zv::game {

struct CountdownTimes {
  double firstSign = 0;       // s from the start to the "3"
  double signStep = 1;        // s between two signs
  double release = 4;         // s from the start to the release
  int controlsWithSign = -1;  // the driving controls show with this sign (0 = "3"); -1: at the release
  bool beeps = true;          // each sign beeps
};

class StartCountdown : public Component {
 public:
  Ref<GameObject> Fade;
  Ref<GameObject> ControlsCanvas;  // the car package's on-screen driving controls
  Ref<GameObject> DriveCamera;     // the car package's driving camera
  Ref<GameObject> say3, say2, say1, saygo;
  std::vector<Ref<GameObject>> ActiveList;  // hidden during the countdown, shown at the release

  const CountdownTimes& times() const { return times_; }

  void start() override;
  void fixedUpdate() override;

 protected:
  explicit StartCountdown(CountdownTimes times) : times_(times) {}

  // After sign `index` (0 = "3" ... 3 = go) has been shown.
  virtual void onSign(int) {}
  // At the release, after the cars are handed back and before the run starts driving.
  virtual void onRelease() {}

  // The fields every countdown shares, for a derived class's describe().
  template <typename T>
  static void describeShared(ClassBuilder<T>& b) {
    b.field("Fade", &T::Fade);
    b.field("ControlsCanvas", &T::ControlsCanvas);
    b.field("DriveCamera", &T::DriveCamera);
    b.field("say3", &T::say3);
    b.field("say2", &T::say2);
    b.field("say1", &T::say1);
    b.field("saygo", &T::saygo);
    b.field("ActiveList", &T::ActiveList);
  }

 private:
  Routine signs();
  Routine release();
  void showSign(const Ref<GameObject>& sign);
  void holdCars();

  CountdownTimes times_;
  std::vector<Ref<CarController>> held_;  // the cars this countdown took the control of
};

}  // namespace zv::game
