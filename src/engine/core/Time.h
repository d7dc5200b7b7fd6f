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
