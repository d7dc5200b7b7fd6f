#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/ScrollView.h"

namespace zv {

namespace {

int canvasOrder(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->parent())
    if (auto* c = p->getComponent<Canvas>()) return c->sortOrder;
  return 0;
}

// Inside a scroll view only the part within the view's rect is on screen (and takes touches).
bool clippedAway(const GameObject& o, Vec2 point) {
  for (const GameObject* p = o.parent(); p; p = p->parent())
    if (p->getComponent<ScrollView>() && !screenRect(*p).contains(point)) return true;
  return false;
}

ScrollView* enclosingView(const GameObject& o) {
  for (const GameObject* p = o.parent(); p; p = p->parent())
    if (auto* v = p->getComponent<ScrollView>(); v && v->enabled()) return v;
  return nullptr;
}

template <typename T>
T* topmostAt(World& world, Vec2 point) {
  T* best = nullptr;
  int bestOrder = 0;
  // A dialog takes every touch: nothing outside it is within reach.
  const GameObject* dialog = topModal(world);
  for (auto& o : world.objects()) {
    if (!o->activeInHierarchy() || o->removalPending()) continue;
    if (dialog && !within(*o, *dialog)) continue;
    T* t = o->getComponent<T>();
    if (!t || !t->enabled()) continue;
    if (!screenRect(*o).contains(point) || clippedAway(*o, point)) continue;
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
  if (it == presses_.end()) return false;
  const Press& p = it->second;
  return p.button || p.slider || p.scroll || p.view || p.picker || p.dialog;
}

void UiSystem::focus(InputField* field) {
  if (InputField* old = focused_.get(); old && old != field) old->focused = false;
  focused_ = field ? field->object().getRef<InputField>() : Ref<InputField>();
  if (field) field->focused = true;
}

void UiSystem::process(World& world, const Input& input) {
  double dt = world.engine().time().unscaledDelta;
  if (input.wheel() != 0 && !blocked_)
    if (ScrollView* v = topmostAt<ScrollView>(world, input.wheelPosition())) v->wheel(input.wheel());
  // A field focused from a script or hidden with its panel follows its own flag.
  if (InputField* f = focused_.get(); f && (!f->focused || !f->object().activeInHierarchy())) focus(nullptr);
  if (!focused_) {
    // The text fields, found again only when components came or went: a walk of every component
    // each frame would cost more than the rest of the UI.
    if (fieldsLookup_ != world.componentGeneration()) {
      fieldsLookup_ = world.componentGeneration();
      fields_.clear();
      for (const auto& o : world.objects())
        if (o->getComponent<InputField>()) fields_.push_back(o->getRef<InputField>());
    }
    for (const Ref<InputField>& ref : fields_)
      if (InputField* f = ref.get(); f && f->focused && f->object().activeInHierarchy()) focus(f);
  }
  for (auto& t : input.touches()) {
    auto found = presses_.find(t.id);
    Press* press = found == presses_.end() ? nullptr : &found->second;
    if (t.phase == TouchPhase::Began) {
      focus_.hide();
      Button* b = buttonAt(world, t.position);
      bool kept = b && canvasOrder(b->object()) >= keepOrder_;
      if (blocked_ && !kept) continue;
      Press p{t.id, {}, {}, {}, {}, t.position, {}, topModal(world) != nullptr};
      Slider* s = blocked_ ? nullptr : topmostAt<Slider>(world, t.position);
      ScrollView* view = blocked_ ? nullptr : topmostAt<ScrollView>(world, t.position);
      ColorPicker* cp = blocked_ ? nullptr : topmostAt<ColorPicker>(world, t.position);
      if (!blocked_) {
        InputField* field = topmostAt<InputField>(world, t.position);
        // A tap on a button (the field's own save button) keeps the focus; elsewhere it moves.
        if (field || !b) focus(field);
      }
      if (b) {
        b->pressed = b->usable;
        p.button = b->object().getRef<Button>();
        // A press on a button in a scroll view may still turn into a drag of the view.
        if (ScrollView* v = enclosingView(b->object())) p.view = v->object().getRef<ScrollView>();
      } else if (view) {
        p.view = view->object().getRef<ScrollView>();
        view->beginDrag();
      } else if (s && s->usable) {
        p.slider = s->object().getRef<Slider>();
      } else if (cp && cp->usable) {
        p.picker = cp->object().getRef<ColorPicker>();
      } else if (ScrollContent* sc = blocked_ ? nullptr : topmostAt<ScrollContent>(world, t.position)) {
        p.scroll = sc->object().getRef<ScrollContent>();
      }
      press = &(presses_[t.id] = p);
      if (!p.slider && !p.picker) continue;
    }
    if (!press) continue;
    if (Slider* s = press->slider.get()) {
      Rect r = screenRect(s->object());
      if (r.w > 0) s->setValue(s->minValue + (t.position.x - r.x) / r.w * (s->maxValue - s->minValue));
    }
    if (ScrollView* v = press->view.get()) {
      float dx = t.position.x - press->start.x, dy = t.position.y - press->start.y;
      if (press->button && dx * dx + dy * dy > kDragStart * kDragStart) {
        // Far enough to be a drag: the button lets go without a press, and the view takes the
        // distance moved so far.
        if (Button* b = press->button.get()) b->pressed = false;
        press->button = {};
        v->beginDrag();
        v->drag({dx, dy}, dt);
      } else if (!press->button && t.phase != TouchPhase::Began) {
        v->drag(t.delta, dt);
      }
      if (t.phase == TouchPhase::Ended && !press->button) v->endDrag();
    }
    if (ColorPicker* cp = press->picker.get()) {
      Rect r = screenRect(cp->object());
      if (r.w > 0 && r.h > 0) cp->pick((t.position.x - r.x) / r.w, (t.position.y - r.y) / r.h);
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
  if (InputField* f = focused_.get(); f && (!input.typedText().empty() || input.erasedChars() > 0))
    f->edit(input.typedText(), input.erasedChars());
  // Forget fingers that have lifted.
  std::erase_if(presses_, [&](const auto& entry) {
    const Touch* t = input.touch(entry.first);
    return !t || t->phase == TouchPhase::Ended;
  });
  focus_.process(world, input, blocked_, keepOrder_);
}

}  // namespace zv
