/*
 * Edits the player's options in place in the app's shared PlayerOptions. Its handlers for sound,
 * window, language and frame rate alter one value and then call changed(), which passes the
 * volumes, mute and language on to the engine and raises the revision. The control mode is the
 * exception: it lives in the vehicle settings. update() refills the labels from the current values
 * every frame, so no handler touches text.
 */
#include "game/menu/OptionsScreen.h"

#include <cmath>
#include <cstdio>
#include <iterator>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/Widgets.h"
#include "vehicle/VehicleSettings.h"

namespace zv::game {

namespace {

struct WindowSize {
  int width, height;  // pixels
};
// The window sizes offered, smallest first: the common desktop shapes of 16:9, 16:10 and 4:3.
constexpr WindowSize kWindowSizes[] = {{1024, 768},  {1280, 720},  {1280, 800},  {1600, 900},
                                       {1920, 1080}, {1920, 1200}, {2560, 1440}, {3840, 2160}};
// Frame caps offered, frames per second; 0 is no cap.
constexpr int kFrameRates[] = {30, 60, 120, 144, 0};
constexpr const char* kLanguages[] = {"auto", "en", "tr"};
// Indexed by the ControlMode value, so the order must follow that enum; the length also decides
// where controlsNext() wraps.
constexpr const char* kControlModes[] = {"STEERING WHEEL", "BUTTONS", "TILT"};

// The entry after `current` in `list`, the first after the last (or when `current` is not listed).
template <typename T, size_t N, typename Same>
size_t nextIndex(const T (&list)[N], Same same) {
  // With the frame caps, 144 at index 3 leads to 0 at index 4, and from there (4 + 1) % 5 leads
  // back to 30.
  for (size_t i = 0; i < N; ++i)
    if (same(list[i])) return (i + 1) % N;
  return 0;
}

void setText(const Ref<GameObject>& o, const std::string& text) {
  if (!o) return;
  if (auto* t = o->getComponent<Text>(); t && t->text != text) t->text = text;
}

std::string percent(float volume) {
  return std::to_string(static_cast<int>(std::lround(volume * 100))) + "%";
}

const char* onOff(bool on) {
  return on ? "ON" : "OFF";
}

}  // namespace

PlayerOptions& OptionsScreen::options() {
  return engine().app().options;
}

void OptionsScreen::start() {
  // What the front end read from the player's file is put in force once the screen is in a scene.
  changed();
}

void OptionsScreen::open() {
  if (panel) panel->setActive(true);
}

void OptionsScreen::close() {
  if (panel) panel->setActive(false);
}

// The volume passed in must be a field of options() for changed() to apply it. A step under half a
// tenth is rounded away: 0.3 + 0.04 gives 3.4 tenths, which returns to 0.3.
void OptionsScreen::stepVolume(float& volume, float step) {
  // Whole tenths, so ten steps down always reach silence.
  volume = std::clamp(std::round((volume + step) * 10.0f) / 10.0f, 0.0f, 1.0f);
  changed();
}

void OptionsScreen::mute() {
  options().muted = !options().muted;
  changed();
}

void OptionsScreen::fullscreen() {
  options().fullscreen = !options().fullscreen;
  changed();
}

void OptionsScreen::sizeNext() {
  PlayerOptions& o = options();
  // Width and height must both match, as 1280 and 1920 each occur twice. A size not in the list,
  // such as 1366 × 768, moves to 1024 × 768.
  const WindowSize next = kWindowSizes[nextIndex(kWindowSizes, [&](const WindowSize& s) {
    return s.width == o.windowWidth && s.height == o.windowHeight;
  })];
  o.windowWidth = next.width;
  o.windowHeight = next.height;
  changed();
}

void OptionsScreen::languageNext() {
  options().language =
      kLanguages[nextIndex(kLanguages, [&](const char* code) { return options().language == code; })];
  engine().settings().set("language", options().language);  // the one setting every text reads
  changed();
}

void OptionsScreen::frameRateNext() {
  options().frameCap =
      kFrameRates[nextIndex(kFrameRates, [&](int fps) { return options().frameCap == fps; })];
  changed();
}

void OptionsScreen::vsync() {
  options().vsync = !options().vsync;
  changed();
}

// Does not go through changed(), so the options revision stays as it is. From TILT, (2 + 1) % 3
// returns to STEERING WHEEL.
void OptionsScreen::controlsNext() {
  auto* settings = engine().system<VehicleSettings>();
  if (!settings) return;
  int next = (static_cast<int>(settings->controlMode) + 1) % static_cast<int>(std::size(kControlModes));
  settings->setControlMode(static_cast<ControlMode>(next));
}

void OptionsScreen::changed() {
  PlayerOptions& o = options();
  if (auto* audio = engine().system<AudioSystem>()) {
    audio->setMasterVolume(o.master);
    audio->setMusicVolume(o.music);
    audio->setEffectsVolume(o.effects);
    audio->setMuted(o.muted);
  }
  std::string problem;
  engine().strings().setLanguage(
      chooseLanguage(o.language, LocaleVars::fromEnvironment(), engine().app().followsLocale, problem));
  // Counts every call, the one from start() included, whether or not a value differs.
  ++o.revision;
}

void OptionsScreen::update() {
  const PlayerOptions& o = options();
  setText(masterValue, percent(o.master));
  setText(musicValue, percent(o.music));
  setText(effectsValue, percent(o.effects));
  setText(soundValue, onOff(!o.muted));
  setText(fullscreenValue, onOff(o.fullscreen));
  setText(sizeValue, std::to_string(o.windowWidth) + " × " + std::to_string(o.windowHeight));
  // Any code other than the two named, "auto" among them, shows as SYSTEM.
  setText(languageValue, o.language == "en" ? "ENGLISH" : o.language == "tr" ? "TÜRKÇE" : "SYSTEM");
  setText(frameRateValue, o.frameCap > 0 ? std::to_string(o.frameCap) + " FPS" : "NO LIMIT");
  setText(vsyncValue, onOff(o.vsync));
  // Without vehicle settings the label keeps its last text; the modulo keeps the index inside the
  // table.
  if (auto* settings = engine().system<VehicleSettings>())
    setText(controlsValue, kControlModes[static_cast<int>(settings->controlMode) % std::size(kControlModes)]);
}

}  // namespace zv::game
