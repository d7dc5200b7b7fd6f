#pragma once
// Putting a window back where the player left it. A desktop reports where the window's own area (the
// client) is, but a window manager with decorations may take a request for the frame around it, and the
// SDL of the day may or may not make up for the frame, and only once the manager has said how big the
// frame is. So the position is asked for, looked at once the window has settled, and asked for again
// shifted by what it missed, a few times at most: a manager that will not move windows is left alone.
#include <optional>

namespace zv::app {

struct ScreenPoint {
  int x = 0, y = 0;  // pixels on the desktop
  bool operator==(const ScreenPoint&) const = default;
};

class WindowPlacement {
 public:
  static constexpr int kTries = 3;             // requests after the first
  static constexpr int kSettleFrames = 4;      // frames a request is given before the window is looked at
  static constexpr int kFrameWaitFrames = 90;  // frames to wait for the manager to tell its frame's size

  explicit WindowPlacement(ScreenPoint wanted) : wanted_(wanted), asked_(wanted) {}
  // The first request: where the window's area should be.
  ScreenPoint firstRequest() const { return wanted_; }
  // Once a frame while it is not done: where the window's area is now, and whether the manager has told
  // its frame's size. A position to ask for now, or none.
  std::optional<ScreenPoint> afterFrame(ScreenPoint landed, bool frameKnown);
  bool done() const { return done_; }

 private:
  ScreenPoint wanted_, asked_;
  int tries_ = 0, wait_ = 0, framesWaited_ = 0;
  bool askedWithFrameKnown_ = false;
  bool done_ = false;
};

}  // namespace zv::app
