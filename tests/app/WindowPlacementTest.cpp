// Putting the window back where it was, against models of the desktops it meets: no window manager, a
// manager that takes the request for its frame's corner (with and without SDL making up for the frame once
// it knows it), and one that will not move windows at all.
#include <gtest/gtest.h>

#include <functional>

#include "app/WindowPlacement.h"

namespace zv::app {
namespace {

TEST(WindowPlacement, EndsWhereTheWindowWasOrGivesUp) {
  constexpr ScreenPoint kFrame{1, 20};  // a border and a title bar, pixels
  // Where the window's area lands for a request, given whether the manager has told its frame yet.
  using Desktop = std::function<ScreenPoint(ScreenPoint asked, bool frameKnown)>;
  struct Row {
    const char* name;
    Desktop desktop;
    int frameKnownAfter;  // frames until the manager tells its frame's size; -1: never
    bool reachesIt;
  };
  const Row rows[] = {
      {"no window manager", [](ScreenPoint a, bool) { return a; }, -1, true},
      {"the request places the frame",
       [&](ScreenPoint a, bool) {
         return ScreenPoint{a.x + kFrame.x, a.y + kFrame.y};
       },
       2, true},
      {"the frame is made up for once known",
       [&](ScreenPoint a, bool known) {
         return known ? a : ScreenPoint{a.x + kFrame.x, a.y + kFrame.y};
       },
       2, true},
      {"the frame is told late",
       [&](ScreenPoint a, bool) {
         return ScreenPoint{a.x + kFrame.x, a.y + kFrame.y};
       },
       -1, true},
      {"a manager that places windows itself",
       [](ScreenPoint, bool) {
         return ScreenPoint{0, 0};
       },
       1, false},
  };
  const ScreenPoint wanted{300, 160};
  for (const Row& r : rows) {
    WindowPlacement placement(wanted);
    int frame = 0;
    auto known = [&] { return r.frameKnownAfter >= 0 && frame >= r.frameKnownAfter; };
    // SDL makes up for the frame (or not) at the time of the request.
    ScreenPoint landed = r.desktop(placement.firstRequest(), known());
    int requests = 1;
    for (; frame < 1000 && !placement.done(); ++frame) {
      if (auto ask = placement.afterFrame(landed, known())) {
        landed = r.desktop(*ask, known());
        ++requests;
      }
    }
    EXPECT_TRUE(placement.done()) << r.name;
    EXPECT_EQ(landed == wanted, r.reachesIt) << r.name << ": at " << landed.x << ", " << landed.y;
    EXPECT_LE(requests, 1 + WindowPlacement::kTries) << r.name;
  }
}

}  // namespace
}  // namespace zv::app
