#include "vehicle/controls/Speedometer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "vehicle/CarController.h"
#include "vehicle/VehicleSettings.h"

namespace zv {

void Speedometer::describe(ClassBuilder<Speedometer>& b) {
  b.field("car", &Speedometer::car);
  b.field("label", &Speedometer::label);
  b.field("topSpeed", &Speedometer::topSpeed).min(1);
  b.field("arcSegments", &Speedometer::arcSegments).range(0, 64);
  b.readOnly("speed", [](const Speedometer& s) { return s.shownSpeed(); });
  b.readOnly("litSegments", [](const Speedometer& s) { return s.litSegments(); });
}

CarController* Speedometer::targetCar() const {
  if (GameObject* g = car.get()) return g->getComponent<CarController>();
  if (auto* settings = engine().system<VehicleSettings>()) return settings->playerCar();
  return nullptr;
}

namespace {

// The arc, in reference pixels from the panel's top-left: a circle's top, centred below the panel,
// from 40 degrees left of upright to 40 right.
constexpr float kArcCentreX = 215, kArcCentreY = 240, kArcRadius = 320, kArcHalfAngle = 40;
constexpr float kSegmentW = 14, kSegmentH = 30;
constexpr Color kOff{1, 1, 1, 0.18f};

Color litColour(float along) {
  // Green to yellow over the first half, yellow to red over the second.
  const Color green{0.2f, 0.85f, 0.35f, 0.95f}, yellow{1, 0.85f, 0.1f, 0.95f}, red{0.95f, 0.2f, 0.15f, 0.95f};
  auto mix = [](Color a, Color b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  };
  return along < 0.5f ? mix(green, yellow, along * 2) : mix(yellow, red, along * 2 - 1);
}

}  // namespace

void Speedometer::start() {
  if (arcSegments > 0 && object().parent()) buildArc();
}

void Speedometer::buildArc() {
  GameObject& arc = world().createObject("SpeedArc", object().parent());
  arc.addComponent<UiRect>()->stretch = true;
  for (int k = 0; k < arcSegments; ++k) {
    const float t = arcSegments > 1 ? static_cast<float>(k) / (arcSegments - 1) : 0.5f;
    const float angle = -kArcHalfAngle + 2 * kArcHalfAngle * t;  // degrees, clockwise from upright
    GameObject& seg = world().createObject("Segment" + std::to_string(k + 1), &arc);
    auto* rect = seg.addComponent<UiRect>();
    rect->x = kArcCentreX + kArcRadius * std::sin(angle * kDegToRad) - kSegmentW * 0.5f;
    rect->y = kArcCentreY - kArcRadius * std::cos(angle * kDegToRad) - kSegmentH * 0.5f;
    rect->w = kSegmentW;
    rect->h = kSegmentH;
    auto* image = seg.addComponent<Image>();
    // Plain, so drawn upright: with a named texture the parking finish, which scripts time to the
    // frame, came one frame later.
    image->rotation = angle;
    image->color = kOff;
    segments_.push_back(image);
  }
}

void Speedometer::lightArc(float kmh) {
  const size_t n = segments_.size();
  lit_ = 0;
  for (size_t k = 0; k < n; ++k) {
    const float along = (static_cast<float>(k) + 0.5f) / static_cast<float>(n);
    const bool on = kmh >= along * topSpeed;
    segments_[k]->color = on ? litColour(along) : kOff;
    lit_ += on;
  }
}

void Speedometer::lateUpdate() {
  Text* out = label ? label.get() : object().getComponent<Text>();
  if (!out) return;
  const CarController* c = targetCar();
  // No car (yet): a dash rather than a made-up zero.
  const float kmh = c ? c->speed() : NAN;
  const int whole = std::isfinite(kmh) ? static_cast<int>(std::lround(std::fabs(kmh))) : -1;
  if (whole != shown_ || text_.empty()) {
    shown_ = whole;
    text_ = whole < 0 ? std::string("- km/h") : std::to_string(whole) + " km/h";
    lightArc(static_cast<float>(std::max(whole, 0)));
  }
  out->text = text_;
}

}  // namespace zv
