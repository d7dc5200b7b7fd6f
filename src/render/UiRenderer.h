#pragma once
// Draws the UI model: every canvas in sort order (scene order among equals), each object's panel,
// image, button, slider and text, then its children; scroll content clips its children to its rect.
// Reference pixels (1920 × 1080) are scaled into the letter-boxed viewport.
#include <vector>

#include "render/Batch2D.h"
#include "render/FontSet.h"
#include "render/GpuResources.h"
#include "render/TextDraw.h"

namespace zv {
class World;
class GameObject;
class Button;
class StringTable;
}  // namespace zv

namespace zv::render {

// Where the 1920 × 1080 reference screen lands in a window: the largest rect of that shape, centred.
struct Letterbox {
  float x = 0, y = 0, w = 1920, h = 1080;  // window pixels, y down
  float scale = 1;                         // window pixels per reference pixel
  static Letterbox fit(int windowW, int windowH);
  Vec2 toReference(Vec2 windowPx) const { return {(windowPx.x - x) / scale, (windowPx.y - y) / scale}; }
};

class UiRenderer {
 public:
  UiRenderer(FontSet& fonts, TextureCache& textures) : fonts_(fonts), textures_(textures) {}
  void draw(World& world, const Letterbox& box, int windowW, int windowH, Batch2D& batch,
            const Shader& shader);

 private:
  struct Clip {
    float x0, y0, x1, y1;  // window pixels
  };
  void drawObject(const GameObject& o, Color tint, Clip clip, Batch2D& batch);
  // The keyboard focus ring around `focused`, over everything, and the keys' hint.
  void drawFocus(const GameObject& focused, const Rect& hintBar, Clip all, Batch2D& batch);
  void setClip(Clip c, Batch2D& batch);
  Rect toWindow(const Rect& r) const;

  FontSet& fonts_;
  TextureCache& textures_;
  const RuntimeTextures* pictures_ = nullptr;
  StringTable* strings_ = nullptr;  // the frame's world's: every text is drawn in the language shown
  Letterbox box_;
  int windowH_ = 0;
  Clip current_{};
  TextLayout layout_;
  std::vector<const GameObject*> canvases_;
};

}  // namespace zv::render
