/*
 * Turns raw input into one steady state per frame. Key and pad button changes are folded at once
 * into raw source bits and flags, while touches queue as events; sample() then moves both into the
 * fields that readers see and empties the raw side. Whatever arrives after sample() shows in the
 * next frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <string>

namespace zv {

namespace {
// Indexed by Key, so the order must follow the enum. A Key added without a name here would still
// compile and get an empty name.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "escape", "space", "enter", "left", "right", "up", "down", "a", "d", "w", "s", "p", "r", "n", "f3"};

struct PadName {
  std::string_view shown, script;
  Key key;  // the key it also works as; Key::Count for none
};
// Indexed by PadButton: a row out of place would give a button another one's name and key.
constexpr std::array<PadName, static_cast<size_t>(PadButton::Count)> kPadNames = {{
    {"A", "pad-a", Key::Enter},
    {"B", "pad-b", Key::Escape},
    {"X", "pad-x", Key::Count},
    {"Y", "pad-y", Key::Count},
    {"Back", "pad-back", Key::Escape},
    {"Guide", "pad-guide", Key::Count},
    {"Start", "pad-start", Key::P},
    {"LS", "pad-ls", Key::Count},
    {"RS", "pad-rs", Key::Count},
    {"LB", "pad-lb", Key::Count},
    {"RB", "pad-rb", Key::Count},
    {"Up", "pad-up", Key::Up},
    {"Down", "pad-down", Key::Down},
    {"Left", "pad-left", Key::Left},
    {"Right", "pad-right", Key::Right},
}};

std::string lowered(std::string_view name) {
  std::string lower(name);
  // std::tolower is undefined for negative values, which a plain char can hold, hence the unsigned
  // char parameter.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}
}  // namespace

Key keyFromName(std::string_view name) {
  std::string lower = lowered(name);
  if (lower == "back" || lower == "esc") return Key::Escape;
  for (size_t i = 0; i < kKeyNames.size(); ++i)
    if (kKeyNames[i] == lower) return static_cast<Key>(i);
  return Key::Count;
}

std::string_view keyName(Key k) {
  size_t i = static_cast<size_t>(k);
  return i < kKeyNames.size() ? kKeyNames[i] : "unknown";
}

std::string_view padButtonName(PadButton b) {
  size_t i = static_cast<size_t>(b);
  return i < kPadNames.size() ? kPadNames[i].shown : "unknown";
}

PadButton padButtonFromName(std::string_view scriptName) {
  std::string lower = lowered(scriptName);
  for (size_t i = 0; i < kPadNames.size(); ++i)
    if (kPadNames[i].script == lower) return static_cast<PadButton>(i);
  return PadButton::Count;
}

void Input::keyEvent(Key k, bool down) {
  sourceEvent(k, kKeyboard, down);
}

void Input::padButtonEvent(PadButton b, bool down) {
  size_t i = static_cast<size_t>(b);
  if (i >= kPadNames.size()) return;
  gamepad_.connected = true;
  gamepad_.buttons[i] = down;
  sourceEvent(kPadNames[i].key, kPad, down);
}

// Drops only the pad's bit from each key, so a key the keyboard also holds stays down and reports
// no release.
void Input::padRemoved() {
  gamepad_ = GamepadState{};
  for (size_t i = 0; i < rawHeldBy_.size(); ++i)
    if (rawHeldBy_[i] & kPad) sourceEvent(static_cast<Key>(i), kPad, false);
}

// Only the first source to press and the last to let go make an edge. Keyboard down takes the bits
// 0 to 1 (pressed), pad down 1 to 3, keyboard up 3 to 2, pad up 2 to 0 (released). A repeated down
// from one source changes nothing.
void Input::sourceEvent(Key k, Source source, bool down) {
  if (k == Key::Count) return;
  size_t i = index(k);
  unsigned char before = rawHeldBy_[i];
  rawHeldBy_[i] = down ? (before | source) : (before & ~source);
  if (!before && rawHeldBy_[i]) rawPressed_[i] = true;
  if (before && !rawHeldBy_[i]) rawReleased_[i] = true;
}

void Input::touchDown(int id, Vec2 pos) {
  events_.push_back({Event::Kind::Down, id, pos});
}
void Input::touchMove(int id, Vec2 pos) {
  events_.push_back({Event::Kind::Move, id, pos});
}
void Input::touchUp(int id) {
  events_.push_back({Event::Kind::Up, id, {}});
}
void Input::wheelEvent(Vec2 pos, float notches) {
  rawWheel_ += notches;
  rawWheelPos_ = pos;
}

const Touch* Input::touch(int id) const {
  auto it = touchIndex_.find(id);
  return it == touchIndex_.end() ? nullptr : &touches_[it->second];
}

void Input::sample() {
  // Keys: a press and release between two samples still counts as pressed this frame.
  for (size_t i = 0; i < held_.size(); ++i) {
    pressed_[i] = rawPressed_[i];
    released_[i] = rawReleased_[i];
    // A tap that is already over still reads as held for this one frame, with pressed and released
    // both true; the next frame clears all three.
    held_[i] = rawHeldBy_[i] != 0 || rawPressed_[i];
    rawPressed_[i] = rawReleased_[i] = false;
  }

  // Touches: last frame's ended touches go; the rest become stationary until events say otherwise.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) { return t.phase == TouchPhase::Ended; }),
                 touches_.end());
  // Touches are found by id through an index, so a frame costs the same per finger however many there are.
  touchIndex_.clear();
  // Erasing shifted the positions, so the index is rebuilt before anything looks up a touch by id.
  for (size_t i = 0; i < touches_.size(); ++i) {
    touches_[i].phase = TouchPhase::Stationary;
    touches_[i].delta = {};
    touchIndex_[touches_[i].id] = i;
  }
  // Touches whose end was put off last frame end now, before this frame's events are applied.
  for (int id : endNextFrame_)
    if (auto found = touchIndex_.find(id); found != touchIndex_.end())
      touches_[found->second].phase = TouchPhase::Ended;
  endNextFrame_.clear();

  wheel_ = rawWheel_;
  wheelPos_ = rawWheelPos_;
  rawWheel_ = 0;
  typed_.swap(rawTyped_);
  rawTyped_.clear();
  erased_ = rawErased_;
  rawErased_ = 0;

  pointerDown_ = false;
  for (auto& e : events_) {
    auto found = touchIndex_.find(e.id);
    Touch* it = found == touchIndex_.end() ? nullptr : &touches_[found->second];
    switch (e.kind) {
      case Event::Kind::Down:
        if (!it) {
          touchIndex_[e.id] = touches_.size();
          touches_.push_back(Touch{e.id, e.pos, {}, TouchPhase::Began});
          // Only a touch that starts with no other in the list is the primary pointer; a second
          // finger does not set this.
          if (touches_.size() == 1) pointerDown_ = true;
        }
        break;
      case Event::Kind::Move:
        if (it) {
          // Several moves in one frame add up: from x 100 to 110 and then 130 gives a delta of 30.
          it->delta = it->delta + (e.pos - it->position);
          it->position = e.pos;
          // A touch that began this frame stays Began even if it moved, so readers do not miss its
          // start.
          if (it->phase == TouchPhase::Stationary) it->phase = TouchPhase::Moved;
        }
        break;
      case Event::Kind::Up:
        if (it) {
          // A touch that began this frame is seen down for one frame before it ends.
          if (it->phase == TouchPhase::Began)
            endNextFrame_.push_back(it->id);
          else
            it->phase = TouchPhase::Ended;
        }
        break;
    }
  }
  events_.clear();
}

}  // namespace zv
