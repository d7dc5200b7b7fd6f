#include "engine/audio/ClipLibrary.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/Music.h"
#include "engine/audio/SoundEffects.h"
#include "engine/audio/Synth.h"

namespace zv {

namespace {

struct Recipe {
  std::string_view name;
  std::vector<float> (*make)();
};

constexpr std::array<Recipe, 21> kRecipes = {{
    {"click", sfx::click},
    {"drill", sfx::drill},
    {"air_hiss", sfx::airHiss},
    {"spray", sfx::spray},
    {"crash", sfx::crash},
    {"coin", sfx::coin},
    {"checkpoint", sfx::checkpoint},
    {"zone_complete", sfx::zoneComplete},
    {"sensor_far", [] { return sfx::sensorBeep(sfx::SensorBand::Far); }},
    {"sensor_mid", [] { return sfx::sensorBeep(sfx::SensorBand::Mid); }},
    {"sensor_near", [] { return sfx::sensorBeep(sfx::SensorBand::Near); }},
    {"count_beep", sfx::countBeep},
    {"count_go", sfx::countGo},
    {"fail_sting", sfx::failSting},
    {"engine", sfx::engine},
    {"music_menu", [] { return music::loop(music::Mode::Menu); }},
    {"music_drift", [] { return music::loop(music::Mode::Drift); }},
    {"music_parking", [] { return music::loop(music::Mode::Parking); }},
    {"music_race", [] { return music::loop(music::Mode::Race); }},
    {"music_police", [] { return music::loop(music::Mode::Police); }},
    {"music_free", [] { return music::loop(music::Mode::Free); }},
}};

constexpr std::array<std::string_view, kRecipes.size()> kNames = [] {
  std::array<std::string_view, kRecipes.size()> names{};
  for (size_t i = 0; i < kRecipes.size(); ++i) names[i] = kRecipes[i].name;
  return names;
}();

const Recipe* recipeOf(std::string_view name) {
  for (const auto& r : kRecipes)
    if (r.name == name) return &r;
  return nullptr;
}

// Built-in clips come out the same for every engine of the process (tests make hundreds), so
// they are made once and kept; they never change, and the device thread only ever reads them.
// call_once lets the background maker and the main thread race for a clip: whoever comes second
// waits for the first instead of making it again.
struct Slot {
  std::once_flag once;
  std::unique_ptr<AudioClip> clip;
  std::atomic<const AudioClip*> ready{nullptr};
  std::atomic<bool> queued{false};
};
std::array<Slot, kRecipes.size()>& slots() {
  static std::array<Slot, kRecipes.size()> made;
  return made;
}

const AudioClip* builtIn(const Recipe& r) {
  Slot& slot = slots()[static_cast<size_t>(&r - kRecipes.data())];
  std::call_once(slot.once, [&] {
    slot.clip = std::make_unique<AudioClip>(std::string(r.name), synth::kRate, r.make());
    slot.ready.store(slot.clip.get(), std::memory_order_release);
  });
  return slot.clip.get();
}

std::atomic<bool> backgroundMaking{false};

// One worker that makes the clips scenes ask for, in the order asked. At exit it finishes the clip
// in hand and leaves the rest.
class BackgroundMaker {
 public:
  static BackgroundMaker& instance() {
    slots();  // made before the maker, so it is torn down after the worker is joined
    static BackgroundMaker maker;
    return maker;
  }
  void push(size_t recipe) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(recipe);
    }
    wake_.notify_one();
  }
  ~BackgroundMaker() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

 private:
  BackgroundMaker() : thread_([this] { run(); }) {}
  void run() {
    for (;;) {
      size_t next;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        next = queue_.front();
        queue_.pop_front();
      }
      builtIn(kRecipes[next]);
    }
  }
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<size_t> queue_;
  bool stop_ = false;
  std::thread thread_;  // last: starts once the rest is in place
};

}  // namespace

const AudioClip* ClipLibrary::get(std::string_view name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second.get();
  const Recipe* r = recipeOf(name);
  return r ? builtIn(*r) : nullptr;
}

bool ClipLibrary::has(std::string_view name) const {
  return clips_.find(name) != clips_.end() || recipeOf(name) != nullptr;
}

const AudioClip* ClipLibrary::add(std::unique_ptr<AudioClip> clip) {
  if (!clip) return nullptr;
  if (auto it = clips_.find(clip->name()); it != clips_.end()) return it->second.get();
  if (recipeOf(clip->name())) return get(clip->name());
  const AudioClip* raw = clip.get();
  std::string name = clip->name();
  clips_.emplace(std::move(name), std::move(clip));
  return raw;
}

std::span<const std::string_view> ClipLibrary::builtInNames() {
  return kNames;
}

void ClipLibrary::preloadAll() {
  for (const auto& r : kRecipes) get(r.name);
}

void ClipLibrary::makeInBackground(bool on) {
  backgroundMaking.store(on);
}

const AudioClip* ClipLibrary::getWhenReady(std::string_view name, bool& pending) {
  pending = false;
  if (auto it = clips_.find(name); it != clips_.end()) return it->second.get();
  const Recipe* r = recipeOf(name);
  if (!r) return nullptr;
  if (!backgroundMaking.load()) return builtIn(*r);
  auto index = static_cast<size_t>(r - kRecipes.data());
  Slot& slot = slots()[index];
  if (const AudioClip* c = slot.ready.load(std::memory_order_acquire)) return c;
  if (!slot.queued.exchange(true)) BackgroundMaker::instance().push(index);
  pending = true;
  return nullptr;
}

}  // namespace zv
