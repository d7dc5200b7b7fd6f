/*
 * Steps a test engine by chosen frame lengths and counts what ran: fixed steps, routines and
 * delayed calls. The Timed component supplies the counters, and its routines and callbacks raise
 * them as the engine's clock passes their due times. Hiding an object ends its routines but not
 * its delayed calls, while removing it ends the calls as well.
 */
#include <gtest/gtest.h>

#include "helpers/TestEngine.h"

namespace zv {
namespace {

// Holds a routine and delayed calls so a test can watch them run.
class Timed : public Component {
 public:
  int routineSteps = 0;
  int calls = 0;
  int repeats = 0;
  // Has no end of its own: it stops when the scheduler drops it.
  Routine counting() {
    for (;;) {
      co_await wait(0.5);
      ++routineSteps;
    }
  }
  Routine hideSelfAfter(double s) {
    co_await wait(s);
    object().setActive(false);
    ++routineSteps;  // the routine still finishes the step that hid its object
  }
};

class TimingTest : public ::testing::Test {
 protected:
  void SetUp() override { t.engine.registry().add<Timed>("Timed"); }
  Timed& make(const char* name = "T") { return *t.engine.world().createObject(name).addComponent<Timed>(); }
  test::TestEngine t;
};

TEST_F(TimingTest, FixedStepsPerFrame) {
  struct Row {
    double fps;
    double timeScale;
    int frames;
    int fixedSteps;  // over those frames
  };
  // With a fixed step of 0.02 s, one second holds 50 steps. At 30 fps a frame covers 1.67 steps,
  // so single frames differ and only the sum is checked.
  const Row rows[] = {
      {30, 1, 30, 50},    // 1 s of game time
      {60, 1, 60, 50},    //
      {144, 1, 144, 50},  //
      {60, 0, 60, 0},     // stopped clock: no steps, no game time
      {60, 2, 60, 100},   // double speed: 2 s of game time
  };
  for (const Row& r : rows) {
    // A fresh engine for each row, so that clocks and left-over fractions of a step do not carry
    // over.
    test::TestEngine e;
    e.engine.time().timeScale = r.timeScale;
    int steps = 0;
    for (int i = 0; i < r.frames; ++i) {
      e.engine.frame(1.0 / r.fps);
      steps += e.engine.time().fixedStepsThisFrame;
    }
    EXPECT_EQ(steps, r.fixedSteps) << r.fps << " fps, time scale " << r.timeScale;
    EXPECT_NEAR(e.engine.time().time, r.frames / r.fps * r.timeScale, 1e-9);
    EXPECT_NEAR(e.engine.time().realtimeSinceStartup, r.frames / r.fps, 1e-9);
  }
}

TEST_F(TimingTest, LongFramesAreClamped) {
  t.engine.frame(5.0);
  // The 5 s frame counts as 1/3 s, and 0.333 / 0.02 = 16.7 gives the 16 whole steps below.
  EXPECT_NEAR(t.engine.time().time, 1.0 / 3.0, 1e-9);
  EXPECT_EQ(t.engine.time().fixedStepsThisFrame, 16);
}

TEST_F(TimingTest, RoutinesEndWhenTheirObjectIsHidden) {
  Timed& a = make();
  a.startRoutine(a.counting());
  t.frames(61);  // just over 1 s
  EXPECT_EQ(a.routineSteps, 2);
  a.object().setActive(false);
  a.object().setActive(true);
  t.frames(120);
  EXPECT_EQ(a.routineSteps, 2) << "a hidden object's routines are gone for good";
  EXPECT_EQ(t.engine.world().scheduler().routineCount(), 0u);
}

TEST_F(TimingTest, RoutineThatHidesItsOwnObject) {
  Timed& a = make();
  a.startRoutine(a.hideSelfAfter(0.1));
  t.frames(10);
  EXPECT_FALSE(a.object().activeSelf());
  EXPECT_EQ(a.routineSteps, 1);
  EXPECT_EQ(t.engine.world().scheduler().routineCount(), 0u);
}

TEST_F(TimingTest, DelayedCallsSurviveAHiddenObjectButNotItsRemoval) {
  Timed& a = make("A");
  Timed& b = make("B");
  a.invoke("one", 0.5, [&a] { ++a.calls; });
  a.invokeRepeating("rep", 0.1, 0.25, [&a] { ++a.repeats; });
  b.invoke("one", 0.5, [&b] { ++b.calls; });
  a.object().setActive(false);
  // `b` is gone after the next frames, so the check further down looks it up by name and does not
  // touch the reference.
  t.engine.world().destroy(b.object());
  t.frames(60);
  EXPECT_EQ(a.calls, 1);
  EXPECT_EQ(a.repeats, 4);  // 0.1, 0.35, 0.6, 0.85
  // b is gone: its call never ran (and nothing dangles).
  EXPECT_EQ(t.engine.world().find("B"), nullptr);
  a.cancelInvoke("rep");
  t.frames(60);
  EXPECT_EQ(a.repeats, 4);
}

TEST_F(TimingTest, RepeatingCallFiresAtMostOncePerFrame) {
  Timed& a = make();
  a.invokeRepeating("fast", 0, 0.001, [&a] { ++a.repeats; });
  // A 1/30 s frame spans some 33 intervals of 0.001 s; the surplus is dropped, not saved up for
  // later frames.
  t.frames(30, 1.0 / 30.0);
  EXPECT_EQ(a.repeats, 30);
}

TEST_F(TimingTest, WaitZeroResumesNextFrame) {
  Timed& a = make();
  struct Local {
    static Routine twoFrames(Timed& self) {
      co_await wait(0);
      ++self.routineSteps;
      co_await wait(0);
      ++self.routineSteps;
    }
  };
  a.startRoutine(Local::twoFrames(a));
  // Even a wait of zero gives way to the next frame, so starting the routine does not reach the
  // first increment.
  EXPECT_EQ(a.routineSteps, 0);
  t.frames(1);
  EXPECT_EQ(a.routineSteps, 1);
  t.frames(1);
  EXPECT_EQ(a.routineSteps, 2);
}

}  // namespace
}  // namespace zv
