#include "app/WindowPlacement.h"

namespace zv::app {

std::optional<ScreenPoint> WindowPlacement::afterFrame(ScreenPoint landed, bool frameKnown) {
  if (done_) return std::nullopt;
  if (++wait_ < kSettleFrames) return std::nullopt;
  if (landed == wanted_ || tries_ >= kTries) {
    done_ = true;
    return std::nullopt;
  }
  if (!frameKnown && ++framesWaited_ < kFrameWaitFrames) return std::nullopt;
  wait_ = 0;
  ++tries_;
  if (frameKnown && !askedWithFrameKnown_) {
    // Asked before the frame's size was known: the same request may now be made up for.
    askedWithFrameKnown_ = true;
    return asked_;
  }
  asked_ = {asked_.x + wanted_.x - landed.x, asked_.y + wanted_.y - landed.y};
  return asked_;
}

}  // namespace zv::app
