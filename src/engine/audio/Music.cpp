#include "engine/audio/Music.h"

#include <array>
#include <cmath>

#include "engine/audio/Synth.h"

namespace zv::music {

using synth::BandPass;
using synth::Buffer;
using synth::HighPass;
using synth::kRate;
using synth::kTwoPi;
using synth::LowPass;
using synth::Noise;
using synth::Wave;

namespace {

constexpr int kBars = 4;
constexpr int kStepsPerBar = 16;  // sixteenth notes
constexpr int kSteps = kBars * kStepsPerBar;

enum class Arp { Pluck, Bell, Saw, Square };

// One loop, written as step patterns (one character per sixteenth, the same every bar).
struct Song {
  double bpm;
  std::array<std::array<int, 4>, kBars> chords;  // MIDI notes of each bar's chord, low to high
  std::array<int, kBars> roots;                  // MIDI bass note of each bar
  // The patterns are read by index for a whole bar with no length check, so each needs 16
  // characters.
  const char* kick;                              // 'x' a hit
  const char* snare;                             // 'x' a hit
  const char* hat;                               // 'x' closed, 'o' open
  const char* bass;                              // 'x' root, 'o' octave up, '5' fifth, '-' holds on
  const char* arp;                               // '0'..'3' chord note an octave up, '4'..'7' two up
  Arp arpVoice;
  double arpDecay;  // s
  float drumLevel, bassLevel, padLevel, arpLevel;
};

// Calm to busy: the menu and parking stay gentle, the race and police chase push.
const Song& songOf(Mode mode) {
  // Indexed by the value of Mode, so the entries must stay in the order of that enum.
  static const std::array<Song, 6> kSongs = {{
      // Menu: C major, relaxed.
      {96,
       {{{60, 64, 67, 71}, {57, 60, 64, 67}, {53, 57, 60, 64}, {55, 59, 62, 67}}},
       {36, 45, 41, 43},
       "x.......x.......",
       "....x.......x...",
       "..x...x...x...x.",
       "x-----x.x-------",
       "0.1.2.3.4.3.2.1.",
       Arp::Bell,
       0.3,
       0.5f,
       0.6f,
       0.5f,
       0.55f},
      // Drift: A minor, four to the floor.
      {124,
       {{{57, 60, 64, 69}, {53, 57, 60, 65}, {55, 60, 64, 67}, {55, 59, 62, 67}}},
       {45, 41, 36, 43},
       "x...x...x...x...",
       "....x.......x...",
       "x.o.x.o.x.o.x.o.",
       "x.o.x.o.x.o.x.o.",
       "0.2.1.3.0.2.1.3.",
       Arp::Saw,
       0.12,
       0.8f,
       0.7f,
       0.35f,
       0.45f},
      // Parking: F major, unhurried.
      {88,
       {{{53, 57, 60, 64}, {50, 53, 57, 60}, {46, 50, 53, 57}, {48, 52, 55, 60}}},
       {41, 38, 46, 36},
       "x.........x.....",
       "........x.......",
       "x...x...x...x...",
       "x-------5-------",
       "0...2...1...3...",
       Arp::Pluck,
       0.25,
       0.45f,
       0.6f,
       0.5f,
       0.6f},
      // Race: E minor, driving.
      {140,
       {{{52, 55, 59, 64}, {52, 55, 60, 64}, {55, 59, 62, 67}, {54, 57, 62, 66}}},
       {40, 36, 43, 38},
       "x...x...x...x...",
       "....x.......x...",
       "xxxxxxxxxxxxxxxx",
       "x.x.o.x.x.x.o.x.",
       "0.1.2.1.0.1.2.1.",
       Arp::Square,
       0.09,
       0.85f,
       0.7f,
       0.3f,
       0.4f},
      // Police: D minor with a major dominant, tense but not harsh.
      {116,
       {{{50, 53, 57, 62}, {50, 53, 58, 62}, {50, 55, 58, 62}, {49, 52, 57, 61}}},
       {38, 46, 43, 45},
       "x..x..x...x..x..",
       "....x.......x...",
       "x.x.x.x.x.x.x.x.",
       "x..x..x...x..x..",
       "0..1..2.3..2..1.",
       Arp::Square,
       0.08,
       0.8f,
       0.75f,
       0.35f,
       0.4f},
      // Free drive: G major, breezy.
      {108,
       {{{55, 59, 62, 67}, {54, 57, 62, 66}, {52, 55, 59, 64}, {52, 55, 60, 64}}},
       {43, 38, 40, 36},
       "x.....x...x.....",
       "....x.......x...",
       "..x...x...x...x.",
       "x-----x-x-----5-",
       "0.1.2.1.3.2.1.2.",
       Arp::Pluck,
       0.2,
       0.6f,
       0.6f,
       0.45f,
       0.55f},
  }};
  return kSongs[static_cast<size_t>(mode)];
}

int64_t frameAt(double seconds) {
  return static_cast<int64_t>(std::lround(seconds * kRate));
}

// Calls sample once per frame, in order, with the time in seconds since the note began. The
// callers' lambdas rely on this, because their filters, decays and phases move on with every call.
// Frames past the buffer's end are still handed to add, which is how tails reach the start of the
// loop.
template <typename Fn>
void addSound(Buffer& b, double start, double length, Fn sample) {
  int64_t first = frameAt(start), count = frameAt(length);
  constexpr double kDt = 1.0 / kRate;
  for (int64_t i = 0; i < count; ++i) b.add(first + i, sample(static_cast<double>(i) * kDt));
}

void addKick(Buffer& b, double start, Noise& noise) {
  const Wave& sine = Wave::of(Wave::Shape::Sine);
  double phase = 0;
  synth::Decay amp(0.13), drop(0.04), click(0.002);
  addSound(b, start, 0.35, [&](double) {
    // The pitch falls from about 145 Hz towards 45 Hz, so the phase is summed step by step;
    // multiplying a changing frequency by the time would bend the pitch wrongly.
    phase += (45 + 100 * drop.next()) / kRate;
    return sine.at(phase) * amp.next() + 0.3f * noise.next() * click.next();
  });
}

void addSnare(Buffer& b, double start, Noise& noise) {
  const Wave& sine = Wave::of(Wave::Shape::Sine);
  BandPass body(1800, 0.7);
  HighPass sizzle(5000);
  synth::Decay bodyAmp(0.07), sizzleAmp(0.05), toneAmp(0.04);
  addSound(b, start, 0.25, [&](double t) {
    // Drawn once per frame and shared, so both filters shape the same noise.
    float n = noise.next();
    return body(n) * 0.8f * bodyAmp.next() + sizzle(n) * 0.3f * sizzleAmp.next() +
           sine.at(190 * t) * 0.5f * toneAmp.next();
  });
}

void addHat(Buffer& b, double start, bool open, float amp, Noise& noise) {
  HighPass hp(7000);
  synth::Decay env(open ? 0.09 : 0.02);
  addSound(b, start, open ? 0.3 : 0.08, [&](double) { return hp(noise.next()) * amp * env.next(); });
}

void addBass(Buffer& b, double hz, double start, double length) {
  const Wave& sine = Wave::of(Wave::Shape::Sine);
  const Wave& saw = Wave::of(Wave::Shape::Saw);
  LowPass tone(1200);
  synth::Decay sweep(0.08), body(0.15);
  int i = 0;
  addSound(b, start, length + 0.03, [&](double t) {
    // The filter closes from 1200 Hz to 300 Hz: a pluck at the front of each note.
    float s = sweep.next();
    // The cutoff is renewed on every 16th sample only, but the sweep above moves on with each one,
    // so its timing does not depend on that interval.
    if (i++ % 16 == 0) tone.setCutoff(300 + 900 * s);
    float env = synth::envelopeAR(t, 0.005, length + 0.03, 0.03) * (0.7f + 0.3f * body.next());
    // The sine skips the filter and keeps the low note firm once the saw has been dulled.
    return (tone(saw.at(hz * t)) * 0.8f + sine.at(hz * t) * 0.5f) * env;
  });
}

void addPadNote(Buffer& b, double hz, double start, double length) {
  const Wave& saw = Wave::of(Wave::Shape::Saw);
  LowPass tone(1400);
  // The factor is about 1.0035: a 220 Hz note becomes 220.76 and 219.24 Hz, which beat about 1.5
  // times a second.
  double detune = std::pow(2.0, 6.0 / 1200.0);  // ±6 cents: a slow, warm beat
  addSound(b, start, length, [&](double t) {
    // The 0.37 offset starts the second saw at another point of its cycle, so the two do not begin
    // in step.
    float x = saw.at(hz * detune * t) + saw.at(hz / detune * t + 0.37);
    return tone(x) * 0.15f * synth::envelopeAR(t, 0.25, length, 0.4);
  });
}

void addArpNote(Buffer& b, Arp voice, double hz, double start, double decay) {
  const Wave& sine = Wave::of(Wave::Shape::Sine);
  double length = decay * 5;  // by then it is under 1 %
  synth::AttackDecay env(voice == Arp::Bell ? 0.002 : 0.003, decay);
  switch (voice) {
    case Arp::Pluck: {
      const Wave& w = Wave::of(Wave::Shape::Soft);
      // Colours only the strike: a tone two octaves up that dies away much sooner than most of the
      // note.
      synth::Decay knock(0.03);
      addSound(b, start, length, [&](double t) {
        return (w.at(hz * t) + 0.2f * sine.at(4 * hz * t) * knock.next()) * env.next();
      });
      break;
    }
    case Arp::Bell: {
      const Wave& w = Wave::of(Wave::Shape::Soft);
      // The upper partial sits at 2.76 times the note, not a whole multiple, which gives the
      // metallic colour, and it fades in about a third of the note's decay time.
      synth::AttackDecay ring(0.001, decay * 0.35);
      addSound(b, start, length, [&](double t) {
        return w.at(hz * t) * env.next() + 0.25f * sine.at(2.76 * hz * t) * ring.next();
      });
      break;
    }
    case Arp::Saw:
    case Arp::Square: {
      const Wave& w = Wave::of(voice == Arp::Saw ? Wave::Shape::Saw : Wave::Shape::Square);
      LowPass tone(3600);
      synth::Decay sweep(0.05);
      int i = 0;
      addSound(b, start, length, [&](double t) {
        float s = sweep.next();
        if (i++ % 16 == 0) tone.setCutoff(600 + 3000 * s);
        return tone(w.at(hz * t)) * env.next();
      });
      break;
    }
  }
}

}  // namespace

std::vector<float> loop(Mode mode) {
  const Song& song = songOf(mode);
  double step = 60.0 / song.bpm / 4;  // s per sixteenth
  double length = step * kSteps;
  // One instrument at a time, each mixed in and dropped before the next is played: a loop is a few
  // megabytes a track, and holding all of them at once was most of a level's peak memory.
  Buffer mix(length, true);
  auto eachStep = [&](auto&& play) {
    for (int bar = 0; bar < kBars; ++bar)
      for (int s = 0; s < kStepsPerBar; ++s) play(bar, s, bar * kStepsPerBar * step + s * step);
  };
  {
    Buffer drums(length, true);
    Noise noise(700 + static_cast<uint32_t>(mode));
    eachStep([&](int, int s, double t) {
      if (song.kick[s] == 'x') addKick(drums, t, noise);
      if (song.snare[s] == 'x') addSnare(drums, t, noise);
      if (song.hat[s] == 'x' || song.hat[s] == 'o')
        addHat(drums, t, song.hat[s] == 'o', s % 2 == 0 ? 0.35f : 0.25f, noise);
    });
    mix.mix(drums, song.drumLevel);
  }
  {
    Buffer bass(length, true);
    eachStep([&](int bar, int s, double t) {
      char bc = song.bass[s];
      if (bc != 'x' && bc != 'o' && bc != '5') return;
      int held = 1;
      while (s + held < kStepsPerBar && song.bass[s + held] == '-') ++held;
      int note = song.roots[bar] + (bc == 'o' ? 12 : bc == '5' ? 7 : 0);
      addBass(bass, synth::noteHz(note), t, held * step * 0.9);
    });
    mix.mix(bass, song.bassLevel);
  }
  {
    Buffer pad(length, true);
    for (int bar = 0; bar < kBars; ++bar)
      for (int note : song.chords[bar])
        addPadNote(pad, synth::noteHz(note), bar * kStepsPerBar * step, kStepsPerBar * step + 0.3);
    mix.mix(pad, song.padLevel);
  }
  {
    Buffer arp(length, true);
    eachStep([&](int bar, int s, double t) {
      char ac = song.arp[s];
      if (ac < '0' || ac > '7') return;
      int d = ac - '0';
      const auto& chord = song.chords[bar];
      addArpNote(arp, song.arpVoice, synth::noteHz(chord[d % 4] + 12 * (1 + d / 4)), t, song.arpDecay);
    });
    arp.echo(step * 3, 0.35f, 0.3f);  // a dotted-eighth echo gives the arpeggio some room
    mix.mix(arp, song.arpLevel);
  }
  auto samples = mix.take();
  // Music sits under the effects.
  synth::normalize(samples, 0.5f);
  return samples;
}

}  // namespace zv::music
