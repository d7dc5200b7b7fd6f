#pragma once
// The input model. Front ends (the window, the automation script) feed raw events; sample() at the
// start of every frame turns them into this frame's state, so every reader in a frame agrees.
// Positions are in the 1920 × 1080 reference screen, origin top left, y down.
#include <array>
#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace zv {

enum class Key {
  Escape,  // the back key
  Space,
  Enter,
  Left,
  Right,
  Up,
  Down,
  A,
  D,
  W,
  S,
  P,
  R,
  N,
  F3,
  Count
};

// Key by its script name ("escape", "space", "left", "a", ...); Count if unknown.
Key keyFromName(std::string_view name);
std::string_view keyName(Key k);

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int id = 0;
  Vec2 position;  // reference pixels
  Vec2 delta;     // movement this frame
  TouchPhase phase = TouchPhase::Began;
};

struct GamepadState {
  bool connected = false;
  float leftX = 0, leftY = 0, rightX = 0, rightY = 0;  // -1..1
  float leftTrigger = 0, rightTrigger = 0;             // 0..1
  std::array<bool, 16> buttons{};                      // SDL game controller button order
};

class Input {
 public:
  static constexpr float kReferenceWidth = 1920;
  static constexpr float kReferenceHeight = 1080;

  // Raw events from a front end.
  void keyEvent(Key k, bool down);
  void touchDown(int id, Vec2 pos);
  void touchMove(int id, Vec2 pos);
  void touchUp(int id);
  GamepadState& gamepad() { return gamepad_; }
  void setTilt(Vec3 acceleration, bool fromSensor) {
    tilt_ = acceleration;
    tiltFromSensor_ = fromSensor;
  }

  // Frame step 1: fold the events since the last sample into this frame's state.
  void sample();

  bool key(Key k) const { return held_[index(k)]; }
  bool keyDown(Key k) const { return pressed_[index(k)]; }
  bool keyUp(Key k) const { return released_[index(k)]; }
  bool backPressed() const { return keyDown(Key::Escape); }

  const std::vector<Touch>& touches() const { return touches_; }
  const Touch* touch(int id) const;
  // The primary pointer (first finger or the mouse) went down this frame.
  bool pointerDown() const { return pointerDown_; }
  bool pointerHeld() const { return !touches_.empty(); }
  const GamepadState& gamepad() const { return gamepad_; }
  Vec3 tilt() const { return tilt_; }
  bool tiltFromSensor() const { return tiltFromSensor_; }

 private:
  static size_t index(Key k) { return static_cast<size_t>(k); }
  struct Event {
    enum class Kind { Down, Move, Up } kind;
    int id;
    Vec2 pos;
  };
  std::array<bool, static_cast<size_t>(Key::Count)> held_{}, pressed_{}, released_{}, rawHeld_{},
      rawPressed_{}, rawReleased_{};
  std::vector<Event> events_;
  std::vector<Touch> touches_;
  std::unordered_map<int, size_t> touchIndex_;  // touch id -> position in touches_
  std::vector<int> endNextFrame_;
  bool pointerDown_ = false;
  GamepadState gamepad_;
  Vec3 tilt_{0, 0, -1};
  bool tiltFromSensor_ = false;
};

}  // namespace zv
