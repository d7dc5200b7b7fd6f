#pragma once
// The order the screen is drawn in, which is also the order touches and the focus ring see it: the
// shown top-level canvases (a canvas inside another draws with it), lowest sort order first, scene
// order among equals; then the shown modal panels (Panel::modal), wherever they sit, in the same
// order by their canvas. A walk of a canvas skips the modal panels inside it: each is drawn, and
// reached, as a screen of its own above everything else, and the topmost one shuts out the rest (a
// dialog over the main menu would otherwise lose the buttons of a higher canvas drawn over it).
#include <vector>

#include "engine/core/GameObject.h"

namespace zv {

class World;

// A canvas object's sort order (0 for an object without a Canvas).
int canvasSortOrder(const GameObject& object);
// Fills `out` (cleared first) without allocating once it has its size.
void canvasesInDrawOrder(const World& world, std::vector<const GameObject*>& out);
// A shown, enabled modal panel's object.
bool isModal(const GameObject& object);
// The modal panel drawn last (the one that takes the input), or nullptr.
const GameObject* topModal(const World& world);
// Whether `object` is `root` or inside it.
bool within(const GameObject& object, const GameObject& root);

}  // namespace zv
