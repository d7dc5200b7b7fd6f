#include "sdk/ReviewService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace zv {

namespace {
constexpr double kMaxLatency = 60;   // s
constexpr double kTimeSlack = 1e-9;  // s
}  // namespace

double ReviewService::latency() const {
  double v = engine_.settings().getNumber("review.latency", kDefaultLatency);
  return std::isfinite(v) && v >= 0 ? std::min(v, kMaxLatency) : kDefaultLatency;
}

void ReviewService::later(std::function<void()> fn) {
  pending_.push_back({engine_.time().realtimeSinceStartup + latency(), std::move(fn)});
}

void ReviewService::requestReviewFlow(std::function<void(const ReviewResult&)> done) {
  ReviewResult r;
  if (engine_.settings().getBool("review.fail", false)) {
    r.error = "the review service is not available";
  } else {
    r.ok = true;
    r.info.token = ++lastToken_;
  }
  later([done = std::move(done), r] {
    if (done) done(r);
  });
}

void ReviewService::launchReviewFlow(const ReviewInfo& info, std::function<void()> done) {
  if (info.token != 0) {
    ++launches_;
    engine_.log().write("review", "the store's review flow would show now");
  }
  later([done = std::move(done)] {
    if (done) done();
  });
}

void ReviewService::afterUpdate() {
  if (pending_.empty()) return;
  double now = engine_.time().realtimeSinceStartup + kTimeSlack;
  if (std::none_of(pending_.begin(), pending_.end(), [now](const Pending& p) { return p.due <= now; }))
    return;
  // Answers may ask for more; those join the list and wait for a later frame.
  std::vector<std::function<void()>> due;
  auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                     [now](const Pending& p) { return p.due > now; });
  for (auto it = split; it != pending_.end(); ++it) due.push_back(std::move(it->fn));
  pending_.erase(split, pending_.end());
  for (auto& fn : due) fn();
}

}  // namespace zv
