/*
 * Turns a fixed array of voices into stereo output. Starting a sound fills a slot and returns a
 * handle packing slot and generation; later calls resolve that handle through find, which rejects
 * it once the generation has moved on. Control calls only set targets and flags, and the next
 * render or advance acts on them. A voice leaves through retire, which frees its slot for the next
 * start.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace zv {

namespace {

float cleanGain(float g) {
  return g >= 0 ? std::min(g, 4.0f) : 0.0f;  // NaN and negatives are silence
}

// Skips 0 on wrap-around, so the upper half of a handle is never 0. A stale handle could match
// again only after its slot has gone through all 65535 generations.
void bumpGeneration(uint16_t& g) {
  g = g == 0xffff ? 1 : static_cast<uint16_t>(g + 1);
}

}  // namespace

Mixer::Mixer(int sampleRate) : sampleRate_(sampleRate > 0 ? sampleRate : 48000) {}

void Mixer::setSampleRate(int hz) {
  if (hz <= 0) return;
  sampleRate_ = hz;
  for (auto& v : voices_)
    if (v.active) v.step = stepOf(v);
}

// A 24000 Hz clip at pitch 1 on a 48000 Hz output steps 0.5 clip frames per output frame. The
// voice must have its clip set.
double Mixer::stepOf(const Voice& v) const {
  return static_cast<double>(v.pitch) * v.clip->sampleRate() / sampleRate_;
}

Mixer::Voice* Mixer::find(VoiceId id) {
  return const_cast<Voice*>(static_cast<const Mixer*>(this)->find(id));
}

const Mixer::Voice* Mixer::find(VoiceId id) const {
  uint32_t slot = (id.value & 0xffffu) - 1;  // an empty handle wraps to a huge slot
  if (slot >= static_cast<uint32_t>(kMaxVoices)) return nullptr;
  const Voice& v = voices_[slot];
  if (!v.active || v.fading || v.generation != (id.value >> 16)) return nullptr;
  return &v;
}

void Mixer::retire(Voice& v) {
  v.active = false;
  v.fading = false;
  v.clip = nullptr;
  v.owner = 0;
  bumpGeneration(v.generation);
}

VoiceId Mixer::start(const AudioClip& clip, const VoiceStart& params) {
  if (clip.frames() == 0) return {};
  Voice* slot = nullptr;
  for (auto& v : voices_)
    if (!v.active) {
      slot = &v;
      break;
    }
  // Fading voices score -1, below any real level, so they go first. Loops that are not fading are
  // passed over, and if nothing else is left the start is refused.
  if (!slot) {
    // Full: a fading voice is nearly gone anyway; else the quietest sound that would end by itself.
    float quietest = 1e30f;
    for (auto& v : voices_) {
      float level = v.fading ? -1.0f : v.targetL + v.targetR;
      if ((v.fading || !v.loop) && level < quietest) {
        quietest = level;
        slot = &v;
      }
    }
    if (!slot) return {};
    retire(*slot);
  }
  Voice& v = *slot;
  v.clip = &clip;
  v.pos = 0;
  v.pitch = std::isfinite(params.pitch) ? std::clamp(params.pitch, kMinPitch, kMaxPitch) : 1.0f;
  v.step = stepOf(v);
  v.scale = cleanGain(params.scale);
  // Current and target gains start equal, so a new sound begins at full level instead of ramping
  // up from the slot's previous gains.
  v.gainL = v.targetL = cleanGain(params.gainLeft) * v.scale;
  v.gainR = v.targetR = cleanGain(params.gainRight) * v.scale;
  v.owner = params.owner;
  v.loop = params.loop;
  v.paused = false;
  v.fading = false;
  v.active = true;
  // The slot is stored plus one, keeping 0 for the empty handle: index 2 at generation 5 gives
  // 0x50003.
  auto slotIndex = static_cast<uint32_t>(&v - voices_.data());
  return VoiceId{(static_cast<uint32_t>(v.generation) << 16) | (slotIndex + 1)};
}

void Mixer::stop(VoiceId id) {
  Voice* v = find(id);
  if (!v) return;
  if (v->paused) {
    retire(*v);  // a paused voice is not mixed, so it could never finish its fade
    return;
  }
  // The slot stays active until the fade is mixed, but the new generation makes the caller's
  // handle stale at once.
  v->fading = true;
  v->targetL = v->targetR = 0;
  v->owner = 0;
  bumpGeneration(v->generation);
}

void Mixer::stopOwner(uint32_t owner) {
  if (owner == 0) return;
  for (int i = 0; i < kMaxVoices; ++i) {
    Voice& v = voices_[static_cast<size_t>(i)];
    if (v.active && !v.fading && v.owner == owner)
      stop(VoiceId{(static_cast<uint32_t>(v.generation) << 16) | static_cast<uint32_t>(i + 1)});
  }
}

// Cuts without a fade, paused voices included, and drops every clip pointer.
void Mixer::stopAll() {
  for (auto& v : voices_)
    if (v.active) retire(v);
}

void Mixer::setPaused(VoiceId id, bool paused) {
  if (Voice* v = find(id)) v->paused = paused;
}

void Mixer::setOwnerPaused(uint32_t owner, bool paused) {
  if (owner == 0) return;
  for (auto& v : voices_)
    if (v.active && !v.fading && v.owner == owner) v.paused = paused;
}

// A pitch that is not finite leaves the old one in place, whereas start falls back to 1.
void Mixer::setPitch(VoiceId id, float pitch) {
  Voice* v = find(id);
  if (!v || !std::isfinite(pitch)) return;
  v->pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
  v->step = stepOf(*v);
}

void Mixer::setLoop(VoiceId id, bool loop) {
  if (Voice* v = find(id)) v->loop = loop;
}

void Mixer::setGains(VoiceId id, float left, float right) {
  Voice* v = find(id);
  if (!v) return;
  v->targetL = cleanGain(left) * v->scale;
  v->targetR = cleanGain(right) * v->scale;
}

bool Mixer::paused(VoiceId id) const {
  const Voice* v = find(id);
  return v && v->paused;
}

double Mixer::position(VoiceId id) const {
  const Voice* v = find(id);
  return v ? v->pos / v->clip->sampleRate() : 0.0;
}

// Counts paused and fading voices too, so it can exceed the number of handles still alive.
int Mixer::activeVoices() const {
  int n = 0;
  for (auto& v : voices_) n += v.active ? 1 : 0;
  return n;
}

void Mixer::setMasterGain(float gain) {
  master_ = std::isfinite(gain) ? std::clamp(gain, 0.0f, 1.0f) : 0.0f;
}

// With the knee at 0.8, an input of 1.0 gives over = 1 and comes out as 0.9; 1.2 gives about
// 0.933.
float Mixer::softLimit(float x) {
  float a = std::fabs(x);
  if (a <= kLimitKnee) return x;
  if (!(a < 1e30f)) return x != x ? 0.0f : std::copysign(1.0f, x);  // NaN is silence, infinity the rail
  float over = (a - kLimitKnee) / (1 - kLimitKnee);
  return std::copysign(kLimitKnee + (1 - kLimitKnee) * over / (1 + over), x);
}

void Mixer::mixVoice(Voice& v, size_t frames) {
  const int16_t* d = v.clip->data();
  auto len = static_cast<double>(v.clip->frames());
  double pos = v.pos, step = v.step;
  // Gains carry the clip's 16-bit scale, so the loop reads the samples as they are.
  constexpr float kUnit = 1 / AudioClip::kScale;
  float gl = v.gainL * kUnit, gr = v.gainR * kUnit;
  float n = static_cast<float>(frames);
  // A linear ramp per frame; frames must not be 0.
  float dl = (v.targetL * kUnit - gl) / n, dr = (v.targetR * kUnit - gr) / n;
  bool silent = gl == 0 && gr == 0 && v.targetL == 0 && v.targetR == 0;
  size_t i = 0;
  while (i < frames) {
    size_t count = frames - i;
    // With len 1000, pos 990 and step 3, 3.33 rounds up to 4 frames: 990, 993, 996 and 999 are
    // read, then pos 1002 wraps to 2. The minimum of 1 guarantees progress.
    double untilEnd = (len - pos) / step;  // output frames until the clip's end; pos < len here
    if (untilEnd < static_cast<double>(count))
      count = std::max<size_t>(1, static_cast<size_t>(std::ceil(untilEnd)));
    if (silent) {
      pos += step * static_cast<double>(count);
      i += count;
    } else {
      // The guard samples after the end make d[idx + 1] safe even on the last frame.
      for (size_t k = 0; k < count; ++k, ++i) {
        auto idx = static_cast<size_t>(pos);
        float f = static_cast<float>(pos - static_cast<double>(idx));
        auto a = static_cast<float>(d[idx]), b = static_cast<float>(d[idx + 1]);
        float s = a + (b - a) * f;
        left_[i] += s * gl;
        right_[i] += s * gr;
        gl += dl;
        gr += dr;
        pos += step;
      }
    }
    if (pos >= len) {
      if (!v.loop) {
        retire(v);
        return;
      }
      pos = std::fmod(pos, len);
    }
  }
  v.pos = pos;
  // Set exactly, so rounding in the ramp cannot build up from block to block.
  v.gainL = v.targetL;
  v.gainR = v.targetR;
  if (v.fading) retire(v);
}

void Mixer::render(float* out, size_t frames) {
  while (frames > 0) {
    size_t n = std::min(frames, kBlockFrames);
    std::fill_n(left_.begin(), n, 0.0f);
    std::fill_n(right_.begin(), n, 0.0f);
    for (auto& v : voices_)
      if (v.active && !v.paused) mixVoice(v, n);
    for (size_t i = 0; i < n; ++i) {
      out[2 * i] = softLimit(left_[i] * master_);
      out[2 * i + 1] = softLimit(right_[i] * master_);
    }
    out += 2 * n;
    frames -= n;
  }
}

// Fades have nothing to smooth here, so stopped voices retire immediately. fmod copes with a jump
// across several loop passes: position 3400 in a 1000-frame clip becomes 400.
void Mixer::advance(size_t frames) {
  for (auto& v : voices_) {
    if (!v.active || v.paused) continue;
    if (v.fading) {
      retire(v);
      continue;
    }
    auto len = static_cast<double>(v.clip->frames());
    v.pos += v.step * static_cast<double>(frames);
    v.gainL = v.targetL;
    v.gainR = v.targetR;
    if (v.pos >= len) {
      if (v.loop)
        v.pos = std::fmod(v.pos, len);
      else
        retire(v);
    }
  }
}

}  // namespace zv
