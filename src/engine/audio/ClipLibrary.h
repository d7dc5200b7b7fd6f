#pragma once
// Every clip the game can play, by name. The built-in ones are made in code once per process, in
// the background from start-up (makeBuiltInsInBackground) or else the first time any library asks
// for them (an AudioSource asks when it is enabled, so that happens while a scene loads, not when a
// sound starts), and are kept until the process ends. A clip, once made, never changes and never
// moves.
//
// Built-in names:
//   click drill air_hiss spray crash coin checkpoint zone_complete
//   sensor_far sensor_mid sensor_near          (parking sensor, loop them)
//   count_beep count_go                        (count-down)
//   engine                                     (loop it; pitch = rpm / sfx::kEngineRpm)
//   music_menu music_drift music_parking music_race music_police music_free   (loops)
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/AudioClip.h"

namespace zv {

class ClipLibrary {
 public:
  // The clip of that name, made on first use; nullptr if there is no such clip.
  const AudioClip* get(std::string_view name);
  bool has(std::string_view name) const;
  // Adds a clip made elsewhere (tests, tools). A name already taken keeps its clip; returns the kept one.
  const AudioClip* add(std::unique_ptr<AudioClip> clip);
  // The built-in names, in the order above.
  static std::span<const std::string_view> builtInNames();
  // Makes every built-in clip now (a loading screen, a benchmark).
  void preloadAll();
  // Starts making every built-in clip on worker threads and returns at once; the program calls it
  // first thing, so the clips are ready before any scene asks. A clip asked for while it is still
  // being made is waited for; one not yet started is made by the asker.
  static void makeBuiltInsInBackground();

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::unique_ptr<AudioClip>, Hash, std::equal_to<>> clips_;
};

}  // namespace zv
