#include "game/modes/drift/KerbLine.h"

#include <algorithm>
#include <cmath>

namespace zv::game {

namespace {
float ease(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}
}  // namespace

KerbLine::KerbLine(const CoursePath& path, float ramp) : ramp_(std::max(ramp, 1e-3f)) {
  for (const auto& c : path.corners) holds_.push_back({c.from, c.to, -static_cast<float>(c.turn), true});
  for (const auto& m : path.markers)
    if (m.kind == CourseMarker::kZone)
      holds_.push_back({m.distance - kZoneLength * 0.5f, m.distance + kZoneLength * 0.5f, 0, false});
  std::sort(holds_.begin(), holds_.end(), [](const Hold& a, const Hold& b) { return a.from < b.from; });
  // A zone keeps the road it covers: a bend it reaches into ends or starts at the zone's edge.
  for (size_t i = 1; i < holds_.size(); ++i) {
    Hold &a = holds_[i - 1], &b = holds_[i];
    if (a.to <= b.from) continue;
    if (a.arc && !b.arc)
      a.to = b.from;
    else
      b.from = a.to;
  }
  holds_.erase(std::remove_if(holds_.begin(), holds_.end(), [](const Hold& h) { return h.to <= h.from; }),
               holds_.end());
  // Moves that need more road than lies between two holds take the rest from the bends' ends.
  std::vector<float> third;
  for (const auto& h : holds_) third.push_back((h.to - h.from) / 3);
  for (size_t i = 1; i < holds_.size(); ++i) {
    Hold &a = holds_[i - 1], &b = holds_[i];
    float lacking = ramp_ * std::abs(a.lean - b.lean) - (b.from - a.to);
    if (lacking <= 0) continue;
    float share = a.arc && b.arc ? lacking * 0.5f : lacking;
    if (a.arc) a.to -= std::min(share, third[i - 1]);
    if (b.arc) b.from += std::min(share, third[i]);
  }
}

float KerbLine::lean(float along) const {
  auto next = std::find_if(holds_.begin(), holds_.end(), [&](const Hold& h) { return h.to >= along; });
  if (next != holds_.end() && next->from <= along) return next->lean;
  const Hold* after = next != holds_.end() ? &*next : nullptr;
  const Hold* before = next != holds_.begin() ? &*(next - 1) : nullptr;
  if (before && after) {
    // Close neighbours: one move from the one to the other (none when they lean alike).
    float gap = after->from - before->to;
    if (gap <= ramp_ * (std::abs(before->lean) + std::abs(after->lean)))
      return before->lean + (after->lean - before->lean) * ease((along - before->to) / gap);
  }
  // Otherwise back to the centreline after the one before, and out again for the one after.
  float lean = 0;
  if (before) lean += before->lean * ease(1 - (along - before->to) / ramp_);
  if (after) lean += after->lean * ease(1 - (after->from - along) / ramp_);
  return std::clamp(lean, -1.0f, 1.0f);
}

}  // namespace zv::game
