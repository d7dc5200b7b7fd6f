#pragma once
// The order the screen is drawn in, which is also the order touches and the focus ring see it: the
// shown top-level canvases (a canvas inside another draws with it), lowest sort order first, scene
// order among equals.
#include <vector>

#include "engine/core/GameObject.h"

namespace zv {

class World;

// A canvas object's sort order (0 for an object without a Canvas).
int canvasSortOrder(const GameObject& object);
// Fills `out` (cleared first) without allocating once it has its size.
void canvasesInDrawOrder(const World& world, std::vector<const GameObject*>& out);

}  // namespace zv
