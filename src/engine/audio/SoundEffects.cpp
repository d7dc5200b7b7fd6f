/*
 * Renders sound effects sample by sample into a mono buffer by summing oscillators and filtered
 * noise shaped by envelopes, then scales the sum to a chosen peak and hands the samples out.
 * Pitched chimes and beeps go through addNote and addBell, while noisier sounds run their own loop
 * over the buffer. Noise sources and filters are built afresh with fixed seeds in each call, so no
 * sound depends on what was played earlier. The buffers do not wrap: the spray and the engine get
 * their seamless loop from makeLoop, the sensor beep from the silence after it.
 */
#include "engine/audio/SoundEffects.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/Synth.h"

namespace zv::sfx {

using synth::BandPass;
using synth::Buffer;
using synth::HighPass;
using synth::kRate;
using synth::kTwoPi;
using synth::LowPass;
using synth::Noise;
using synth::Wave;

namespace {

double timeOf(size_t i) {
  return static_cast<double>(i) / kRate;
}

// A pitched note added to a buffer: wave at hz from `start` s, shaped by env(t since start).
template <typename Env>
void addNote(Buffer& b, Wave::Shape shape, double hz, double start, double length, float amp, Env env) {
  const Wave& w = Wave::of(shape);
  // Times are cut down to whole frames: a start of 0.08 s is frame 3528. Whatever runs past the
  // buffer's end is dropped by add, so a note may be longer than the room left.
  auto first = static_cast<int64_t>(start * kRate);
  auto count = static_cast<int64_t>(length * kRate);
  for (int64_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kRate;
    // Phase and envelope both count from the note's own start, so a note has the same shape
    // wherever it is placed.
    b.add(first + i, w.at(hz * t) * amp * env(t));
  }
}

// A bell: the note plus a quieter, faster-dying inharmonic partial, as small chimes ring.
void addBell(Buffer& b, double hz, double start, double length, float amp, double tau) {
  addNote(b, Wave::Shape::Soft, hz, start, length, amp,
          [tau](double t) { return synth::envelopeDecay(t, 0.002, tau); });
  addNote(b, Wave::Shape::Sine, hz * 2.76, start, length, amp * 0.25f,
          [tau](double t) { return synth::envelopeDecay(t, 0.001, tau * 0.35); });
}

// Takes the samples out of b, which must not be used afterwards. Since the loudest sample ends up
// at peak, the gains used while mixing set only the balance between layers, not the final
// loudness.
std::vector<float> finish(Buffer& b, float peak) {
  auto s = b.take();
  synth::normalize(s, peak);
  return s;
}

}  // namespace

std::vector<float> click() {
  // 40 ms is eight time constants of the tone, which has faded to about 0.0003 by then, so the cut
  // at the end is not heard.
  Buffer b(0.04, false);
  Noise noise(101);
  HighPass hp(1500);
  for (size_t i = 0; i < b.size(); ++i) {
    double t = timeOf(i);
    float tone = static_cast<float>(std::sin(kTwoPi * 2200 * t) * std::exp(-t / 0.005));
    float tick = hp(noise.next()) * static_cast<float>(std::exp(-t / 0.0012));
    b.add(static_cast<int64_t>(i), 0.7f * tone + 0.6f * tick);
  }
  return finish(b, 0.6f);
}

std::vector<float> drill() {
  constexpr double kLength = 1.3;  // s
  Buffer b(kLength, false);
  Noise noise(202);
  BandPass rattle(2600, 2.0);
  LowPass body(900);
  const Wave& saw = Wave::of(Wave::Shape::Saw);
  // Motor and hammer are phases in cycles, summed step by step because their rates change; rate
  // times t would make the pitch jump as the spin moves. With blowAmp at 0, no blow sounds until
  // the hammer first wraps.
  double motor = 0, hammer = 0, blowT = 1;
  float blowAmp = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = timeOf(i);
    // The gun spins up, runs, and winds down; motor pitch and hammer rate follow the spin.
    double spin = std::clamp(std::min(t / 0.12, (kLength - t) / 0.2), 0.0, 1.0);
    // Halfway up the spin-up, at 0.06 s, spin is 0.5: the motor turns at 200 Hz and the hammer
    // strikes 18 times a second.
    motor += (140 + 120 * spin) / kRate;
    hammer += (10 + 16 * spin) / kRate;
    if (hammer >= 1) {
      // Keeps the fraction beyond 1, so rounding to whole samples does not slow the hammer.
      hammer -= 1;
      blowT = 0;
      blowAmp = 0.7f + 0.3f * noise.unit();
    }
    float blow = blowAmp * static_cast<float>(std::exp(-blowT / 0.006));
    blowT += 1.0 / kRate;
    float whine = saw.at(motor) * 0.25f + static_cast<float>(std::sin(kTwoPi * motor * 2)) * 0.15f;
    float s = whine * 0.6f + rattle(noise.next()) * blow * 1.6f + body(noise.next()) * 0.25f * float(spin);
    // The whole mix follows spin, so the body noise, already scaled by it, fades with its square:
    // a quarter at half spin.
    b.add(static_cast<int64_t>(i), s * static_cast<float>(spin));
  }
  return finish(b, 0.8f);
}

std::vector<float> airHiss() {
  constexpr double kLength = 1.1;  // s
  Buffer b(kLength, false);
  Noise noise(303), wobble(304);
  HighPass hp(1800);
  BandPass hiss(5500, 0.8);
  LowPass flutter(12);
  for (size_t i = 0; i < b.size(); ++i) {
    double t = timeOf(i);
    float x = hp(noise.next());
    // A 12 Hz low-pass leaves very little of white noise, hence the gain of 2.5 to make the
    // flutter noticeable around 1.
    float f = 1.0f + 2.5f * flutter(wobble.next());
    float s = (0.6f * hiss(x) + 0.25f * x) * f * synth::envelopeAR(t, 0.02, kLength, 0.45);
    b.add(static_cast<int64_t>(i), s);
  }
  return finish(b, 0.6f);
}

std::vector<float> spray() {
  constexpr double kFade = 0.15;  // s of the loop's crossfade
  // Rendered longer by the crossfade, which makeLoop then removes, leaving 1.2 s. There is no
  // envelope, so the level matches on both sides of the seam.
  Buffer b(1.2 + kFade, false);
  Noise noise(404), wobble(405);
  HighPass hp(3000);
  BandPass hiss(7000, 1.2);
  LowPass flutter(6);
  for (size_t i = 0; i < b.size(); ++i) {
    float x = hp(noise.next());
    float f = 0.85f + 3.0f * flutter(wobble.next());
    b.add(static_cast<int64_t>(i), (0.5f * hiss(x) + 0.35f * x) * f);
  }
  auto s = b.take();
  synth::makeLoop(s, kFade);
  // Comes after makeLoop because the blend can change the peak.
  synth::normalize(s, 0.55f);
  return s;
}

std::vector<float> crash() {
  constexpr double kLength = 1.6;  // s
  Buffer b(kLength, false);
  Noise noise(505), grain(506), debrisNoise(507), when(508);
  LowPass crunchTone(3000);
  BandPass debrisTone(3200, 3.0);
  // Bits that keep falling for a while after the hit.
  constexpr int kDebris = 14;
  std::array<double, kDebris> debrisAt{};
  std::array<float, kDebris> debrisAmp{};
  for (int k = 0; k < kDebris; ++k) {
    double u = when.unit();
    // The power of 1.5 crowds the bits towards the hit: u = 0.25 gives 0.18 s, not 0.28. Times
    // stay below 0.88 s, so the factor 1 - debrisAt below stays positive and later bits are
    // quieter.
    debrisAt[k] = 0.08 + 0.8 * u * std::sqrt(u);
    debrisAmp[k] = static_cast<float>(0.3 * (1.0 - debrisAt[k]) * (0.5 + when.unit()));
  }
  constexpr std::array<double, 5> kMetalHz = {523, 1187, 1731, 2467, 3310};
  constexpr std::array<double, 5> kMetalTau = {0.45, 0.35, 0.3, 0.25, 0.2};
  double thumpPhase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = timeOf(i);
    // The thump drops from 130 Hz towards 40 Hz, so its phase is summed too.
    thumpPhase += (40 + 90 * std::exp(-t / 0.08)) / kRate;
    double thump = std::sin(kTwoPi * thumpPhase) * std::exp(-t / 0.15);
    float crackle = grain.unit() < 0.3f ? 1.0f : 0.35f;
    float crunch = crunchTone(noise.next()) * crackle * static_cast<float>(std::exp(-t / 0.25));
    double metal = 0;
    // The k radians of phase offset keep the partials from all starting at zero together.
    for (size_t k = 0; k < kMetalHz.size(); ++k)
      metal += std::sin(kTwoPi * kMetalHz[k] * t + static_cast<double>(k)) * std::exp(-t / kMetalTau[k]);
    float excite = 0;
    // The test is needed: before a bit's time the exponent is positive, and 0.08 s early would
    // already give e^10, about 22000.
    for (int k = 0; k < kDebris; ++k)
      if (t >= debrisAt[k]) excite += debrisAmp[k] * static_cast<float>(std::exp(-(t - debrisAt[k]) / 0.008));
    // The bursts shape the noise before the filter, so the band-pass rings on after each one.
    float debris = debrisTone(debrisNoise.next() * excite);
    double s = thump + 2.2 * crunch + 0.12 * metal + 2.0 * debris;
    b.add(static_cast<int64_t>(i), static_cast<float>(s));
  }
  return finish(b, 0.9f);
}

std::vector<float> coin() {
  Buffer b(0.5, false);
  double b5 = synth::noteHz(83), e6 = synth::noteHz(88);
  // The first note's 10 ms release starts at 0.08 s, just as the second note comes in, so the two
  // join without a gap.
  addNote(b, Wave::Shape::Soft, b5, 0, 0.09, 0.8f,
          [](double t) { return synth::envelopeAR(t, 0.003, 0.09, 0.01); });
  addNote(b, Wave::Shape::Soft, e6, 0.08, 0.42, 0.8f,
          [](double t) { return synth::envelopeDecay(t, 0.003, 0.12); });
  addNote(b, Wave::Shape::Sine, e6 * 2, 0.08, 0.42, 0.15f,
          [](double t) { return synth::envelopeDecay(t, 0.003, 0.06); });
  return finish(b, 0.6f);
}

std::vector<float> checkpoint() {
  Buffer b(0.75, false);
  constexpr std::array<double, 3> kNotes = {84, 88, 91};  // C6 E6 G6
  for (size_t k = 0; k < kNotes.size(); ++k) {
    double start = 0.07 * static_cast<double>(k);
    // Lengths shrink so that the three bells end together with the buffer; the last one decays
    // more slowly and is left ringing.
    addBell(b, synth::noteHz(kNotes[k]), start, 0.75 - start, 0.6f, k + 1 == kNotes.size() ? 0.3 : 0.18);
  }
  return finish(b, 0.7f);
}

std::vector<float> zoneComplete() {
  constexpr double kLength = 1.8;  // s
  Buffer b(kLength, false);
  constexpr std::array<double, 4> kRun = {72, 76, 79, 84};  // C5 E5 G5 C6, rising
  for (size_t k = 0; k < kRun.size(); ++k) {
    double start = 0.1 * static_cast<double>(k);
    addBell(b, synth::noteHz(kRun[k]), start, 0.4, 0.45f, 0.12);
  }
  // Then the whole chord rings out, with a little sparkle on top.
  for (double n : kRun)
    addNote(b, Wave::Shape::Soft, synth::noteHz(n), 0.45, kLength - 0.45, 0.35f,
            [](double t) { return synth::envelopeDecay(t, 0.02, 0.5); });
  addBell(b, synth::noteHz(100), 0.45, 0.6, 0.12f, 0.15);  // E7
  addBell(b, synth::noteHz(103), 0.55, 0.6, 0.1f, 0.15);   // G7
  return finish(b, 0.8f);
}

std::vector<float> sensorBeep(SensorBand band) {
  struct Pattern {
    double hz, period, beep;  // Hz, s, s
  };
  // Rows are picked by the enum's value, so they must stay in the order Far, Mid, Near.
  constexpr std::array<Pattern, 3> kPatterns = {
      {{880, 0.60, 0.10}, {1046.5, 0.32, 0.08}, {1318.5, 0.16, 0.06}}};
  const Pattern& p = kPatterns[static_cast<size_t>(band)];
  // Exactly one period long and silent at both ends, so it loops cleanly.
  Buffer b(p.period, false);
  addNote(b, Wave::Shape::Sine, p.hz, 0, p.beep, 0.8f,
          [&](double t) { return synth::envelopeAR(t, 0.004, p.beep, 0.012); });
  addNote(b, Wave::Shape::Sine, p.hz * 2, 0, p.beep, 0.12f,
          [&](double t) { return synth::envelopeAR(t, 0.004, p.beep, 0.012); });
  return finish(b, 0.6f);
}

std::vector<float> countBeep() {
  Buffer b(0.2, false);
  // The envelope reaches zero at 0.18 s, before the buffer ends.
  addNote(b, Wave::Shape::Soft, 880, 0, 0.2, 0.8f,
          [](double t) { return synth::envelopeAR(t, 0.005, 0.18, 0.06); });
  return finish(b, 0.7f);
}

std::vector<float> countGo() {
  constexpr double kLength = 0.75;  // s
  Buffer b(kLength, false);
  auto env = [](double t) { return synth::envelopeAR(t, 0.005, 0.7, 0.25); };
  addNote(b, Wave::Shape::Soft, 1318.5, 0, kLength, 0.7f, env);
  addNote(b, Wave::Shape::Soft, 659.25, 0, kLength, 0.4f, env);
  return finish(b, 0.7f);
}

std::vector<float> failSting() {
  constexpr double kLength = 1.1;  // s
  Buffer b(kLength, false);
  // A falling minor third, then the low note held: short enough to finish before a tap on the panel.
  constexpr std::array<double, 3> kHz = {466.16, 392.0, 311.13};
  constexpr std::array<double, 3> kAt = {0, 0.16, 0.32};      // s
  constexpr std::array<double, 3> kFor = {0.18, 0.18, 0.75};  // s
  for (size_t k = 0; k < kHz.size(); ++k) {
    // Each note overlaps the next by 20 ms while it is releasing. The last envelope ends at 0.32 +
    // 0.75 = 1.07 s, inside the 1.1 s buffer; the extra 0.12 s of note beyond it may be dropped.
    auto env = [&](double t) { return synth::envelopeAR(t, 0.006, kFor[k], 0.12); };
    addNote(b, Wave::Shape::Soft, kHz[k], kAt[k], kFor[k] + 0.12, 0.6f, env);
    addNote(b, Wave::Shape::Saw, kHz[k] * 0.5, kAt[k], kFor[k] + 0.12, 0.12f, env);
  }
  return finish(b, 0.7f);
}

std::vector<float> engine() {
  // Whole firing periods (and whole periods of the half-order "lump"), so the tone loops exactly;
  // the crossfade of makeLoop only smooths the noise.
  constexpr size_t kLoopFrames = kEnginePeriodFrames * 2 * 20;
  constexpr size_t kFadeFrames = kEnginePeriodFrames * 2 * 4;
  Buffer b(static_cast<double>(kLoopFrames + kFadeFrames) / kRate, false);
  Noise noise(606);
  LowPass rumbleTone(1200);
  constexpr int kHarmonics = 16;
  std::array<double, kHarmonics + 1> amp{};
  for (int k = 1; k <= kHarmonics; ++k) {
    // Falling harmonics with a bump around the 4th: the intake and exhaust's body.
    double bump = 1 + 0.8 * std::exp(-(k - 4.0) * (k - 4.0) / 4.0);
    // The index is the harmonic number, so amp[0] stays unused. The 4th gets 1.8 / 4^0.9, about
    // 0.52, where the plain slope would give 0.29.
    amp[k] = bump / std::pow(k, 0.9);
  }
  for (size_t i = 0; i < b.size(); ++i) {
    // Computed from the frame index rather than summed, so no rounding error builds up across the
    // loop.
    double x = static_cast<double>(i) / kEnginePeriodFrames;  // firing cycles
    double tone = 0;
    // The 0.7 * k phase offsets keep the harmonics from lining up into one sharp peak.
    for (int k = 1; k <= kHarmonics; ++k) tone += amp[k] * std::sin(kTwoPi * k * x + 0.7 * k);
    // Cylinders never fire quite alike: a half-order wobble gives the lumpy idle.
    double lump = 0.35 * std::sin(kTwoPi * x / 2 + 0.3) + 0.15 * std::sin(kTwoPi * 1.5 * x + 1.1) +
                  0.08 * std::sin(kTwoPi * 2.5 * x);
    // A narrow bump once per firing: 1 at whole x, but 0.5^6, about 0.016, a quarter cycle away.
    // It makes the rumble swell from 0.15 to 0.75 with each firing.
    double pulse = std::pow(0.5 + 0.5 * std::cos(kTwoPi * x), 6);
    float rumble = rumbleTone(noise.next()) * static_cast<float>(0.15 + 0.6 * pulse);
    b.add(static_cast<int64_t>(i), static_cast<float>(0.5 * tone + 0.5 * lump) + 0.6f * rumble);
  }
  auto s = b.take();
  synth::makeLoop(s, static_cast<double>(kFadeFrames) / kRate);
  synth::normalize(s, 0.7f);
  return s;
}

}  // namespace zv::sfx
