#pragma once
// The app store's in-app review flow, stood in. A request answers after a short latency with a
// review token, or with an error; launching the flow with a token completes after the same latency
// with nothing or an error (the store never tells whether the player rated). A launch with a
// granted token logs "review"; when it succeeds it opens the game's store page through the URL
// opener, which is where the store's own sheet would lead. Answers come on the main thread, from within the
// frame, as soon as the latency has passed in game time or in real time, whichever is first (so a flow also
// completes while the game's clock is stopped).
//
// Settings: review.latency (s, default 0.3, at most 0.45 so a whole flow takes under 1 s),
// review.fail ("none", "request" or "launch": the step that answers with an error; default none),
// review.page (the game's store page, default market://details?id=com.zorvanti.game).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace zv {

class Engine;

struct ReviewInfo {
  int token = 0;  // 0: no flow was granted
};

// What a request or a launch completed with. `ok` is the service's no-error value.
struct ReviewResult {
  bool ok = false;
  ReviewInfo info;
  std::string error;  // why it failed
};

class ReviewService : public EngineSystem {
 public:
  static constexpr double kDefaultLatency = 0.3;  // s
  static constexpr double kMaxLatency = 0.45;     // s

  explicit ReviewService(Engine& engine) : engine_(engine) {}

  void requestReviewFlow(std::function<void(const ReviewResult&)> done);
  void launchReviewFlow(const ReviewInfo& info, std::function<void(const ReviewResult&)> done);
  // Flows launched with a granted token.
  int launches() const { return launches_; }
  int requests() const { return requests_; }

  void afterUpdate() override;

 private:
  double latency() const;  // s
  bool failsAt(const char* step) const;
  void later(std::function<void()> fn);

  struct Pending {
    double dueGame, dueReal;  // s: game time and real time since start-up
    std::function<void()> fn;
  };
  Engine& engine_;
  std::vector<Pending> pending_;
  int lastToken_ = 0;
  int launches_ = 0;
  int requests_ = 0;
};

}  // namespace zv
