#include <gtest/gtest.h>

#include <optional>

#include "helpers/TestEngine.h"
#include "sdk/ReviewService.h"

namespace zv {
namespace {

TEST(ReviewServiceTest, RequestAnswersAfterTheLatencyAndLaunchCompletes) {
  struct Row {
    const char* name;
    bool fail;
  };
  for (const Row& row : {Row{"granted", false}, Row{"refused", true}}) {
    SCOPED_TRACE(row.name);
    test::TestEngine t;
    auto& review = t.engine.addSystem<ReviewService>(t.engine);
    t.engine.settings().set("review.fail", row.fail ? "true" : "false");
    std::optional<ReviewResult> result;
    review.requestReviewFlow([&](const ReviewResult& r) { result = r; });
    t.frames(1);
    EXPECT_FALSE(result);
    t.frames(static_cast<int>(ReviewService::kDefaultLatency * 60));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->ok, !row.fail);
    EXPECT_EQ(result->error.empty(), !row.fail);

    bool done = false;
    review.launchReviewFlow(result->info, [&] { done = true; });
    t.frames(1);
    EXPECT_FALSE(done);
    t.frames(static_cast<int>(ReviewService::kDefaultLatency * 60));
    EXPECT_TRUE(done);
    EXPECT_EQ(review.launches(), row.fail ? 0 : 1);
  }
}

}  // namespace
}  // namespace zv
