#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace zv {

namespace {

int canvasOrder(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->parent())
    if (auto* c = p->getComponent<Canvas>()) return c->sortOrder;
  return 0;
}

template <typename T>
T* topmostAt(World& world, Vec2 point) {
  T* best = nullptr;
  int bestOrder = 0;
  for (auto& o : world.objects()) {
    if (!o->activeInHierarchy() || o->removalPending()) continue;
    T* t = o->getComponent<T>();
    if (!t || !t->enabled()) continue;
    if (!screenRect(*o).contains(point)) continue;
    int order = canvasOrder(*o);
    // Scene order draws later objects on top, so a later one of equal order wins.
    if (!best || order >= bestOrder) {
      best = t;
      bestOrder = order;
    }
  }
  return best;
}

}  // namespace

Button* UiSystem::buttonAt(World& world, Vec2 point) const {
  return topmostAt<Button>(world, point);
}

bool UiSystem::touchOnUi(int touchId) const {
  auto it = presses_.find(touchId);
  return it != presses_.end() && (it->second.button || it->second.slider || it->second.scroll);
}

void UiSystem::process(World& world, const Input& input, Log& log) {
  (void)log;
  for (auto& t : input.touches()) {
    auto found = presses_.find(t.id);
    Press* press = found == presses_.end() ? nullptr : &found->second;
    if (t.phase == TouchPhase::Began) {
      Button* b = buttonAt(world, t.position);
      bool kept = b && canvasOrder(b->object()) >= keepOrder_;
      if (blocked_ && !kept) continue;
      Press p{t.id, {}, {}, {}};
      Slider* s = blocked_ ? nullptr : topmostAt<Slider>(world, t.position);
      if (b) {
        b->pressed = b->usable;
        p.button = b->object().getRef<Button>();
      } else if (s && s->usable) {
        p.slider = s->object().getRef<Slider>();
      } else if (ScrollContent* sc = blocked_ ? nullptr : topmostAt<ScrollContent>(world, t.position)) {
        p.scroll = sc->object().getRef<ScrollContent>();
      }
      press = &(presses_[t.id] = p);
      if (!p.slider) continue;
    }
    if (!press) continue;
    if (Slider* s = press->slider.get()) {
      Rect r = screenRect(s->object());
      if (r.w > 0) s->setValue(s->minValue + (t.position.x - r.x) / r.w * (s->maxValue - s->minValue));
    }
    if (ScrollContent* sc = press->scroll.get(); sc && t.phase == TouchPhase::Moved) {
      if (sc->horizontal)
        sc->scrollX -= t.delta.x;
      else
        sc->scrollY -= t.delta.y;
    }
    if (Button* b = press->button.get()) {
      bool over = b->object().activeInHierarchy() && screenRect(b->object()).contains(t.position);
      b->pressed = over && b->usable;
      if (t.phase == TouchPhase::Ended) {
        b->pressed = false;
        bool reachable = !blocked_ || canvasOrder(b->object()) >= keepOrder_;
        if (over && b->usable && b->enabled() && reachable) b->click();
      }
    }
  }
  // Forget fingers that have lifted.
  std::erase_if(presses_, [&](const auto& entry) {
    const Touch* t = input.touch(entry.first);
    return !t || t->phase == TouchPhase::Ended;
  });
}

}  // namespace zv
