/*
 * Scrolls a material by rewriting its offset on each update, and disables mesh renderers at start.
 */
#include "engine/helpers/SurfaceHelpers.h"

#include "engine/core/Engine.h"
#include "engine/graphics/Graphics.h"

namespace zv {

void kaydir::start() {
  renderer_ = object().getRef<MeshRenderer>();
}

Material* kaydir::mat() const {
  return renderer_ ? &renderer_->mat() : nullptr;
}

float kaydir::offset() const {
  Material* m = mat();
  return m ? m->offsetX : 0.0f;
}

// Computed from total time, not accumulated, so 3 s gives -1.5 at any frame rate.
void kaydir::update() {
  if (Material* m = mat()) m->offsetX = static_cast<float>(-kSpeed * engine().time().time);
}

void meshdisable::start() {
  for (auto& c : object().components())
    if (auto* renderer = dynamic_cast<MeshRenderer*>(c.get())) renderer->setEnabled(false);
}

}  // namespace zv
