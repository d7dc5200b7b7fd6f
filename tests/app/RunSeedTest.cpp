// Which random seed a run plays with: headless runs and --seed repeat exactly, a window run without
// --seed draws a new one at each launch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Setup.h"

namespace zv {
namespace {

app::Options parsed(std::vector<std::string> args) {
  args.insert(args.begin(), "zorvanti");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  app::Options o;
  EXPECT_EQ(app::parseOptions(static_cast<int>(argv.size()), argv.data(), o), "");
  return o;
}

TEST(RunSeed, HeadlessAndGivenSeedsRepeatAWindowRunDrawsItsOwn) {
  struct Row {
    const char* name;
    std::vector<std::string> args;
    bool fromClock;  // else the seed is `fixed` at any clock
    uint32_t fixed;
  } rows[] = {
      {"headless", {"--headless"}, false, 12345},
      {"headless with --seed", {"--headless", "--seed", "7"}, false, 7},
      {"window with --seed", {"--seed", "7"}, false, 7},
      {"window with --seed 0", {"--seed", "0"}, false, 0},
      {"window", {}, true, 0},
  };
  const uint64_t launchA = 1767225600000000000ull, launchB = launchA + 1;  // ns, a tick apart
  for (const Row& r : rows) {
    app::Options o = parsed(r.args);
    uint32_t a = app::runSeed(o, launchA), b = app::runSeed(o, launchB);
    if (r.fromClock) {
      EXPECT_NE(a, b) << r.name << ": two launches draw the same chase";
      EXPECT_NE(a, 12345u) << r.name;
      EXPECT_EQ(a, app::runSeed(o, launchA)) << r.name << ": the seed follows the clock alone";
    } else {
      EXPECT_EQ(a, r.fixed) << r.name;
      EXPECT_EQ(b, r.fixed) << r.name;
    }
  }
}

}  // namespace
}  // namespace zv
