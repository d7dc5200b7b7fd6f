#include "app/SdlAudioDevice.h"

#include <SDL.h>

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace zv::app {

namespace {

constexpr int kWantedRate = 48000;     // Hz
constexpr Uint16 kBufferFrames = 512;  // ~11 ms at 48 kHz: low latency, still safe from gaps

class SdlAudioDevice : public AudioDevice {
 public:
  SdlAudioDevice(SDL_AudioDeviceID id, int rate) : id_(id), rate_(rate) {}
  ~SdlAudioDevice() override {
    if (id_ == 0) return;       // never opened
    SDL_CloseAudioDevice(id_);  // waits for a running callback, so the mixer is free afterwards
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  int sampleRate() const override { return rate_; }
  void start(Mixer& mixer) override {
    SDL_LockAudioDevice(id_);
    mixer_ = &mixer;
    SDL_UnlockAudioDevice(id_);
    SDL_PauseAudioDevice(id_, 0);
  }
  void lock() override { SDL_LockAudioDevice(id_); }
  void unlock() override { SDL_UnlockAudioDevice(id_); }

  static void callback(void* user, Uint8* stream, int len) {
    auto* self = static_cast<SdlAudioDevice*>(user);
    auto* out = reinterpret_cast<float*>(stream);
    size_t frames = static_cast<size_t>(len) / (2 * sizeof(float));
    if (self->mixer_)
      self->mixer_->render(out, frames);
    else
      SDL_memset(stream, 0, static_cast<size_t>(len));
  }

  // Opened paused with this object as the callback's user data, so it is set after construction.
  // `message` says what came of it, for the log.
  static std::unique_ptr<SdlAudioDevice> open(std::string& message) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      message = std::string("no sound output: ") + SDL_GetError();
      return nullptr;
    }
    auto device = std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(0, kWantedRate));
    SDL_AudioSpec want{}, have{};
    want.freq = kWantedRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kBufferFrames;
    want.callback = &SdlAudioDevice::callback;
    want.userdata = device.get();
    // SDL converts format and channels for us; the rate and buffer size are the device's choice.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(
        nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (id == 0) {
      message = std::string("no sound output: ") + SDL_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return nullptr;
    }
    device->id_ = id;
    device->rate_ = have.freq > 0 ? have.freq : kWantedRate;
    message = "sound output " + std::string(SDL_GetCurrentAudioDriver()) + " at " +
              std::to_string(device->rate_) + " Hz";
    return device;
  }

 private:
  SDL_AudioDeviceID id_;
  int rate_;
  Mixer* mixer_ = nullptr;  // set under the device lock
};

}  // namespace

std::unique_ptr<AudioDevice> openSdlAudioDevice(Log& log) {
  std::string message;
  auto device = SdlAudioDevice::open(message);
  log.write("audio", message);
  return device;
}

bool attachSdlAudio(Engine& engine) {
  auto* system = engine.system<AudioSystem>();
  if (!system) return false;
  auto device = openSdlAudioDevice(engine.log());
  if (!device) return false;
  system->setDevice(std::move(device));
  return true;
}

SdlAudioOpener::SdlAudioOpener()
    : job_([this] {
        device_ = SdlAudioDevice::open(message_);
        opened_.store(true, std::memory_order_release);
      }) {}

SdlAudioOpener::~SdlAudioOpener() {
  job_.join();
}

bool SdlAudioOpener::attach(Engine& engine) {
  if (attached_ || !opened_.load(std::memory_order_acquire)) return attached_;
  attached_ = true;
  engine.log().write("audio", message_);
  if (auto* system = engine.system<AudioSystem>(); system && device_) system->setDevice(std::move(device_));
  return true;
}

}  // namespace zv::app
