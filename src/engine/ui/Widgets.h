#pragma once
// The UI model: canvases, panels, text labels, images, buttons, sliders and scroll content with a
// grid layout. Drawing is the renderer's; input goes through UiSystem.
#include <string>
#include <vector>

#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/ui/UiRect.h"

namespace zv {

class Log;
class Registry;

// Root of a UI tree. Higher sort orders draw on top and take touches first.
class Canvas : public Component {
 public:
  int sortOrder = 0;
  static void describe(ClassBuilder<Canvas>& b) { b.field("sortOrder", &Canvas::sortOrder); }
};

// A group of UI shown and hidden as a whole; drawn as a filled rect when its colour is not clear.
class Panel : public Component {
 public:
  Color color{0, 0, 0, 0};
  // A dialog: while shown it draws above every canvas and takes every touch, click and key; what is
  // drawn under it cannot be reached (CanvasOrder.h).
  bool modal = false;
  static void describe(ClassBuilder<Panel>& b) {
    b.field("color", &Panel::color);
    b.field("modal", &Panel::modal);
    // A button may open a panel by its own binding, without a controller of its own.
    b.op("show", [](Panel& p) { p.object().setActive(true); });
    b.op("hide", [](Panel& p) { p.object().setActive(false); });
  }
};

class Text : public Component {
 public:
  enum Align { kLeft = 0, kCenter = 1, kRight = 2 };
  std::string text;     // the English form; drawn in the language shown (StringTable.h)
  float fontSize = 36;  // reference pixels
  Color color = Color::white();
  int align = kCenter;
  bool translate = true;  // false: shown exactly as held (what a player typed, names from the network)

  static void describe(ClassBuilder<Text>& b) {
    b.field("text", &Text::text);
    b.field("translate", &Text::translate);
    b.field("fontSize", &Text::fontSize).min(1);
    b.field("color", &Text::color);
    b.field("align", &Text::align).range(0, 2);
  }
};

class Image : public Component {
 public:
  Color color = Color::white();
  std::string texture;             // texture name known to the renderer; empty: plain colour
  float offsetX = 0, offsetY = 0;  // texture offset, in texture widths
  float rotation = 0;              // degrees, clockwise on screen, about the rect's centre
  int picture = 0;                 // a RuntimeTextures handle; when set it is drawn instead of `texture`
  static void describe(ClassBuilder<Image>& b) {
    b.field("color", &Image::color);
    b.field("texture", &Image::texture);
    b.field("offsetX", &Image::offsetX);
    b.field("offsetY", &Image::offsetY);
    b.field("rotation", &Image::rotation);
    b.field("picture", &Image::picture);
  }
};

class Button : public Component {
 public:
  bool usable = true;  // the game's "interactable"
  std::vector<Binding> onClick;
  Color color{0.2f, 0.25f, 0.35f, 0.9f};
  bool pressed = false;  // a finger went down on it and is still on it
  bool back = false;     // the back key (Escape, the pad's B) presses it while its screen is up
  bool first = false;    // the keyboard focus starts here when its screen shows

  // Runs every binding, as a press would. Returns false (and logs) for a binding that finds nothing.
  bool click();

  static void describe(ClassBuilder<Button>& b) {
    b.field("usable", &Button::usable);
    b.field("interactable", &Button::usable);
    b.field("onClick", &Button::onClick);
    b.field("color", &Button::color);
    b.field("back", &Button::back);
    b.field("first", &Button::first);
    b.op("click", [](Button& self) { self.click(); });
  }
};

class Slider : public Component {
 public:
  float value = 0, minValue = 0, maxValue = 1;
  std::vector<Binding> onChange;
  bool usable = true;

  void setValue(float v);

  static void describe(ClassBuilder<Slider>& b) {
    b.field("value", &Slider::value);
    b.field("minValue", &Slider::minValue);
    b.field("maxValue", &Slider::maxValue);
    b.field("onChange", &Slider::onChange);
    b.field("usable", &Slider::usable);
  }
};

// A one-line text entry editing the Text on its own object. A tap focuses it (and a tap anywhere
// else leaves it); while focused, typed text is appended up to `characterLimit` characters (code
// points, so Turkish letters count as one) and erasures take the last character off.
class InputField : public Component {
 public:
  int characterLimit = 0;  // 0: no limit
  bool focused = false;
  std::vector<Binding> onChange;

  // Appends what fits of `utf8` (invalid bytes are dropped) and erases `erase` characters.
  // Returns true when the text changed.
  bool edit(std::string_view utf8, int erase);
  static size_t characters(std::string_view utf8);

  static void describe(ClassBuilder<InputField>& b) {
    b.field("characterLimit", &InputField::characterLimit).min(0);
    b.field("focused", &InputField::focused);
    b.field("onChange", &InputField::onChange);
    b.op("focus", [](InputField& f) { f.focused = true; });
  }
};

// A colour square: hue across, and from white at the top through the full colour to black at the
// bottom. A finger on it picks the colour under it; `onChange` runs on every change.
class ColorPicker : public Component {
 public:
  Color color = Color::white();
  float hue = 0;    // 0..1 across the square
  float shade = 0;  // 0 white .. 0.5 full colour .. 1 black, down the square
  std::vector<Binding> onChange;
  bool usable = true;

  // Picks the colour at (hue, shade), both 0..1, and runs the bindings.
  void pick(float hueAt, float shadeAt);
  static Color colorAt(float hueAt, float shadeAt);

  static void describe(ClassBuilder<ColorPicker>& b) {
    b.field("color", &ColorPicker::color);
    b.field("hue", &ColorPicker::hue).range(0, 1);
    b.field("shade", &ColorPicker::shade).range(0, 1);
    b.field("onChange", &ColorPicker::onChange);
    b.field("usable", &ColorPicker::usable);
  }
};

// Lays its children out in a grid of cells, left to right then top to bottom, shifted by the
// scroll offset; a drag on it scrolls.
class ScrollContent : public Component {
 public:
  float cellW = 200, cellH = 200;  // reference pixels
  float spacingX = 20, spacingY = 20;
  int columns = 4;
  float scrollX = 0, scrollY = 0;  // reference pixels
  bool horizontal = false;         // scroll direction

  void layout();
  void lateUpdate() override { layout(); }
  void start() override { layout(); }

  static void describe(ClassBuilder<ScrollContent>& b) {
    b.field("cellW", &ScrollContent::cellW).min(0);
    b.field("cellH", &ScrollContent::cellH).min(0);
    b.field("spacingX", &ScrollContent::spacingX);
    b.field("spacingY", &ScrollContent::spacingY);
    b.field("columns", &ScrollContent::columns).min(1);
    b.field("scrollX", &ScrollContent::scrollX);
    b.field("scrollY", &ScrollContent::scrollY);
    b.field("horizontal", &ScrollContent::horizontal);
  }
};

// Runs a binding: the target object's component of the named class (or the first that has the
// operation) and its operation. Logs "error" when there is none.
bool invokeBinding(const Binding& binding, Log& log);

void registerUiClasses(Registry& registry);

}  // namespace zv
