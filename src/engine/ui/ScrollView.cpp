#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiRect.h"

namespace zv {

namespace {
constexpr float kStopSpeed = 5;             // reference pixels per second: slower than this, the glide stops
constexpr float kVelocitySmoothing = 0.5f;  // weight of the newest drag step in the release speed
}  // namespace

float ScrollView::maxScrollX() const {
  auto* view = object().getComponent<UiRect>();
  auto* c = content ? content->getComponent<UiRect>() : nullptr;
  if (!view || !c) return 0;
  return std::max(0.0f, c->w - view->w);
}

float ScrollView::maxScrollY() const {
  auto* view = object().getComponent<UiRect>();
  auto* c = content ? content->getComponent<UiRect>() : nullptr;
  if (!view || !c) return 0;
  return std::max(0.0f, c->h - view->h);
}

void ScrollView::beginDrag() {
  dragging_ = true;
  velocity_ = {};
}

void ScrollView::drag(Vec2 delta, double dt) {
  if (!dragging_) beginDrag();
  // Dragging the finger up moves the content up: the scroll offset grows.
  Vec2 step{horizontal ? -delta.x : 0, vertical ? -delta.y : 0};
  scrollX += step.x;
  scrollY += step.y;
  if (dt > 0) {
    Vec2 v{static_cast<float>(step.x / dt), static_cast<float>(step.y / dt)};
    velocity_ = {velocity_.x + (v.x - velocity_.x) * kVelocitySmoothing,
                 velocity_.y + (v.y - velocity_.y) * kVelocitySmoothing};
  }
  clampAndPlace();
}

void ScrollView::endDrag() {
  dragging_ = false;
  if (!inertia) velocity_ = {};
}

void ScrollView::wheel(float notches) {
  velocity_ = {};
  if (vertical)
    scrollY -= notches * wheelStep;
  else if (horizontal)
    scrollX -= notches * wheelStep;
  clampAndPlace();
}

void ScrollView::lateUpdate() {
  if (!dragging_ && (velocity_.x != 0 || velocity_.y != 0)) {
    // Menus scroll in real time, so a paused game still scrolls.
    double dt = engine().time().unscaledDelta;
    scrollX += static_cast<float>(velocity_.x * dt);
    scrollY += static_cast<float>(velocity_.y * dt);
    float keep = static_cast<float>(std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt));
    velocity_ = {velocity_.x * keep, velocity_.y * keep};
    if (std::hypot(velocity_.x, velocity_.y) < kStopSpeed) velocity_ = {};
  }
  clampAndPlace();
}

void ScrollView::clampAndPlace() {
  float mx = horizontal ? maxScrollX() : 0, my = vertical ? maxScrollY() : 0;
  float x = std::clamp(std::isfinite(scrollX) ? scrollX : 0.0f, 0.0f, mx);
  float y = std::clamp(std::isfinite(scrollY) ? scrollY : 0.0f, 0.0f, my);
  // Hitting an end stops the glide along that axis.
  if (x != scrollX) velocity_.x = 0;
  if (y != scrollY) velocity_.y = 0;
  scrollX = x;
  scrollY = y;
  place();
}

void ScrollView::place() {
  auto* c = content ? content->getComponent<UiRect>() : nullptr;
  if (!c) return;
  c->x = -scrollX;
  c->y = -scrollY;
}

}  // namespace zv
