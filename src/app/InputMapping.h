#pragma once
// SDL events to the engine's input model, with no window needed: tests hand it SDL_Event structs.
// The mouse is the primary touch (id 0, while the left button is held); SDL finger events are
// further touches (ids from 1); keyboard keys map onto the engine's keys (arrows and WASD drive,
// space is the handbrake, escape and the Android back key are the back key); game controllers fill
// the gamepad state (its d-pad, A, B and Back also work as the menu keys); an accelerometer gives the tilt,
// otherwise the left stick stands in for it.
#include <SDL2/SDL.h>

#include <array>

#include "engine/input/Input.h"
#include "render/UiRenderer.h"

namespace zv::app {

class InputMapper {
 public:
  static constexpr int kMouseTouchId = 0;

  // Window size in pixels: positions map through the same letter box the renderer draws with.
  void setWindowSize(int width, int height);
  // Feeds one event into `input`. Returns true if the event meant something to the game.
  bool handle(const SDL_Event& e, Input& input);
  // Once a frame after the events: the tilt from the stick when no accelerometer reports.
  void endOfEvents(Input& input);
  // Screen orientation, for turning accelerometer axes into screen axes.
  void setLandscape(bool landscape) { landscape_ = landscape; }
  bool hasAccelerometer() const { return sawSensor_; }
  // A player's own binding: `code` also works as `key` (the default keys keep theirs).
  void bindKey(SDL_Scancode code, Key key);

  Vec2 toReference(float windowX, float windowY) const { return box_.toReference({windowX, windowY}); }

 private:
  int fingerTouchId(SDL_FingerID finger, bool create);
  void fingerGone(SDL_FingerID finger);

  render::Letterbox box_ = render::Letterbox::fit(1920, 1080);
  int windowW_ = 1920, windowH_ = 1080;
  bool mouseDown_ = false;
  struct Finger {
    SDL_FingerID finger = 0;
    int id = -1;  // -1: free slot
  };
  std::array<Finger, 10> fingers_{};
  std::array<Key, SDL_NUM_SCANCODES> bound_ = unbound();
  static std::array<Key, SDL_NUM_SCANCODES> unbound() {
    std::array<Key, SDL_NUM_SCANCODES> a;
    a.fill(Key::Count);
    return a;
  }
  bool sawSensor_ = false;
  bool landscape_ = true;
};

// The engine key of an SDL scancode; Key::Count when the game does not use it.
Key keyFromScancode(SDL_Scancode code);

}  // namespace zv::app
