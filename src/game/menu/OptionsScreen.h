#pragma once
// The OPTIONS screen, from the main menu and from the pause menu: volumes and mute, full screen and the
// window's size, the language, the frame rate and vsync, and the control mode. A choice is applied at
// once: the sound and the language here, the window and the frame rate by the front end, which is told
// through the engine's PlayerOptions and keeps them all (a desktop's config.json).
//
// Each row's value is a Text the screen rewrites every frame from what is in force; its buttons call the
// operations below. `open` and `close` show and hide the screen's own object.
#include "engine/core/AppServices.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv::game {

class OptionsScreen : public Component {
 public:
  static constexpr float kVolumeStep = 0.1f;

  Ref<GameObject> panel;  // shown by open, hidden by close
  Ref<GameObject> masterValue, musicValue, effectsValue, soundValue, fullscreenValue, sizeValue,
      languageValue, frameRateValue, vsyncValue, controlsValue;

  void start() override;
  void update() override;

  void open();
  void close();
  void masterDown() { stepVolume(options().master, -kVolumeStep); }
  void masterUp() { stepVolume(options().master, kVolumeStep); }
  void musicDown() { stepVolume(options().music, -kVolumeStep); }
  void musicUp() { stepVolume(options().music, kVolumeStep); }
  void effectsDown() { stepVolume(options().effects, -kVolumeStep); }
  void effectsUp() { stepVolume(options().effects, kVolumeStep); }
  void mute();
  void fullscreen();
  void sizeNext();
  void languageNext();
  void frameRateNext();
  void vsync();
  void controlsNext();

  static void describe(ClassBuilder<OptionsScreen>& b) {
    b.field("panel", &OptionsScreen::panel);
    b.field("masterValue", &OptionsScreen::masterValue);
    b.field("musicValue", &OptionsScreen::musicValue);
    b.field("effectsValue", &OptionsScreen::effectsValue);
    b.field("soundValue", &OptionsScreen::soundValue);
    b.field("fullscreenValue", &OptionsScreen::fullscreenValue);
    b.field("sizeValue", &OptionsScreen::sizeValue);
    b.field("languageValue", &OptionsScreen::languageValue);
    b.field("frameRateValue", &OptionsScreen::frameRateValue);
    b.field("vsyncValue", &OptionsScreen::vsyncValue);
    b.field("controlsValue", &OptionsScreen::controlsValue);
    b.op("open", &OptionsScreen::open);
    b.op("close", &OptionsScreen::close);
    b.op("masterDown", &OptionsScreen::masterDown);
    b.op("masterUp", &OptionsScreen::masterUp);
    b.op("musicDown", &OptionsScreen::musicDown);
    b.op("musicUp", &OptionsScreen::musicUp);
    b.op("effectsDown", &OptionsScreen::effectsDown);
    b.op("effectsUp", &OptionsScreen::effectsUp);
    b.op("mute", &OptionsScreen::mute);
    b.op("fullscreen", &OptionsScreen::fullscreen);
    b.op("sizeNext", &OptionsScreen::sizeNext);
    b.op("languageNext", &OptionsScreen::languageNext);
    b.op("frameRateNext", &OptionsScreen::frameRateNext);
    b.op("vsync", &OptionsScreen::vsync);
    b.op("controlsNext", &OptionsScreen::controlsNext);
  }

 private:
  PlayerOptions& options();
  void stepVolume(float& volume, float step);
  // Puts the options in force (sound, language) and tells the front end that they moved.
  void changed();
};

}  // namespace zv::game
