/*
 * Turns SDL events into calls on the engine's Input, converting window positions through a letter
 * box that setWindowSize keeps current. Mouse and finger touches carry state from one event to the
 * next, so a move or release counts only after a press that was accepted. endOfEvents belongs
 * after a frame's events, because it reads the stick values they left behind.
 */
#include "app/InputMapping.h"

#include <cmath>

namespace zv::app {

namespace {
// The button events below cast SDL's number straight to PadButton, so both orders must agree; the
// build stops if one of these moves.
static_assert(static_cast<int>(PadButton::A) == SDL_CONTROLLER_BUTTON_A &&
                  static_cast<int>(PadButton::Back) == SDL_CONTROLLER_BUTTON_BACK &&
                  static_cast<int>(PadButton::LB) == SDL_CONTROLLER_BUTTON_LEFTSHOULDER &&
                  static_cast<int>(PadButton::Right) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
              "the engine's pad buttons follow SDL's game controller order");

float axis(Sint16 v) {
  // A small dead zone: resting sticks never read exactly zero.
  float f = v / 32767.0f;
  // The lowest Sint16, -32768, divides to slightly less than -1.
  f = clampTo(f, -1.0f, 1.0f);
  // Values outside the dead zone are not rescaled: 2621 gives 0, while 2622 gives about 0.08.
  return std::fabs(f) < 0.08f ? 0.0f : f;
}
}  // namespace

Key keyFromScancode(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      return Key::Escape;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key::Enter;
    case SDL_SCANCODE_LEFT:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
      return Key::Right;
    case SDL_SCANCODE_UP:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
      return Key::Down;
    case SDL_SCANCODE_A:
      return Key::A;
    case SDL_SCANCODE_D:
      return Key::D;
    case SDL_SCANCODE_W:
      return Key::W;
    case SDL_SCANCODE_S:
      return Key::S;
    case SDL_SCANCODE_P:
      return Key::P;
    case SDL_SCANCODE_R:
      return Key::R;
    case SDL_SCANCODE_N:
      return Key::N;
    case SDL_SCANCODE_F3:
      return Key::F3;
    default:
      return Key::Count;
  }
}

// Binding Key::Count takes a binding away again, since handle reads that value as unbound. A code
// outside the table is ignored.
void InputMapper::bindKey(SDL_Scancode code, Key key) {
  if (code >= 0 && code < SDL_NUM_SCANCODES) bound_[code] = key;
}

void InputMapper::setWindowSize(int w, int h) {
  // A size of zero or less counts as 1, so the letter box is never fitted to an empty window.
  windowW_ = w > 0 ? w : 1;
  windowH_ = h > 0 ? h : 1;
  box_ = render::Letterbox::fit(windowW_, windowH_);
}

// Finds the touch id of a finger that is down or, with create, gives it the first free slot. The
// id is the slot's index plus one, so ids run from 1 to 10 and stay clear of the mouse's 0. A
// finger already known keeps its id even if create is set.
int InputMapper::fingerTouchId(SDL_FingerID finger, bool create) {
  for (size_t i = 0; i < fingers_.size(); ++i)
    if (fingers_[i].id >= 0 && fingers_[i].finger == finger) return fingers_[i].id;
  if (!create) return -1;
  for (size_t i = 0; i < fingers_.size(); ++i)
    if (fingers_[i].id < 0) {
      fingers_[i] = {finger, static_cast<int>(i) + 1};
      return fingers_[i].id;
    }
  return -1;  // more fingers than a hand has: ignored
}

void InputMapper::fingerGone(SDL_FingerID finger) {
  // Only the id is cleared: lookups skip slots with a negative id, so the old finger number left
  // there cannot match.
  for (auto& f : fingers_)
    if (f.id >= 0 && f.finger == finger) f.id = -1;
}

bool InputMapper::handle(const SDL_Event& e, Input& in) {
  switch (e.type) {
    case SDL_TEXTINPUT:
      in.textEvent(e.text.text);
      return true;
    case SDL_MOUSEBUTTONDOWN:
      // Touch screens also send mouse events made from fingers; the finger events count instead.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      mouseDown_ = true;
      in.touchDown(kMouseTouchId,
                   toReference(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      return true;
    case SDL_MOUSEMOTION:
      // Moving the pointer without the button held is not a touch.
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return false;
      in.touchMove(kMouseTouchId,
                   toReference(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
        return false;
      mouseDown_ = false;
      // Moved first, so the touch ends where the button was let go even if no motion event led
      // there.
      in.touchMove(kMouseTouchId,
                   toReference(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      in.touchUp(kMouseTouchId);
      return true;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0) return false;
      int mx = 0, my = 0;
      // The position comes from SDL's current mouse state, not from the event.
      SDL_GetMouseState(&mx, &my);
      // A flipped wheel reports the opposite sign, so -2 flipped counts as 2 notches.
      float notches =
          static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
      in.wheelEvent(toReference(static_cast<float>(mx), static_cast<float>(my)), notches);
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are 0..1 across the window.
      Vec2 p = toReference(e.tfinger.x * windowW_, e.tfinger.y * windowH_);
      // Only a press may claim a slot. Moves and lifts of a finger that got none, such as an
      // eleventh, find -1 and are dropped.
      int id = fingerTouchId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) return false;
      if (e.type == SDL_FINGERDOWN) {
        in.touchDown(id, p);
      } else if (e.type == SDL_FINGERMOTION) {
        in.touchMove(id, p);
      } else {
        in.touchMove(id, p);
        in.touchUp(id);
        fingerGone(e.tfinger.fingerId);
      }
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat is dropped, so a held key is one press and one release.
      if (e.key.repeat) return false;
      SDL_Scancode code = e.key.keysym.scancode;
      // The player's binding is looked up first and replaces the default for that scancode;
      // unbound ones fall back to keyFromScancode.
      Key k = code >= 0 && code < SDL_NUM_SCANCODES && bound_[code] != Key::Count ? bound_[code]
                                                                                  : keyFromScancode(code);
      if (k == Key::Count) return false;
      in.keyEvent(k, e.type == SDL_KEYDOWN);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      GamepadState& g = in.gamepad();
      g.connected = true;
      float v = axis(e.caxis.value);
      switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
          g.leftX = v;
          break;
        case SDL_CONTROLLER_AXIS_LEFTY:
          g.leftY = v;
          break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
          g.rightX = v;
          break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
          g.rightY = v;
          break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
          // Triggers run from 0 to 1, so a negative reading counts as released.
          g.leftTrigger = std::max(0.0f, v);
          break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
          g.rightTrigger = std::max(0.0f, v);
          break;
        default:
          return false;
      }
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      // SDL's button order is the engine's; the d-pad, A, B and Back also work as menu keys.
      in.gamepad().connected = true;
      // A button past the engine's range is not passed on, though it still marks the pad as
      // connected.
      if (e.cbutton.button < static_cast<int>(PadButton::Count))
        in.padButtonEvent(static_cast<PadButton>(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // Opening it makes SDL send its axis and button events; in tests there is no device to open.
      if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_GameControllerOpen(e.cdevice.which);
      in.gamepad().connected = true;
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      in.padRemoved();
      return true;
    case SDL_SENSORUPDATE: {
      // m/s² with gravity pointing away from the earth, device axes; the game reads g towards the
      // earth in screen axes (lying flat: 0, 0, -1).
      const float* v = e.sensor.data;
      // Dividing by standard gravity gives g, and the minus turns it towards the earth. In
      // landscape the axes then make a quarter turn: a reading of 1 g along device x becomes (-1,
      // 0, 0), then (0, -1, 0) on screen.
      Vec3 dev{-v[0] / SDL_STANDARD_GRAVITY, -v[1] / SDL_STANDARD_GRAVITY, -v[2] / SDL_STANDARD_GRAVITY};
      Vec3 screen = landscape_ ? Vec3{-dev.y, dev.x, dev.z} : dev;
      in.setTilt(screen, true);
      sawSensor_ = true;
      return true;
    }
    default:
      return false;
  }
}

void InputMapper::endOfEvents(Input& in) {
  // The flag is never cleared, so after one accelerometer reading the stick no longer sets the
  // tilt.
  if (sawSensor_) return;
  const GamepadState& g = in.gamepad();
  // SDL's stick y grows downwards, hence the minus: fully up reads -1 and tilts by +1. A resting
  // stick gives (0, 0, -1), the same as a device lying flat.
  if (g.connected) in.setTilt({g.leftX, -g.leftY, -1}, false);
}

}  // namespace zv::app
