#pragma once
// The real sound output: SDL2 audio pulling stereo float frames from the mixer on SDL's audio
// thread. Only the app knows SDL2, so the device lives here and the engine sees an AudioDevice.
#include <memory>

#include "engine/audio/AudioDevice.h"

namespace zv {
class Engine;
class Log;
}  // namespace zv

namespace zv::app {

// Opens the default output; nullptr, with a log line saying why, if there is none (no sound card,
// no audio server). The window front end calls attachSdlAudio once the engine is made.
std::unique_ptr<AudioDevice> openSdlAudioDevice(Log& log);
// Puts the engine's audio system on the SDL output. False (the null device stays) if it cannot.
bool attachSdlAudio(Engine& engine);

}  // namespace zv::app
