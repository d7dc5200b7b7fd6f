/*
 * Plays AudioSource components in a test engine and reads the result back from the sources, the
 * mixer's voice count, computed gains, the log or a recording device. Most checks follow one path:
 * a source names a clip, play() takes a voice in the mixer, and frames move playback and fades
 * along. A stopped voice still counts until it has faded, so tests run a little time before
 * expecting zero voices. The volume tests build their own engines, because the settings have to be
 * in place before the AudioSystem is made.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/graphics/Graphics.h"
#include "helpers/RecordingDevice.h"
#include "helpers/TestEngine.h"

namespace zv {
namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() : audio(t.engine.addSystem<AudioSystem>(t.engine)) {
    registerAudioClasses(t.engine.registry());
  }

  // Makes a new object holding one source that is set up but not yet playing. The world owns both,
  // so the pointer is good until the object or component is destroyed.
  AudioSource* source(const std::string& name, const std::string& clip, bool loop = false) {
    auto& o = t.engine.world().createObject(name);
    auto* s = o.addComponent<AudioSource>();
    s->clip = clip;
    s->loop = loop;
    return s;
  }
  // Frames of 1/60 s until `seconds` of game (and real) time have passed.
  void run(double seconds) { t.frames(static_cast<int>(std::lround(seconds * 60))); }
  // Counts voices across the whole mixer, one-shots and fading voices included, not those of one
  // source.
  int voices() { return audio.mixer().activeVoices(); }

  test::TestEngine t;
  AudioSystem& audio;
};

TEST_F(AudioSourceTest, PlaysToTheEndLoopsAndStops) {
  AudioSource* s = source("Beep", "count_beep");  // 0.2 s
  s->play();
  EXPECT_TRUE(s->isPlaying());
  run(0.1);
  EXPECT_TRUE(s->isPlaying());
  // 0.1 s + 0.15 s = 0.25 s, past the clip's 0.2 s.
  run(0.15);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(voices(), 0);

  s->loop = true;
  s->play();
  run(1.0);
  EXPECT_TRUE(s->isPlaying());
  s->stop();
  EXPECT_FALSE(s->isPlaying());
  // 0.02 s rounds to a single frame (0.02 * 60 = 1.2), which is enough for the stopped voice to
  // fade out.
  run(0.02);
  EXPECT_EQ(voices(), 0);
}

// As the game runs: clips made on a worker thread. A clip played on no source that is not made yet
// (a count-down's first beep, as its scene starts) still sounds, a little late.
TEST_F(AudioSourceTest, AClipPlayedOnNoSourceWaitsForItsMaking) {
  // The switch belongs to the class and not to one library, so it is turned back off before the
  // check below; otherwise later tests would also get their clips late.
  ClipLibrary::makeInBackground(true);
  audio.playClip("count_go");
  // Millisecond frames with time for the worker between them: 0.25 s of the game's time.
  for (int frame = 0; frame < 250 && voices() == 0; ++frame) {
    // Each pass advances the game by 1 ms but sleeps for at least 4 ms, so the worker gets a
    // second or more of real time within 0.25 s of game time.
    t.frames(1, 0.001);
    std::this_thread::sleep_for(std::chrono::milliseconds(4));
  }
  ClipLibrary::makeInBackground(false);
  EXPECT_EQ(voices(), 1) << "not started within 0.25 s";
}

TEST_F(AudioSourceTest, PlayRestartsAOneShotButKeepsAHeldLoopGoing) {
  AudioSource* once = source("Crash", "crash");
  AudioSource* held = source("Sensor", "sensor_far", true);
  once->play();
  held->play();
  run(0.3);
  // The tolerance is a little over one frame of 1/60 s.
  EXPECT_NEAR(once->playbackTime(), 0.3, 0.02);
  EXPECT_NEAR(held->playbackTime(), 0.3, 0.02);
  // What a parking sensor does every frame while the car stays in one band.
  for (int i = 0; i < 12; ++i) {
    held->play();
    run(1.0 / 60);
  }
  // 0.3 s before the loop plus 12 frames of 1/60 s gives 0.5 s. Had each play() restarted the
  // clip, this would read about one frame.
  EXPECT_NEAR(held->playbackTime(), 0.5, 0.02);
  once->play();
  // Read before another frame runs: the restart shows at once.
  EXPECT_NEAR(once->playbackTime(), 0.0, 1e-9);

  // Another band is another clip: that restarts.
  held->clip = "sensor_near";
  held->play();
  EXPECT_NEAR(held->playbackTime(), 0.0, 1e-9);
  run(0.02);
  EXPECT_EQ(voices(), 2);  // the replaced voices are gone once faded
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopWithTheirSource) {
  AudioSource* s = source("Coins", "coin");
  s->playOneShot();
  s->playOneShot();
  s->playOneShot("checkpoint", 0.5f);
  EXPECT_FALSE(s->isPlaying());  // one-shots are not the source's own clip
  EXPECT_EQ(voices(), 3);
  // Stopping the source ends its one-shots too, although isPlaying() was already false.
  s->stop();
  run(0.02);
  EXPECT_EQ(voices(), 0);
}

TEST_F(AudioSourceTest, AHiddenOrRemovedObjectGoesSilent) {
  enum class How { Hide, Remove, RemoveParent, RemoveComponent };
  for (How how : {How::Hide, How::Remove, How::RemoveParent, How::RemoveComponent}) {
    auto& parent = t.engine.world().createObject("Parent");
    auto& child = t.engine.world().createObject("Car", &parent);
    auto* s = child.addComponent<AudioSource>();
    s->clip = "engine";
    s->loop = true;
    s->play();
    s->playOneShot("crash");
    // Kept for the removal cases, where `s` itself points to a destroyed component and must not be
    // used again.
    Ref<AudioSource> ref = child.getRef<AudioSource>();
    // One voice for the engine loop and one for the crash one-shot; each case has to silence both.
    EXPECT_EQ(voices(), 2);
    switch (how) {
      case How::Hide:
        child.setActive(false);
        break;
      case How::Remove:
        t.engine.world().destroy(child);
        break;
      case How::RemoveParent:
        t.engine.world().destroy(parent);
        break;
      case How::RemoveComponent:
        t.engine.world().destroy(*s);
        break;
    }
    // Three frames: destroyed objects leave at the end of a frame, and their voices then need time
    // to fade.
    run(0.05);
    EXPECT_EQ(voices(), 0) << static_cast<int>(how);
    // A hidden source is not counted either, even though its component still exists.
    EXPECT_EQ(audio.sourceCount(), 0u);
    if (how == How::Hide) {
      s->play();  // a hidden source stays silent
      EXPECT_FALSE(s->isPlaying());
      child.setActive(true);
      s->play();
      EXPECT_TRUE(s->isPlaying());
      // The loop is sounding again here. Without this cleanup its voice would be added to the two
      // that the next case expects.
      t.engine.world().destroy(parent);
      run(0.05);
    } else {
      EXPECT_FALSE(ref);
    }
  }
}

TEST_F(AudioSourceTest, ATimeScaleOfZeroHoldsOnlySourcesThatAskForIt) {
  AudioSource* music = source("Music", "music_menu", true);
  AudioSource* game = source("Engine", "engine", true);
  game->pauseWithTime = true;
  music->play();
  game->play();
  run(0.2);
  t.engine.time().timeScale = 0;
  run(0.5);
  // 0.2 s at normal speed plus 0.5 s with the clock stopped: the music goes on in real time.
  EXPECT_NEAR(music->playbackTime(), 0.7, 0.02);
  double held = game->playbackTime();
  run(0.5);
  EXPECT_NEAR(game->playbackTime(), held, 1e-9);
  EXPECT_TRUE(game->isPlaying());  // held by the pause menu, not paused by the game
  t.engine.time().timeScale = 1;
  run(0.1);
  // Only 0.1 s has run since the clock came back, so 0.05 leaves room for frame rounding while
  // still proving that playback moved on.
  EXPECT_GT(game->playbackTime(), held + 0.05);

  // The game's own pause survives the time scale coming back.
  game->pause();
  // Unlike the hold by time scale above, where isPlaying() stayed true, an explicit pause() is the
  // source's own state and lasts until unPause().
  EXPECT_TRUE(game->isPaused());
  t.engine.time().timeScale = 0;
  run(0.1);
  t.engine.time().timeScale = 1;
  run(0.1);
  EXPECT_TRUE(game->isPaused());
  game->unPause();
  EXPECT_TRUE(game->isPlaying());
}

TEST_F(AudioSourceTest, SpatialSoundsFollowTheListener) {
  auto& cam = t.engine.world().createObject("Camera");
  cam.addComponent<Camera>();
  run(1.0 / 60);
  Vec3 right = cam.right();
  struct Case {
    const char* what;
    Vec3 at;
    float left, right;  // expected gains at volume 1
    float tol;
  };
  // Worked through with a minimum distance of 5 and a maximum of 100: 5 / 20 = 0.25, and 1 - (15 /
  // 95)^2 is about 0.975, so the gain is about 0.244. The second factor reaches 0 at 100, so the
  // sound dies away there without a jump.
  const float side =
      5.0f / 20.0f * (1 - std::pow(15.0f / 95.0f, 2.0f));  // at 20 m: minD / d, bent towards maxD
  // Panning lowers the ear facing away by kMaxPan and leaves the nearer ear at the full distance
  // gain. Inside the minimum distance both ears get 1, with no panning.
  const Case cases[] = {
      {"inside minDistance", {0, 0, 3}, 1, 1, 1e-4f},
      {"to the right", right * 20, side * (1 - AudioSystem::kMaxPan), side, 1e-3f},
      {"to the left", right * -20, side, side * (1 - AudioSystem::kMaxPan), 1e-3f},
      {"past maxDistance", {0, 0, 150}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    AudioSource* s = source(c.what, "engine", true);
    s->spatial = true;
    s->object().setPosition(c.at);
    // No gain expected here is negative, so -1 would show an output that gainsFor() left
    // unwritten.
    float l = -1, r = -1;
    audio.gainsFor(*s, l, r);
    EXPECT_NEAR(l, c.left, c.tol) << c.what;
    EXPECT_NEAR(r, c.right, c.tol) << c.what;
  }

  // A listener component takes over from the camera.
  auto& ear = t.engine.world().createObject("Ear");
  ear.addComponent<AudioListener>();
  ear.setPosition({0, 0, 150});
  run(1.0 / 60);
  EXPECT_EQ(audio.listenerPosition(), (Vec3{0, 0, 150}));
  // Hiding the ear hands listening back to the camera on the next frame.
  ear.setActive(false);
  run(1.0 / 60);
  EXPECT_EQ(audio.listenerPosition(), cam.position());
}

TEST_F(AudioSourceTest, TheScriptSeesIsPlayingButCannotWriteIt) {
  AudioSource* s = source("Music", "music_race", true);
  // Goes through the class registry, by the names a script uses, instead of calling the C++
  // methods.
  const ClassInfo& info = t.engine.registry().of<AudioSource>();
  const FieldInfo* f = info.field("isPlaying");
  ASSERT_NE(f, nullptr);
  ASSERT_NE(info.op("Play"), nullptr);
  info.op("Play")->call(*s);
  EXPECT_TRUE(f->get(*s).boolean);
  // set() reports a refusal as text, so a non-empty result means the write was turned down; the
  // source must still be playing afterwards.
  EXPECT_FALSE(f->set(*s, Value::ofBool(false)).empty());
  EXPECT_TRUE(s->isPlaying());
  info.op("Stop")->call(*s);
  EXPECT_FALSE(f->get(*s).boolean);

  // Nor can a scene file.
  EXPECT_FALSE(t.scene(R"({"name": "S", "objects": [
      {"name": "A", "components": [{"class": "AudioSource", "clip": "coin", "isPlaying": true}]}]})"));
  EXPECT_TRUE(t.scene(R"({"name": "S", "objects": [
      {"name": "A", "components": [{"class": "AudioSource", "clip": "music_menu", "loop": true, "playOnAwake": true}]}]})"));
  // No frame has run since the scene loaded: playOnAwake starts the source during loading.
  EXPECT_TRUE(t.find("A")->getComponent<AudioSource>()->isPlaying());
}

TEST_F(AudioSourceTest, AnUnknownClipIsSilentAndLoggedOnce) {
  AudioSource* s = source("Typo", "cion");
  s->play();
  s->play();
  s->playOneShot("also_missing");
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(voices(), 0);
  int lines = 0;
  // Each matching line adds 1. Two play() calls with the same wrong name must leave a single line,
  // or a source played every frame would flood the log.
  for (const auto& l : t.engine.log().lines()) lines += l.find("no clip named \"cion\"") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(t.engine.log().contains("also_missing"));
}

TEST(AudioVolumeSettingTest, MasterAndMusicVolumesComeFromTheSettings) {
  struct Case {
    const char* setting;
    const char* value;  // nullptr: not set
    float master, music;
    bool complains;  // one log line naming the setting
  };
  // A value outside 0 to 1, or one that is no number, falls back to the default of 0.8 or 0.7 and
  // is not clamped: "7" gives 0.8, not 1. Zero is valid and means silence. Each row sets one
  // volume and checks that the other keeps its default.
  for (Case c :
       {Case{"audio.volume", nullptr, 0.8f, 0.7f, false}, Case{"audio.volume", "0", 0.0f, 0.7f, false},
        Case{"audio.volume", "0.5", 0.5f, 0.7f, false}, Case{"audio.volume", "7", 0.8f, 0.7f, true},
        Case{"audio.volume", "-0.1", 0.8f, 0.7f, true}, Case{"audio.volume", "loud", 0.8f, 0.7f, true},
        Case{"audio.music", "1", 0.8f, 1.0f, false}, Case{"audio.music", "0.25", 0.8f, 0.25f, false},
        Case{"audio.music", "1.5", 0.8f, 0.7f, true}, Case{"audio.music", "nan", 0.8f, 0.7f, true},
        Case{"audio.music", "", 0.8f, 0.7f, true}}) {
    test::TestEngine t;
    // Must come before addSystem(), since the checks follow straight after it with no frame in
    // between.
    if (c.value) t.engine.settings().set(c.setting, c.value);
    auto& audio = t.engine.addSystem<AudioSystem>(t.engine);
    std::string what = std::string(c.setting) + " = " + (c.value ? c.value : "unset");
    EXPECT_FLOAT_EQ(audio.masterVolume(), c.master) << what;
    EXPECT_FLOAT_EQ(audio.mixer().masterGain(), c.master) << what;
    EXPECT_FLOAT_EQ(audio.musicVolume(), c.music) << what;
    int lines = 0;
    for (const auto& l : t.engine.log().lines()) lines += l.find(c.setting) != std::string::npos;
    EXPECT_EQ(lines, c.complains ? 1 : 0) << what;
  }
}

// The same two sounds mixed under two settings: the master volume scales both, the music volume only
// the music.
TEST(AudioVolumeSettingTest, VolumesScaleTheMix) {
  // Plays one looping clip in a fresh engine and returns the root mean square of all recorded
  // samples, left and right together.
  auto loudness = [](const char* master, const char* music, const char* clip) {
    test::TestEngine t;
    t.engine.settings().set("audio.volume", master);
    t.engine.settings().set("audio.music", music);
    auto& audio = t.engine.addSystem<AudioSystem>(t.engine);
    registerAudioClasses(t.engine.registry());
    auto owned = std::make_unique<test::RecordingDevice>();
    // Taken before ownership moves to the audio system, which keeps the device alive while `rec`
    // is read below.
    test::RecordingDevice& rec = *owned;
    audio.setDevice(std::move(owned));
    auto* s = t.engine.world().createObject("Sound").addComponent<AudioSource>();
    s->clip = clip;
    s->loop = true;
    s->volume = 0.5f;  // below the soft limit's knee, so the mix stays linear
    s->play();
    t.frames(30);
    double sum = 0;
    for (float x : rec.stereo) sum += static_cast<double>(x) * x;
    return std::sqrt(sum / static_cast<double>(rec.stereo.size()));
  };
  struct Case {
    const char* clip;
    double share;  // of the loudness at full master and music volume
  };
  // The music is scaled by both volumes, 0.5 * 0.4 = 0.2 of full loudness; the engine is scaled by
  // the master alone, 0.5.
  for (Case c : {Case{"music_menu", 0.5 * 0.4}, Case{"engine", 0.5}}) {
    double full = loudness("1", "1", c.clip);
    // Stops before dividing by a silent reference, which would make the ratio below meaningless.
    ASSERT_GT(full, 0.01) << c.clip;
    EXPECT_NEAR(loudness("0.5", "0.4", c.clip) / full, c.share, 0.01) << c.clip;
  }
}

}  // namespace
}  // namespace zv
