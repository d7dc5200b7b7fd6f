#pragma once
// Every clip the game can play, by name. The built-in ones are made in code once per process, the
// first time any library asks for them (an AudioSource asks when it is enabled, so that happens while
// a scene loads, not when a sound starts), on a worker thread when background making is on, and are
// kept until the process ends. A clip, once made, never changes and never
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
  // The music loops, which the music volume scales: names starting with "music_".
  static bool isMusic(std::string_view name) { return name.starts_with("music_"); }
  // The built-in names, in the order above.
  static std::span<const std::string_view> builtInNames();
  // Makes every built-in clip now (a loading screen, a benchmark).
  void preloadAll();
  // The clip if it is ready. With background making on, a built-in clip not made yet is queued for a
  // worker thread and nullptr comes back with `pending` set: ask again later (the audio system does,
  // every frame, and starts the sound then). Off (the default, and in tests) it is made at once.
  const AudioClip* getWhenReady(std::string_view name, bool& pending);
  // The program turns this on first thing, so that no scene load waits for sounds to be made.
  static void makeInBackground(bool on);

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::unique_ptr<AudioClip>, Hash, std::equal_to<>> clips_;
};

}  // namespace zv
