#pragma once
// The app store's in-app review flow, stood in. A request answers after a short latency with a
// review token, or with a failure when the setting review.fail is on; launching the flow with a
// token completes after the same latency (the store never tells whether the player rated). Answers
// come on the main thread, from within the frame.
//
// Settings: review.latency (s, default 0.3), review.fail (bool, default false).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace zv {

class Engine;

struct ReviewInfo {
  int token = 0;  // 0: no flow was granted
};

struct ReviewResult {
  bool ok = false;
  ReviewInfo info;
  std::string error;  // why the request failed
};

class ReviewService : public EngineSystem {
 public:
  static constexpr double kDefaultLatency = 0.3;  // s

  explicit ReviewService(Engine& engine) : engine_(engine) {}

  void requestReviewFlow(std::function<void(const ReviewResult&)> done);
  void launchReviewFlow(const ReviewInfo& info, std::function<void()> done);
  // Flows launched with a granted token.
  int launches() const { return launches_; }

  void afterUpdate() override;

 private:
  double latency() const;  // s
  void later(std::function<void()> fn);

  struct Pending {
    double due;  // real time, s since start-up
    std::function<void()> fn;
  };
  Engine& engine_;
  std::vector<Pending> pending_;
  int lastToken_ = 0;
  int launches_ = 0;
};

}  // namespace zv
