#pragma once
// What the game may ask of the device: a target frame rate, keeping the screen awake, quitting.
namespace zv {

struct AppServices {
  int targetFrameRate = -1;  // frames per second; -1 means the platform's default
  bool keepScreenAwake = false;
  bool quitRequested = false;

  void setTargetFrameRate(int fps) { targetFrameRate = fps; }
  void setKeepScreenAwake(bool on) { keepScreenAwake = on; }
  void quit() { quitRequested = true; }
};

}  // namespace zv
