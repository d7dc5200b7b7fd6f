#pragma once
// A one-line notice at the bottom of the screen, above every scene: a persistent root object with a canvas
// and a child "Text" (the line), hidden and shown by whoever owns it. The engine's own notices (the progress
// file's state, a scene that cannot load) are made with it.
#include <string>

namespace zv {

class GameObject;
class World;

// `row` 0 is the bottom line, 1 the one above it (reference pixels of one line each).
GameObject& makeNoticeLine(World& world, const std::string& name, int sortOrder, int row, float width);

// Sets the line's text.
void setNoticeText(GameObject& notice, const std::string& text);

}  // namespace zv
