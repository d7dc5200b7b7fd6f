#pragma once
// Game time. All clocks of the game (timers, routines, level clocks) measure game time, which runs
// at the frame time × time scale. Physics runs in fixed steps of 0.02 s of game time.
#include <cstdint>

namespace zv {

struct Time {
  static constexpr double kFixedDelta = 0.02;          // s
  static constexpr double kMaxFrameDelta = 1.0 / 3.0;  // s; a longer frame is clamped

  double time = 0;           // game time since the app started, s
  double deltaTime = 0;      // game time of this frame (the fixed step inside fixedUpdate), s
  double unscaledDelta = 0;  // real frame time, clamped, s
  double fixedTime = 0;      // game time of the last fixed step, s
  // Game time not yet stepped, s (0 up to one fixed step). A scene load empties it, so the steps of
  // a run fall at the same points of its frames whenever it is loaded.
  double fixedBacklog = 0;
  // Share of a fixed step the frame has run past the last one (0..1): how far bodies are drawn from
  // the place of their step before the last towards the last.
  float drawFraction = 0;
  double timeScale = 1;
  double realtimeSinceStartup = 0;  // s, unscaled
  uint64_t frameCount = 0;
  int fixedStepsThisFrame = 0;
  double fixedStepRealSeconds = 0;  // real (wall-clock) time this frame's fixed steps took, s
  bool inFixedStep = false;

  float dt() const { return static_cast<float>(deltaTime); }
  float fixedDt() const { return static_cast<float>(kFixedDelta); }
};

}  // namespace zv
