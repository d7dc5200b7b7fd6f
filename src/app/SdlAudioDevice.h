#pragma once
// The real sound output: SDL2 audio pulling stereo float frames from the mixer on SDL's audio
// thread. Only the app knows SDL2, so the device lives here and the engine sees an AudioDevice.
#include <atomic>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/BackgroundJob.h"

namespace zv {
class Engine;
class Log;
}  // namespace zv

namespace zv::app {

// Opens the default output; nullptr, with a log line saying why, if there is none (no sound card,
// no audio server). The window front end opens it through SdlAudioOpener.
std::unique_ptr<AudioDevice> openSdlAudioDevice(Log& log);
// Puts the engine's audio system on the SDL output. False (the null device stays) if it cannot.
bool attachSdlAudio(Engine& engine);

// Opens the default output on a thread of its own (where the platform has threads), started once the window
// is open: with no sound server SDL tries its drivers one by one for a tenth of a second, which the first
// frame need not wait for. The engine plays on its null device until attach() finds the output open.
class SdlAudioOpener {
 public:
  SdlAudioOpener();
  ~SdlAudioOpener();  // waits for the opening to end (before the window's SDL shuts down)
  SdlAudioOpener(const SdlAudioOpener&) = delete;
  SdlAudioOpener& operator=(const SdlAudioOpener&) = delete;

  // On the game's thread, once a frame: puts the engine on the output as soon as it is open, and
  // logs what became of it once. True from then on.
  bool attach(Engine& engine);

 private:
  std::atomic<bool> opened_{false};
  std::unique_ptr<AudioDevice> device_;  // written by the job before opened_
  std::string message_;
  bool attached_ = false;
  BackgroundJob job_;  // last: where there are no threads it runs in the constructor, on the rest
};

}  // namespace zv::app
