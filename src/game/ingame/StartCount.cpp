/*
 * Runs the countdown as two routines side by side: one changes signs and beeps, the other waits
 * out the full time and hands over to driving. They share the intro camera reference, which the
 * first fills in and the second uses to remove that camera, so their timings must stay in step.
 */
#include "game/ingame/StartCount.h"

#include "engine/core/Engine.h"
#include "game/ingame/CountBeep.h"
#include "game/modes/common/RunCore.h"

namespace zv::game {

namespace {

void setShown(const Ref<GameObject>& o, bool shown) {
  if (o) o->setActive(shown);
}

}  // namespace

void StartCount::start() {
  setShown(Fade, true);
  for (auto* o : {&ControlsCanvas, &DriveCamera, &say3, &say2, &say1, &saygo}) setShown(*o, false);
  startRoutine(handOver());
  startRoutine(signs());
  for (auto& o : ActiveList) setShown(o, false);
}

void StartCount::showSign(const Ref<GameObject>& sign) {
  // Shows the given sign and hides the other three, so no caller has to clear the previous one.
  for (auto* o : {&say3, &say2, &say1, &saygo}) setShown(*o, *o == sign);
}

Routine StartCount::signs() {
  showSign(say3);
  countBeep(engine(), CountStep::Number);
  co_await wait(kSignStep);
  showSign(say2);
  countBeep(engine(), CountStep::Number);
  // If no object has the tag, startcams keeps whatever the scene gave it.
  if (GameObject* cam = world().findWithTagFirst("startcam"))
    startcams = Ref<GameObject>(cam->shared_from_this());
  co_await wait(kSignStep);
  showSign(say1);
  countBeep(engine(), CountStep::Number);
  co_await wait(kSignStep);
  // The go sign stays until the countdown's object goes.
  showSign(saygo);
  countBeep(engine(), CountStep::Go);
}

Routine StartCount::handOver() {
  // Signs change at 0, 1, 2 and 3 s, so go is visible for the last second.
  co_await wait(kHandOver);
  setShown(ControlsCanvas, true);
  setShown(DriveCamera, true);
  setShown(Fade, false);
  if (startcams) world().destroy(*startcams);
  world().destroy(object());
  for (auto& o : ActiveList) setShown(o, true);
  // Called after the controls and listed objects are active; a level without a RunCore skips it.
  if (auto* run = world().findObjectOfType<RunCore>()) run->startDriving();
}

void StartCount::describe(ClassBuilder<StartCount>& b) {
  b.field("Fade", &StartCount::Fade);
  b.field("ControlsCanvas", &StartCount::ControlsCanvas);
  b.field("DriveCamera", &StartCount::DriveCamera);
  b.field("say3", &StartCount::say3);
  b.field("say2", &StartCount::say2);
  b.field("say1", &StartCount::say1);
  b.field("saygo", &StartCount::saygo);
  b.field("startcams", &StartCount::startcams);
  b.field("ActiveList", &StartCount::ActiveList);
}

}  // namespace zv::game
