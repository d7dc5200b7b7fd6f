#include "engine/ui/UiFocus.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widgets.h"

namespace zv {

namespace {

bool fullScreen(const Rect& r) {
  constexpr float kSlack = 0.5f;  // reference pixels
  return r.x <= kSlack && r.y <= kSlack && r.x + r.w >= Input::kReferenceWidth - kSlack &&
         r.y + r.h >= Input::kReferenceHeight - kSlack;
}

// A panel that hides everything drawn before it: coloured, and over the whole screen.
bool covers(const GameObject& o, const Rect& r) {
  auto* p = o.getComponent<Panel>();
  return p && p->enabled() && p->color.a > 0 && fullScreen(r);
}

// How far apart two ranges are (0 when they overlap).
float gap(float a0, float a1, float b0, float b1) {
  return std::max({0.0f, b0 - a1, a0 - b1});
}

// Scrolls `by` along one axis so [lo, hi] lies inside [viewLo, viewHi] (the start wins if it is
// too big to fit).
float intoView(float lo, float hi, float viewLo, float viewHi) {
  if (hi > viewHi) return std::min(hi - viewHi, lo - viewLo);
  if (lo < viewLo) return lo - viewLo;
  return 0;
}

}  // namespace

int UiFocus::pick(const std::vector<Rect>& rects, int from, FocusMove move) {
  if (from < 0 || from >= static_cast<int>(rects.size())) return -1;
  const Rect& c = rects[static_cast<size_t>(from)];
  Vec2 cc = c.center();
  // A centre must lie this far beyond the current one to count as "that way", so a neighbour in
  // the same column is never a pick for left or right.
  constexpr float kSlack = 1;  // reference pixels
  int best = -1;
  bool bestInLine = false;
  float bestScore = 0;
  bool horizontal = move == FocusMove::Left || move == FocusMove::Right;
  for (size_t i = 0; i < rects.size(); ++i) {
    if (static_cast<int>(i) == from) continue;
    const Rect& r = rects[i];
    Vec2 p = r.center();
    float along = 0;
    switch (move) {
      case FocusMove::Right:
        along = p.x - cc.x;
        break;
      case FocusMove::Left:
        along = cc.x - p.x;
        break;
      case FocusMove::Down:
        along = p.y - cc.y;
        break;
      case FocusMove::Up:
        along = cc.y - p.y;
        break;
    }
    if (along <= kSlack) continue;
    float across = horizontal ? std::fabs(p.y - cc.y) : std::fabs(p.x - cc.x);
    bool inLine =
        horizontal ? gap(c.y, c.y + c.h, r.y, r.y + r.h) <= 0 : gap(c.x, c.x + c.w, r.x, r.x + r.w) <= 0;
    float score = along + 2 * across;
    if (best < 0 || (inLine && !bestInLine) || (inLine == bestInLine && score < bestScore)) {
      best = static_cast<int>(i);
      bestInLine = inLine;
      bestScore = score;
    }
  }
  return best;
}

int UiFocus::first(const std::vector<Rect>& rects, const std::vector<int>& ranks) {
  constexpr float kSameRow = 1;  // reference pixels between tops that still make one row
  auto rankOf = [&](size_t i) { return i < ranks.size() ? ranks[i] : 0; };
  int best = -1;
  for (size_t i = 0; i < rects.size(); ++i) {
    if (best >= 0) {
      size_t k = static_cast<size_t>(best);
      const Rect &r = rects[i], &b = rects[k];
      if (rankOf(i) > rankOf(k)) continue;
      bool before =
          rankOf(i) < rankOf(k) || r.y < b.y - kSameRow || (std::fabs(r.y - b.y) <= kSameRow && r.x < b.x);
      if (!before) continue;
    }
    best = static_cast<int>(i);
  }
  return best;
}

Rect UiFocus::hintBar(const std::vector<Rect>& buttons) {
  constexpr Rect kBottom{440, 1030, 1040, 44}, kTop{440, 6, 1040, 44};
  auto meets = [](const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  bool bottom = false, top = false;
  for (const Rect& r : buttons) {
    bottom = bottom || meets(r, kBottom);
    top = top || meets(r, kTop);
  }
  return bottom && !top ? kTop : kBottom;
}

const GameObject* UiFocus::ringedObject() const {
  if (!shown_) return nullptr;
  Component* c = focus_.get();
  return c && c->enabled() && c->object().activeInHierarchy() ? &c->object() : nullptr;
}

Button* UiFocus::ringed() const {
  return ringedObject() ? dynamic_cast<Button*>(focus_.get()) : nullptr;
}

void UiFocus::addStop(Ref<Component> stop, Rect r, int rank) {
  stops_.push_back(std::move(stop));
  rects_.push_back(r);
  ranks_.push_back(rank);
}

void UiFocus::forgetBelow() {
  stops_.clear();
  rects_.clear();
  ranks_.clear();
  playKeys_ = false;
}

void UiFocus::visit(const GameObject& o, bool reachable) {
  if (!o.activeSelf() || o.removalPending()) return;
  Rect r = screenRect(o);
  if (covers(o, r)) forgetBelow();
  if (auto* b = o.getComponent<Button>()) {
    if (b->enabled() && b->usable) {
      if (b->onClick.empty()) {
        // A full-screen button without bindings is a dialog's shield against touches, not a control.
        if (!fullScreen(r)) playKeys_ = true;
      } else if (reachable) {
        addStop(o.getRef<Button>(), r, b->first ? 0 : b->back ? 2 : 1);
      }
    }
  } else if (reachable) {
    if (auto* cp = o.getComponent<ColorPicker>(); cp && cp->enabled() && cp->usable)
      addStop(o.getRef<ColorPicker>(), r, 1);
    else if (auto* f = o.getComponent<InputField>(); f && f->enabled())
      addStop(o.getRef<InputField>(), r, 1);
  }
  for (const GameObject* c : o.children())
    if (!isModal(*c)) visit(*c, reachable);
}

void UiFocus::collect(World& world, bool blocked, int keepOrder) {
  forgetBelow();
  canvasesInDrawOrder(world, canvases_);
  for (const GameObject* c : canvases_) {
    // A dialog leaves nothing drawn before it within reach, whether it covers the screen or not.
    if (isModal(*c)) forgetBelow();
    visit(*c, !blocked || canvasSortOrder(*c) >= keepOrder);
  }
}

int UiFocus::indexOf(const Component* c) const {
  if (!c) return -1;
  for (size_t i = 0; i < stops_.size(); ++i)
    if (stops_[i].get() == c) return static_cast<int>(i);
  return -1;
}

void UiFocus::focusOn(int index) {
  if (index < 0) return;
  size_t i = static_cast<size_t>(index);
  focus_ = stops_[i];
  // A button in a scrolled list comes into view.
  Rect br = rects_[i];
  for (GameObject* p = focus_->object().parent(); p; p = p->parent()) {
    auto* view = p->getComponent<ScrollView>();
    auto* content = p->getComponent<ScrollContent>();
    if (!view && !content) continue;
    Rect vr = screenRect(*p);
    float dx = intoView(br.x, br.x + br.w, vr.x, vr.x + vr.w);
    float dy = intoView(br.y, br.y + br.h, vr.y, vr.y + vr.h);
    if (view) {
      if (view->horizontal) view->scrollX += dx;
      if (view->vertical) view->scrollY += dy;
    } else if (content->horizontal) {
      content->scrollX += dx;
    } else {
      content->scrollY += dy;
    }
    break;
  }
}

bool UiFocus::movePicker(FocusMove move) {
  auto* cp = dynamic_cast<ColorPicker*>(focus_.get());
  if (!cp) return false;
  // On the grid of steps, so that a cursor a finger left between two steps still lands on one.
  auto stepped = [](float at, float step, int by) {
    return clampTo(std::round(at / step) * step + static_cast<float>(by) * step, 0.0f, 1.0f);
  };
  const bool across = move == FocusMove::Left || move == FocusMove::Right;
  const int by = move == FocusMove::Left || move == FocusMove::Up ? -1 : 1;
  const float hue = across ? stepped(cp->hue, kHueStep, by) : cp->hue;
  const float shade = across ? cp->shade : stepped(cp->shade, kShadeStep, by);
  constexpr float kSame = 1e-4f;
  if (std::fabs(hue - cp->hue) < kSame && std::fabs(shade - cp->shade) < kSame) return false;  // at the edge
  cp->pick(hue, shade);
  return true;
}

bool UiFocus::stopTyping(bool enter, bool back, const FocusMove* move) {
  for (const Ref<Component>& stop : stops_) {
    auto* field = dynamic_cast<InputField*>(stop.get());
    if (!field || !field->focused) continue;
    if (!enter && !back && !move) return false;
    field->focused = false;
    focus_ = stop;
    // An arrow on a shown ring goes on to move it; otherwise the key only ends the typing, and the
    // ring shows on the field.
    if (move && shown_) return false;
    shown_ = true;
    return true;
  }
  return false;
}

void UiFocus::process(World& world, const Input& input, bool blocked, int keepOrder) {
  constexpr std::array<std::pair<Key, FocusMove>, 4> kArrows = {{{Key::Up, FocusMove::Up},
                                                                 {Key::Down, FocusMove::Down},
                                                                 {Key::Left, FocusMove::Left},
                                                                 {Key::Right, FocusMove::Right}}};
  const FocusMove* move = nullptr;
  for (auto& [key, m] : kArrows)
    if (input.keyDown(key)) move = &m;
  bool enter = input.keyDown(Key::Enter), back = input.keyDown(Key::Escape);
  // Nothing to walk the UI for: no ring to keep on a reachable button, no key for it.
  if (!shown_ && !move && !enter && !back) return;

  collect(world, blocked, keepOrder);
  if (playKeys_ || stops_.empty()) {
    shown_ = false;
    return;
  }
  if (stopTyping(enter, back, move)) return;
  if (back) {
    for (size_t i = stops_.size(); i-- > 0;)
      if (auto* b = dynamic_cast<Button*>(stops_[i].get()); b && b->back) {
        b->click();
        return;
      }
  }
  int at = indexOf(focus_.get());
  if (!shown_ || at < 0) {
    // The first press only shows the ring; a ring whose button went away starts on the new screen.
    if (move || enter || shown_) {
      shown_ = true;
      focusOn(at >= 0 ? at : first(rects_, ranks_));
    }
    return;
  }
  if (move && !movePicker(*move)) focusOn(pick(rects_, at, *move));
  if (!enter) return;
  if (auto* b = dynamic_cast<Button*>(focus_.get()))
    b->click();
  else if (auto* field = dynamic_cast<InputField*>(focus_.get()))
    field->focused = true;  // the UI takes it up as the field that types
}

}  // namespace zv
