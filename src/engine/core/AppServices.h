#pragma once
// What the game may ask of the device: a target frame rate, keeping the screen awake, quitting.
#include <string>

namespace zv {

// What the player chose on the OPTIONS screen that the front end carries out and keeps between runs
// (the desktop's config.json): the window and the frame rate. The game applies the volumes and the
// language itself and keeps them here too, so they are kept with the rest. `revision` grows at each
// change; a front end applies and writes the options when it has moved.
struct PlayerOptions {
  float master = 0.8f, music = 0.7f, effects = 1.0f;  // volumes, 0..1
  bool muted = false;
  bool fullscreen = false;
  int windowWidth = 1280, windowHeight = 720;  // pixels
  std::string language = "auto";               // "en", "tr", or "auto": the system's
  int frameCap = 60;                           // frames per second; 0: as fast as it goes
  bool vsync = true;
  int revision = 0;

  bool operator==(const PlayerOptions&) const = default;
};

struct AppServices {
  int targetFrameRate = -1;  // frames per second; -1 means the platform's default
  bool keepScreenAwake = false;
  bool quitRequested = false;
  // Set in each frame in which the player drives (a level's controls shown and the car theirs); a desktop
  // front end reads it after the frame and clears it, and keeps the screen saver away only then.
  bool drivingThisFrame = false;
  PlayerOptions options;
  bool followsLocale = true;  // "auto" language is the system's; headless runs read the same everywhere

  void setTargetFrameRate(int fps) { targetFrameRate = fps; }
  void setKeepScreenAwake(bool on) { keepScreenAwake = on; }
  void quit() { quitRequested = true; }
};

}  // namespace zv
