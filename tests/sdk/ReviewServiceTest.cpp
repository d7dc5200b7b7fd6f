/*
 * Drives the review service through its two asynchronous steps on a test engine: a request yields
 * a token, and launching with that token yields a second answer. Callbacks store their answers in
 * locals, so a test can step frames and see when each one arrives. The setting that picks the
 * failing step is written before the request.
 */
#include <gtest/gtest.h>

#include <optional>

#include "helpers/TestEngine.h"
#include "sdk/ReviewService.h"

namespace zv {
namespace {

// Each row fails (or not) at one step; the answer never comes in the frame of the call.
TEST(ReviewServiceTest, RequestAndLaunchAnswerAfterTheLatencyAndFailWhereTheSettingSays) {
  struct Row {
    const char* fail;
    bool requestOk, launchOk;
  };
  for (const Row& row : {Row{"none", true, true}, Row{"request", false, false}, Row{"launch", true, false}}) {
    SCOPED_TRACE(row.fail);
    test::TestEngine t;
    auto& review = t.engine.addSystem<ReviewService>(t.engine);
    t.engine.settings().set("review.fail", row.fail);
    std::optional<ReviewResult> result;
    review.requestReviewFlow([&](const ReviewResult& r) { result = r; });
    t.frames(1);
    EXPECT_FALSE(result);
    // With 60 frames to a second this covers the default latency. The cast drops a fraction of a
    // frame, which the frame stepped above makes up for.
    t.frames(static_cast<int>(ReviewService::kDefaultLatency * 60));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->ok, row.requestOk);
    EXPECT_EQ(result->error.empty(), row.requestOk);

    std::optional<ReviewResult> launched;
    // The launch is made even after a refused request, so the "request" row also checks that a
    // launch without a granted token still answers, with ok false and no launch counted.
    review.launchReviewFlow(result->info, [&](const ReviewResult& r) { launched = r; });
    t.frames(1);
    EXPECT_FALSE(launched);
    t.frames(static_cast<int>(ReviewService::kDefaultLatency * 60));
    ASSERT_TRUE(launched);
    EXPECT_EQ(launched->ok, row.launchOk);
    // A granted token launches the flow, even one that then fails.
    EXPECT_EQ(review.launches(), row.requestOk ? 1 : 0);
    EXPECT_EQ(t.engine.log().seen("review"), row.requestOk);
  }
}

TEST(ReviewServiceTest, AnswersWhileTheGameClockIsStopped) {
  test::TestEngine t;
  auto& review = t.engine.addSystem<ReviewService>(t.engine);
  t.engine.time().timeScale = 0;
  bool answered = false;
  review.requestReviewFlow([&](const ReviewResult&) { answered = true; });
  // The wait must run on real time, because scaled time stands still here. Two frames beyond the
  // longest latency absorb rounding.
  t.frames(static_cast<int>(ReviewService::kMaxLatency * 60) + 2);
  EXPECT_TRUE(answered);
}

}  // namespace
}  // namespace zv
