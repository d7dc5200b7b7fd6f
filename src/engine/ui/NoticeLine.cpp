/*
 * Builds a notice as a persistent canvas object with one text child, and changes its text later by
 * looking that child up by name. The name "Text" ties the two functions together: without such a
 * child, setNoticeText does nothing.
 */
#include "engine/ui/NoticeLine.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"

namespace zv {

namespace {
constexpr float kHeight = 48, kMargin = 12;  // reference pixels
}  // namespace

GameObject& makeNoticeLine(World& world, const std::string& name, int sortOrder, int row, float width) {
  GameObject& root = world.createObject(name);
  root.setPersistent();
  root.addComponent<Canvas>()->sortOrder = sortOrder;
  GameObject& line = world.createObject("Text", &root);
  auto* rect = line.addComponent<UiRect>();
  rect->x = kMargin;
  // Each row takes 48 + 12 = 60 pixels, so row 0 sits 60 above the reference height and row 1 sits
  // 120.
  rect->y = Input::kReferenceHeight - (kHeight + kMargin) * static_cast<float>(row + 1);
  rect->w = width;
  rect->h = kHeight;
  auto* text = line.addComponent<Text>();
  text->fontSize = 28;
  text->color = {1, 0.85f, 0.3f, 1};
  text->align = Text::kLeft;
  return root;
}

void setNoticeText(GameObject& notice, const std::string& text) {
  if (GameObject* line = notice.findPath("Text"))
    if (auto* t = line->getComponent<Text>()) t->text = text;
}

}  // namespace zv
