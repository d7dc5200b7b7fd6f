#include "game/garage/BodyPaint.h"

#include "engine/core/Engine.h"
#include "game/progress/Keys.h"
#include "game/tuning/BodyLook.h"

namespace zv::game {

// The picker opens on nothing new: only a colour the player picks from here on paints the car.
void BodyPaint::onEnable() {
  if (ColorPicker* p = picker.get()) shown_ = p->color;
}

void BodyPaint::update() {
  ColorPicker* p = picker.get();
  if (!p || p->color == shown_) return;
  shown_ = p->color;
  if (MeshRenderer* r = body.get()) r->mat().color = shown_;
  engine().store().writeInt(keys::perCar(keys::kPaintc, car), encodeColour(shown_));
}

}  // namespace zv::game
