/*
 * Turns what sources ask for into mixer voices and keeps those voices in step with the game once a
 * frame. Calls such as play, stop and one-shots reach the mixer at once, while later changes to a
 * source's volume, pitch, loop or position wait for lateStep, which also starts clips that were
 * still being made and notices voices that ended. The mixer is shared with the output device,
 * whose thread may be reading it, so playback changes happen under an AudioLock. Clip lookups can
 * answer "pending", and each caller decides whether to wait, queue or drop the sound.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <typeinfo>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/graphics/Graphics.h"

namespace zv {

namespace {

// 1 up to minD, then minD / d, bent down to 0 at maxD so the edge of hearing has no step.
float attenuation(float d, float minD, float maxD) {
  // The two early returns also protect the division: past them minD < d < maxD, so maxD - minD is
  // positive even if a source has its distances swapped.
  if (d <= minD) return 1;
  if (d >= maxD) return 0;
  float t = (d - minD) / (maxD - minD);
  // With minD 5, maxD 100 and d 52.5, t is 0.5 and the gain is 5 / 52.5 × 0.75, about 0.07. A minD
  // of 0 would make the first factor 0 everywhere, so then only the bend applies.
  return (minD > 0 ? minD / d : 1.0f) * (1 - t * t);
}

}  // namespace

AudioSystem::AudioSystem(Engine& engine)
    : engine_(engine), mixer_(48000), device_(std::make_unique<NullAudioDevice>(48000)) {
  sources_.reserve(256);
  for (auto& l : late_) l.name.reserve(32);
  master_ = readVolume("audio.volume", kDefaultVolume);
  music_ = readVolume("audio.music", kDefaultMusicVolume);
  mixer_.setSampleRate(device_->sampleRate());
  applyMaster();
}

AudioSystem::~AudioSystem() {
  device_.reset();  // the device thread must stop before the mixer goes
  // Sources and listeners may outlive the system; with the pointer cleared, a listener disabled
  // later does not call back into it.
  for (auto* s : sources_) s->system_ = nullptr;
  for (auto* l : listeners_) l->system_ = nullptr;
}

// A missing clip is logged once per name, since a source may ask for it every frame. A pending
// clip is not an error and comes back as null with `pending` set.
const AudioClip* AudioSystem::clip(std::string_view name, bool& pending) {
  const AudioClip* c = clips_.getWhenReady(name, pending);
  if (!c && !pending && reported_.find(name) == reported_.end()) {
    reported_.emplace(name);
    engine_.log().write("error",
                        "audio: no clip named \"" + std::string(name) + "\"; the sound stays silent");
  }
  return c;
}

void AudioSystem::setDevice(std::unique_ptr<AudioDevice> device) {
  if (!device) device = std::make_unique<NullAudioDevice>();
  // The old device goes before the rate changes, so it can't be pulling frames from the mixer
  // meanwhile. The mixer itself stays, and with it the master gain.
  device_.reset();
  device_ = std::move(device);
  mixer_.setSampleRate(device_->sampleRate());
  device_->start(mixer_);
}

void AudioSystem::setMasterVolume(float volume) {
  if (!std::isfinite(volume)) return;
  master_ = std::clamp(volume, 0.0f, 1.0f);
  applyMaster();
}

// A setting that is absent gives the fallback silently; one that is present but unusable, such as
// 1.5, gives it with an error in the log.
float AudioSystem::readVolume(std::string_view setting, float fallback) {
  const Settings& settings = engine_.settings();
  if (!settings.has(setting)) return fallback;
  double v = settings.getNumber(setting, NAN);
  if (v >= 0 && v <= 1) return static_cast<float>(v);  // NaN fails both
  char shown[16];
  std::snprintf(shown, sizeof shown, "%.2g", fallback);
  engine_.log().write("error", std::string(setting) + " \"" + settings.getString(setting, "") +
                                   "\" is not a volume from 0 to 1; using " + shown);
  return fallback;
}

void AudioSystem::setMusicVolume(float volume) {
  // No mixer call is needed: gainsFor reads this value, so clips already playing on sources follow
  // at the next lateStep.
  if (std::isfinite(volume)) music_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::setEffectsVolume(float volume) {
  if (std::isfinite(volume)) effects_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::setMuted(bool muted) {
  // master_ is left alone, so unmuting brings back the volume set before or during the mute.
  muted_ = muted;
  applyMaster();
}

void AudioSystem::applyMaster() {
  AudioLock lock(*device_);
  mixer_.setMasterGain(muted_ ? 0.0f : master_);
}

void AudioSystem::add(AudioSource& s) {
  s.system_ = this;
  s.slot_ = sources_.size();
  s.id_ = nextId_++;
  if (nextId_ == 0) nextId_ = 1;  // 0 means "nobody" to the mixer
  sources_.push_back(&s);
}

void AudioSystem::remove(AudioSource& s) {
  if (s.system_ != this) return;
  {
    AudioLock lock(*device_);
    mixer_.stopOwner(s.id_);
  }
  // The last source moves into the freed slot, so removal takes constant time but does not keep
  // the order. Its slot_ must follow, or its own removal would later take out the wrong entry.
  AudioSource* last = sources_.back();
  sources_[s.slot_] = last;
  last->slot_ = s.slot_;
  sources_.pop_back();
  s.system_ = nullptr;
  s.voice_ = {};
  s.voiceClip_ = nullptr;
  s.playing_ = s.paused_ = s.heldByTime_ = s.startWhenReady_ = false;
}

void AudioSystem::addListener(AudioListener& l) {
  l.system_ = this;
  listeners_.push_back(&l);
}

void AudioSystem::removeListener(AudioListener& l) {
  // Unlike the sources, listeners keep their order, because updateListener takes the last one as
  // the most recently enabled.
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &l), listeners_.end());
  l.system_ = nullptr;
}

const AudioClip* AudioSystem::resolve(AudioSource& s) {
  // The lookup is repeated only when the name changed or the clip was pending. A name that was not
  // found is remembered as null too.
  if (s.resolvedOnce_ && s.clip == s.resolvedName_ && !s.clipPending_) return s.resolved_;
  s.resolvedOnce_ = true;
  s.resolvedName_ = s.clip;
  s.clipPending_ = false;
  s.resolved_ = s.clip.empty() ? nullptr : clip(s.clip, s.clipPending_);  // no clip yet is not an error
  return s.resolved_;
}

void AudioSystem::gainsFor(const AudioSource& s, float& left, float& right) const {
  float v = std::isfinite(s.volume) ? std::clamp(s.volume, 0.0f, 1.0f) : 0.0f;
  v *= ClipLibrary::isMusic(s.clip) ? music_ : effects_;
  if (!s.spatial) {
    left = right = v;
    return;
  }
  Vec3 d = s.object().position() - listenerPos_;
  float dist = d.length();
  float g = v * attenuation(dist, s.minDistance, s.maxDistance);
  // Right at the listener there is no direction to divide out, so the sound stays centred.
  float pan = dist > 1e-3f ? dot(d / dist, listenerRight_) * kMaxPan : 0.0f;
  // Panning only lowers the far ear: with pan 0.5 the left gets half of g and the right all of it,
  // never more than g.
  left = g * std::min(1.0f, 1 - pan);
  right = g * std::min(1.0f, 1 + pan);
}

void AudioSystem::play(AudioSource& s) {
  const AudioClip* c = resolve(s);
  AudioLock lock(*device_);
  // The pause covers everything the source owns, so its one-shots resume as well, unless stopped
  // time still holds them.
  if (s.paused_) mixer_.setOwnerPaused(s.id_, s.heldByTime_);  // playing again ends a pause
  s.paused_ = false;
  if (c && s.loop && s.voiceClip_ == c && mixer_.alive(s.voice_)) return;  // the held loop goes on
  // Only the main voice is cut; one-shots play on, whereas stop() silences everything the source
  // owns.
  if (s.voice_) mixer_.stop(s.voice_);
  s.voice_ = {};
  s.voiceClip_ = nullptr;
  s.playing_ = false;
  s.startWhenReady_ = false;
  if (!c) {
    // Still being made: the source counts as playing, and its sound starts the frame it is ready.
    s.playing_ = s.startWhenReady_ = s.clipPending_;
    return;
  }
  startVoice(s, *c);
}

// Expects the caller to hold the device lock. The mixer may return no voice, and the source then
// counts as not playing.
void AudioSystem::startVoice(AudioSource& s, const AudioClip& c) {
  float l = 0, r = 0;
  gainsFor(s, l, r);
  VoiceStart start;
  start.loop = s.loop;
  start.pitch = s.pitch;
  start.gainLeft = l;
  start.gainRight = r;
  start.owner = s.id_;
  s.voice_ = mixer_.start(c, start);
  s.playing_ = false;
  if (!s.voice_) return;
  if (s.heldByTime_ || s.paused_) mixer_.setPaused(s.voice_, true);
  s.voiceClip_ = &c;
  s.playing_ = true;
}

void AudioSystem::stop(AudioSource& s) {
  AudioLock lock(*device_);
  mixer_.stopOwner(s.id_);
  s.voice_ = {};
  s.voiceClip_ = nullptr;
  s.playing_ = s.paused_ = s.startWhenReady_ = false;
}

void AudioSystem::setPaused(AudioSource& s, bool paused) {
  AudioLock lock(*device_);
  s.paused_ = paused;
  // A pause and a hold by stopped time are separate reasons to be silent, and sound resumes only
  // when both are gone: a source paused by the game stays paused when a pause menu closes.
  mixer_.setOwnerPaused(s.id_, paused || s.heldByTime_);
}

void AudioSystem::playOneShot(AudioSource& s, std::string_view clipName, float volumeScale) {
  bool pending = false;
  // A one-shot whose clip is still being made is dropped: played late it would be out of place.
  const AudioClip* c = clipName.empty() ? resolve(s) : clip(clipName, pending);
  if (!c) return;
  float l = 0, r = 0;
  gainsFor(s, l, r);
  VoiceStart start;
  start.pitch = s.pitch;
  start.gainLeft = l;
  start.gainRight = r;
  start.scale = volumeScale;
  start.owner = s.id_;
  AudioLock lock(*device_);
  VoiceId id = mixer_.start(*c, start);
  // A one-shot asked for during a pause starts paused and does not sound over it.
  if (id && (s.paused_ || s.heldByTime_)) mixer_.setPaused(id, true);
}

void AudioSystem::playClip(std::string_view name, float volume) {
  bool pending = false;
  const AudioClip* c = clip(name, pending);
  if (c) {
    VoiceStart start;
    start.gainLeft = start.gainRight =
        (std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f) * effects_;
    AudioLock lock(*device_);
    mixer_.start(*c, start);
    return;
  }
  // The waiting list has a fixed size; when it is full, a further clip is dropped.
  if (!pending || lateCount_ == late_.size()) return;
  LateClip& l = late_[lateCount_++];
  l.name.assign(name);
  l.volume = volume;
  l.until = engine_.time().realtimeSinceStartup + kLateClipLimit;
}

// Runs with the device lock held by lateStep. An entry leaves the list when its clip starts, turns
// out not to exist, or passes its time limit.
void AudioSystem::startLateClips() {
  double now = engine_.time().realtimeSinceStartup;
  for (size_t i = 0; i < lateCount_;) {
    LateClip& l = late_[i];
    bool pending = false;
    const AudioClip* c = now <= l.until ? clip(l.name, pending) : nullptr;
    if (pending) {
      ++i;
      continue;
    }
    if (c) {
      VoiceStart start;
      start.gainLeft = start.gainRight = std::clamp(l.volume, 0.0f, 1.0f);
      mixer_.start(*c, start);
    }
    // The index stays put, as the entry swapped in from the end has not been looked at yet.
    std::swap(l, late_[--lateCount_]);  // swap keeps both strings' room
  }
}

double AudioSystem::timeOf(VoiceId voice) {
  AudioLock lock(*device_);
  return mixer_.position(voice);
}

Ref<Camera> AudioSystem::findCamera() const {
  const World& world = engine_.world();
  // Only the list of cameras is cached, until the world's component generation changes. Active
  // state, enabled and depth can change without that, so they are read on each call. At equal
  // depth the first camera in the list wins.
  if (camerasGeneration_ != world.componentGeneration()) {
    camerasGeneration_ = world.componentGeneration();
    cameras_.clear();
    for (const auto& o : world.objects())
      for (const auto& c : o->components())
        if (const Component& comp = *c; typeid(comp) == typeid(Camera)) {
          cameras_.push_back(static_cast<Camera*>(c.get()));
          break;
        }
  }
  Camera* best = nullptr;
  int bestDepth = INT_MIN;
  for (Camera* c : cameras_)
    if (c->object().activeInHierarchy() && c->enabled() && c->depth > bestDepth) {
      bestDepth = c->depth;
      best = c;
    }
  return best ? best->object().getRef<Camera>() : Ref<Camera>{};
}

void AudioSystem::updateListener() {
  const GameObject* at = nullptr;
  if (!listeners_.empty()) {
    at = &listeners_.back()->object();
  } else {
    Camera* cam = camera_.get();
    uint64_t frame = engine_.time().frameCount;
    // A lost or disabled camera is replaced at once, but a new camera of higher depth may take up
    // to kCameraScanFrames to be noticed.
    if (!cam || !cam->isActiveAndEnabled() || frame >= nextCameraScan_) {
      camera_ = findCamera();
      cam = camera_.get();
      nextCameraScan_ = frame + kCameraScanFrames;
    }
    if (cam) at = &cam->object();
  }
  listenerPos_ = at ? at->position() : Vec3{};
  listenerRight_ = at ? at->right() : Vec3{1, 0, 0};
}

void AudioSystem::lateStep() {
  // Comes first because the gains set below are worked out from the listener's place this frame.
  updateListener();
  bool frozen = engine_.time().timeScale <= 0;
  AudioLock lock(*device_);
  if (lateCount_ > 0) startLateClips();
  for (AudioSource* s : sources_) {
    if (s->startWhenReady_)
      if (const AudioClip* c = resolve(*s)) {
        s->startWhenReady_ = false;
        startVoice(*s, *c);
      }
    bool hold = frozen && s->pauseWithTime;
    if (hold != s->heldByTime_) {
      s->heldByTime_ = hold;
      mixer_.setOwnerPaused(s->id_, hold || s->paused_);
    }
    if (!s->voice_) continue;  // one-shots keep the gains they started with
    float l = 0, r = 0;
    gainsFor(*s, l, r);
    mixer_.setGains(s->voice_, l, r);
    mixer_.setPitch(s->voice_, s->pitch);
    mixer_.setLoop(s->voice_, s->loop);
  }
  // The null device moves the voices on here, after this frame's gains and pitch are set and
  // before the check for ended voices, so a clip that ends in this step is seen in the same frame.
  // Unscaled time keeps sounds running while the game's time is stopped.
  device_->pump(mixer_, engine_.time().unscaledDelta);
  for (AudioSource* s : sources_) {
    if (s->voice_ && !mixer_.alive(s->voice_)) {
      s->voice_ = {};
      s->voiceClip_ = nullptr;
      s->playing_ = false;
    }
  }
}

void AudioSystem::sceneChanged() {
  // Makes the next updateListener look for a camera afresh instead of waiting for the regular
  // scan.
  camera_.reset();
  nextCameraScan_ = 0;
}

void AudioListener::onEnable() {
  if (auto* s = engine().system<AudioSystem>()) s->addListener(*this);
}

void AudioListener::onDisable() {
  if (system_) system_->removeListener(*this);
}

void registerAudioClasses(Registry& registry) {
  registry.add<AudioSource>("AudioSource");
  registry.add<AudioListener>("AudioListener");
}

}  // namespace zv
