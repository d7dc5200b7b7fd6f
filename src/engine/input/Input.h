#pragma once
// The input model. Front ends (the window, the automation script) feed raw events; sample() at the
// start of every frame turns them into this frame's state, so every reader in a frame agrees.
// Positions are in the 1920 × 1080 reference screen, origin top left, y down.
#include <array>
#include <cstddef>
#include <string>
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

// Gamepad buttons, in SDL's game controller order (the index into GamepadState::buttons).
enum class PadButton {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LB,
  RB,
  Up,
  Down,
  Left,
  Right,
  Count
};

// The name a player knows a pad button by ("A", "LB", "Start", ...), and its script name
// ("pad-a", "pad-lb", "pad-start", ...; PadButton::Count if unknown).
std::string_view padButtonName(PadButton b);
PadButton padButtonFromName(std::string_view scriptName);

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
  // A pad button went down or up. The pad's menu buttons also work as the keys a menu reads: the
  // d-pad as the arrows (so in a level it drives as they do), A as Enter (A's handbrake is read from
  // the pad state, as before), B and Back as the back key, Start as P (pause). A key held on both the
  // keyboard and the pad is let go only when both let go.
  void padButtonEvent(PadButton b, bool down);
  // The pad went away: its state clears and the keys it held are let go.
  void padRemoved();
  void touchDown(int id, Vec2 pos);
  void touchMove(int id, Vec2 pos);
  void touchUp(int id);
  // The mouse wheel turned over a point: `notches` > 0 turns away from the player (scrolls up).
  void wheelEvent(Vec2 pos, float notches);
  // Typed text (UTF-8, as the platform's text input composes it) and erasures, for a text field.
  void textEvent(std::string_view utf8) { rawTyped_ += utf8; }
  void eraseEvent() { ++rawErased_; }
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
  // Wheel notches turned this frame and where the pointer was (0 when the wheel did not turn).
  float wheel() const { return wheel_; }
  Vec2 wheelPosition() const { return wheelPos_; }
  const std::string& typedText() const { return typed_; }  // this frame
  int erasedChars() const { return erased_; }              // this frame
  Vec3 tilt() const { return tilt_; }
  bool tiltFromSensor() const { return tiltFromSensor_; }

 private:
  static size_t index(Key k) { return static_cast<size_t>(k); }
  enum Source : unsigned char { kKeyboard = 1, kPad = 2 };
  void sourceEvent(Key k, Source source, bool down);
  struct Event {
    enum class Kind { Down, Move, Up } kind;
    int id;
    Vec2 pos;
  };
  std::array<bool, static_cast<size_t>(Key::Count)> held_{}, pressed_{}, released_{}, rawPressed_{},
      rawReleased_{};
  std::array<unsigned char, static_cast<size_t>(Key::Count)> rawHeldBy_{};  // Source bits
  std::vector<Event> events_;
  std::vector<Touch> touches_;
  std::unordered_map<int, size_t> touchIndex_;  // touch id -> position in touches_
  std::vector<int> endNextFrame_;
  bool pointerDown_ = false;
  float rawWheel_ = 0, wheel_ = 0;
  Vec2 rawWheelPos_, wheelPos_;
  std::string typed_, rawTyped_;
  int erased_ = 0, rawErased_ = 0;
  GamepadState gamepad_;
  Vec3 tilt_{0, 0, -1};
  bool tiltFromSensor_ = false;
};

}  // namespace zv
