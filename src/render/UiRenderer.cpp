/*
 * Turns the UI tree into batched quads and text, in window pixels with y running down. draw stores
 * the frame's letterbox, window height, picture system and string table in members, sets the GL
 * state and walks the canvases; drawObject then recurses parent first, so children land on top of
 * their parent. Tint and clip travel down by value, which keeps a change made for one subtree away
 * from its siblings. Scissor changes go through setClip, which flushes the batch first. The focus
 * ring and key hint come last, above the canvases.
 */
#include "render/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/graphics/RuntimeTextures.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widgets.h"

namespace zv::render {

namespace {

Color times(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
Color shade(Color c, float k) {
  return {c.r * k, c.g * k, c.b * k, c.a};
}
// Squeezes the luminance into 0.1 to 0.9, so black turns dark grey and white light grey, and cuts
// alpha to 55 %.
Color greyed(Color c) {
  float l = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
  return {l * 0.8f + 0.1f, l * 0.8f + 0.1f, l * 0.8f + 0.1f, c.a * 0.55f};
}

}  // namespace

Letterbox Letterbox::fit(int w, int h) {
  Letterbox b;
  // The smaller ratio wins, so the whole reference screen fits: a 2560 × 1080 window gives
  // min(1.33, 1) = 1 and side bars of 320 pixels.
  float s = std::min(w / Input::kReferenceWidth, h / Input::kReferenceHeight);
  // A window without width or height would give scale 0, and toReference divides by the scale.
  if (s <= 0) s = 1;
  b.scale = s;
  b.w = Input::kReferenceWidth * s;
  b.h = Input::kReferenceHeight * s;
  b.x = std::floor((w - b.w) * 0.5f);
  b.y = std::floor((h - b.h) * 0.5f);
  return b;
}

Rect UiRenderer::toWindow(const Rect& r) const {
  return {box_.x + r.x * box_.scale, box_.y + r.y * box_.scale, r.w * box_.scale, r.h * box_.scale};
}

void UiRenderer::setClip(Clip c, Batch2D& batch) {
  // Neighbouring objects often share a clip; returning early keeps their quads in one batch.
  if (c.x0 == current_.x0 && c.y0 == current_.y0 && c.x1 == current_.x1 && c.y1 == current_.y1) return;
  // Quads already queued belong to the old scissor rect, so they must be drawn before it changes.
  batch.flush();
  current_ = c;
  // Edges round outwards to keep partly covered pixels: x from 10.4 to 20.2 becomes 10 with width
  // 11.
  int x = static_cast<int>(std::floor(c.x0)), y = static_cast<int>(std::floor(c.y0));
  int w = std::max(0, static_cast<int>(std::ceil(c.x1)) - x),
      h = std::max(0, static_cast<int>(std::ceil(c.y1)) - y);
  // GL counts scissor rows from the bottom: in a window 1080 high, y 100 with height 50 starts at
  // 1080 - 150 = 930.
  gl::Scissor(x, windowH_ - (y + h), w, h);
}

void UiRenderer::draw(World& world, const Letterbox& box, int windowW, int windowH, Batch2D& batch,
                      const Shader& shader) {
  box_ = box;
  windowH_ = windowH;
  pictures_ = world.engine().system<RuntimeTextures>();
  strings_ = &world.engine().strings();
  canvasesInDrawOrder(world, canvases_);
  if (canvases_.empty()) return;

  gl::Viewport(0, 0, windowW, windowH);
  gl::Enable(GL_BLEND);
  // Alpha has its own factors so that it adds up as coverage: 0.5 over an opaque pixel gives 0.5 +
  // 1 × 0.5 = 1, where the colour factors would leave 0.75.
  gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl::Disable(GL_DEPTH_TEST);
  gl::Disable(GL_CULL_FACE);
  gl::Enable(GL_SCISSOR_TEST);
  Clip all{box.x, box.y, box.x + box.w, box.y + box.h};
  // Matches no letterbox, so the first setClip issues its scissor call instead of relying on the
  // rect of the previous frame.
  current_ = {-1, -1, -1, -1};
  batch.begin(shader, Mat4::ortho(0, static_cast<float>(windowW), static_cast<float>(windowH), 0, -1, 1));
  setClip(all, batch);
  for (const GameObject* c : canvases_) drawObject(*c, Color::white(), all, batch);
  const UiFocus& focus = world.engine().ui().focus();
  if (const GameObject* f = focus.ringedObject()) drawFocus(*f, focus.hintBar(), all, batch);
  batch.flush();
  gl::Disable(GL_SCISSOR_TEST);
  gl::Disable(GL_BLEND);
}

void UiRenderer::drawFocus(const GameObject& focused, const Rect& hintBar, Clip all, Batch2D& batch) {
  // The last object drawn may have left a narrower scroll clip, which would cut the ring.
  setClip(all, batch);
  Rect r = toWindow(screenRect(focused));
  // A bright ring with a dark rim reads on light and dark buttons alike.
  float gap = 7 * box_.scale, t = std::max(2.0f, 7 * box_.scale), rim = std::max(1.0f, 3 * box_.scale);
  // Draws inside q's edges. The side strips run between the top and bottom ones, so no corner is
  // blended twice.
  auto frame = [&](Rect q, float w, Color c) {
    batch.rect(q.x, q.y, q.x + q.w, q.y + w, c);
    batch.rect(q.x, q.y + q.h - w, q.x + q.w, q.y + q.h, c);
    batch.rect(q.x, q.y + w, q.x + w, q.y + q.h - w, c);
    batch.rect(q.x + q.w - w, q.y + w, q.x + q.w, q.y + q.h - w, c);
  };
  // At scale 1 the white ring is 7 pixels wide and starts 14 outside the object. The outer rim
  // reaches 17 out; the inner one covers 7 to 4, leaving 4 pixels free.
  Rect ring{r.x - gap - t, r.y - gap - t, r.w + 2 * (gap + t), r.h + 2 * (gap + t)};
  frame({ring.x - rim, ring.y - rim, ring.w + 2 * rim, ring.h + 2 * rim}, rim, {0.05f, 0.05f, 0.08f, 0.9f});
  frame(ring, t, Color::white());
  frame({ring.x + t, ring.y + t, ring.w - 2 * t, ring.h - 2 * t}, rim, {0.05f, 0.05f, 0.08f, 0.9f});

  // While the keys drive the menu, the bottom edge says which keys do what, with the pad's names.
  // Built once, from the pad's own button names.
  static const std::string kHint = "ARROWS / D-PAD  move      ENTER / " +
                                   std::string(padButtonName(PadButton::A)) + "  press      ESC / " +
                                   std::string(padButtonName(PadButton::B)) + "  back";
  Rect bar = toWindow(hintBar);
  batch.rect(bar.x, bar.y, bar.x + bar.w, bar.y + bar.h, {0.03f, 0.05f, 0.08f, 0.8f});
  Font& font = fonts_.regular();
  layout_.draw(batch, font, fonts_.atlas(font), strings_->shown(kHint), bar, 26 * box_.scale, {1, 1, 1, 0.9f},
               Text::kCenter);
}

void UiRenderer::drawObject(const GameObject& o, Color tint, Clip clip, Batch2D& batch) {
  // Stopping here hides the whole subtree, not just this object.
  if (!o.activeSelf() || o.removalPending()) return;
  Rect r = toWindow(screenRect(o));
  setClip(clip, batch);
  auto plainRect = [&](Rect q, Color c) {
    // Plain quads ignore the bound texture, so they join whatever run is open (text, mostly).
    if (c.a <= 0) return;
    batch.rect(q.x, q.y, q.x + q.w, q.y + q.h, c);
  };

  // Panels and buttons share one style: corners rounded by a quarter of the disc texture each, and
  // a soft shadow along the bottom edge. The pieces do not overlap, so see-through panels stay even.
  auto roundRect = [&](Rect q, Color c, float rad) {
    if (c.a <= 0) return;
    // The radius is at most half of either side, so opposite corners cannot cross. Below one
    // pixel, or for an empty rect, the plain quad takes over.
    rad = std::min({rad, q.w * 0.5f, q.h * 0.5f});
    if (rad < 1) return plainRect(q, c);
    batch.setTexture(textures_.get("circle").id);
    // A middle column of full height, two side strips, then four corners: 100 × 40 with radius 10
    // gives 80 × 40, two of 10 × 20 and four of 10 × 10.
    plainRect({q.x + rad, q.y, q.w - 2 * rad, q.h}, c);
    plainRect({q.x, q.y + rad, rad, q.h - 2 * rad}, c);
    plainRect({q.x + q.w - rad, q.y + rad, rad, q.h - 2 * rad}, c);
    const float x1 = q.x + q.w, y1 = q.y + q.h;
    batch.quad(q.x, q.y, q.x + rad, q.y + rad, 0, 0, 0.5f, 0.5f, c, QuadMode::kTextured);
    batch.quad(x1 - rad, q.y, x1, q.y + rad, 0.5f, 0, 1, 0.5f, c, QuadMode::kTextured);
    batch.quad(x1 - rad, y1 - rad, x1, y1, 0.5f, 0.5f, 1, 1, c, QuadMode::kTextured);
    batch.quad(q.x, y1 - rad, q.x + rad, y1, 0, 0.5f, 0.5f, 1, c, QuadMode::kTextured);
  };
  const float corner = 10 * box_.scale;
  auto shadowUnder = [&](Rect q, float alpha) {
    // Two fading strips below the rect; at scale 1, 5 pixels at 22 % of the given alpha, then 3 at
    // 10 %.
    const float drop = std::max(1.0f, 5 * box_.scale);
    plainRect({q.x + corner, q.y + q.h, q.w - 2 * corner, drop}, {0, 0, 0, 0.22f * alpha});
    plainRect({q.x + corner * 1.5f, q.y + q.h + drop, q.w - 3 * corner, drop * 0.6f},
              {0, 0, 0, 0.1f * alpha});
  };

  if (auto* p = o.getComponent<Panel>(); p && p->enabled()) {
    Color c = times(p->color, tint);
    if (c.a > 0) shadowUnder(r, c.a);
    roundRect(r, c, corner);
  }

  if (auto* im = o.getComponent<Image>(); im && im->enabled()) {
    Color c = times(im->color, tint);
    if (im->texture.empty() && im->picture == 0) {
      plainRect(r, c);
    } else if (c.a > 0) {
      // A runtime picture takes precedence over a named texture when both are set.
      batch.setTexture(im->picture != 0 ? textures_.picture(pictures_, im->picture).id
                                        : textures_.get(im->texture).id);
      // The offset slides the sampled window without resizing it: 0.25 samples from 0.25 to 1.25.
      float u0 = im->offsetX, v0 = im->offsetY, u1 = 1 + im->offsetX, v1 = 1 + im->offsetY;
      if (im->rotation == 0) {
        batch.quad(r.x, r.y, r.x + r.w, r.y + r.h, u0, v0, u1, v1, c, QuadMode::kTextured);
      } else {
        // Clockwise on a screen whose y runs down.
        float a = im->rotation * kDegToRad, cs = std::cos(a), sn = std::sin(a);
        Vec2 ctr = r.center();
        auto turn = [&](float dx, float dy) {
          return Vec2{ctr.x + dx * cs - dy * sn, ctr.y + dx * sn + dy * cs};
        };
        float hw = r.w * 0.5f, hh = r.h * 0.5f;
        // Corners go clockwise from the top left, turned about the rect's centre, so the size
        // stays the same.
        const Vec2 corners[4] = {turn(-hw, -hh), turn(hw, -hh), turn(hw, hh), turn(-hw, hh)};
        batch.quadCorners(corners, u0, v0, u1, v1, c, QuadMode::kTextured);
      }
    }
  }

  if (auto* b = o.getComponent<Button>(); b && b->enabled()) {
    // Three looks: normal, pressed (darker and pushed in) and unusable (greyed, faded).
    Color face = b->color;
    Rect q = r;
    if (!b->usable) {
      face = greyed(face);
    } else if (b->pressed) {
      face = shade(face, 0.7f);
      float in = 3 * box_.scale;
      q = {r.x + in, r.y + in, r.w - 2 * in, r.h - 2 * in};
    }
    // Uses the tint passed in; the dimming further down is for what is drawn after the face, so
    // the face is not dimmed twice.
    face = times(face, tint);
    float edge = std::max(1.0f, 3 * box_.scale);
    if (!b->pressed) shadowUnder(q, face.a);
    roundRect(q, shade(face, 0.55f), corner);
    // The full rect in a darker shade shows as a border round this inset face. Taking the edge off
    // the radius keeps both arcs concentric: 10 and 7 at scale 1.
    roundRect({q.x + edge, q.y + edge, q.w - 2 * edge, q.h - 2 * edge}, face, corner - edge);
    // A lighter top half reads as a raised face.
    plainRect({q.x + edge, q.y + edge, q.w - 2 * edge, (q.h - 2 * edge) * 0.45f},
              Color{1, 1, 1, (b->pressed ? 0.04f : 0.1f) * face.a});
    // Changes the local tint, so the label and other children fade or darken with the button.
    if (!b->usable)
      tint = times(tint, {0.75f, 0.75f, 0.75f, 0.6f});
    else if (b->pressed)
      tint = times(tint, {0.85f, 0.85f, 0.85f, 1});
  }

  if (auto* s = o.getComponent<Slider>(); s && s->enabled()) {
    float range = s->maxValue - s->minValue;
    // A zero range puts the knob at the left instead of dividing by zero. Reversed limits work
    // too: from 10 to 0, value 7.5 gives -2.5 / -10 = 0.25.
    float t = range != 0 ? clampTo((s->value - s->minValue) / range, 0.0f, 1.0f) : 0;
    Color track = times({0.1f, 0.1f, 0.12f, 0.85f}, tint), fill = times({0.2f, 0.6f, 1.0f, 1}, tint);
    Color knob = times(Color::white(), tint);
    if (!s->usable) fill = greyed(fill), knob = greyed(knob);
    float th = std::max(2.0f, r.h * 0.3f), ty = r.y + (r.h - th) * 0.5f;
    plainRect({r.x, ty, r.w, th}, track);
    plainRect({r.x, ty, r.w * t, th}, fill);
    float kw = std::max(4.0f, r.h * 0.5f);
    // Centred on the end of the fill, so at either limit half the knob hangs over the rect.
    plainRect({r.x + r.w * t - kw * 0.5f, r.y, kw, r.h}, knob);
  }

  if (auto* cp = o.getComponent<ColorPicker>(); cp && cp->enabled()) {
    // The square in cells, with a ring round the picked colour.
    constexpr int kCols = 36, kRows = 16;
    float cw = r.w / kCols, ch = r.h / kRows;
    // Each cell takes the colour at its centre and is drawn half a pixel too large, which covers
    // seams at fractional cell sizes.
    for (int row = 0; row < kRows; ++row)
      for (int col = 0; col < kCols; ++col)
        plainRect({r.x + col * cw, r.y + row * ch, cw + 0.5f, ch + 0.5f},
                  times(ColorPicker::colorAt((col + 0.5f) / kCols, (row + 0.5f) / kRows), tint));
    // The marker is a black square with the picked colour inside: 20 and 12 pixels across at scale
    // 1.
    float mx = r.x + cp->hue * r.w, my = r.y + cp->shade * r.h, m = std::max(6.0f, 10 * box_.scale);
    plainRect({mx - m, my - m, 2 * m, 2 * m}, times(Color::black(), tint));
    plainRect({mx - m * 0.6f, my - m * 0.6f, 1.2f * m, 1.2f * m}, times(cp->color, tint));
  }

  if (auto* field = o.getComponent<InputField>(); field && field->enabled() && field->focused) {
    // A focused field shows a frame, so the player knows typing goes there.
    float e = std::max(2.0f, 4 * box_.scale);
    Color frame = times({1.0f, 0.92f, 0.02f, 1}, tint);
    plainRect({r.x - e, r.y - e, r.w + 2 * e, e}, frame);
    plainRect({r.x - e, r.y + r.h, r.w + 2 * e, e}, frame);
    plainRect({r.x - e, r.y, e, r.h}, frame);
    plainRect({r.x + r.w, r.y, e, r.h}, frame);
  }

  if (auto* tx = o.getComponent<Text>(); tx && tx->enabled()) {
    bool onButton = o.parent() && o.parent()->getComponent<Button>();
    // Compares the size in reference units, before scaling, so resizing the window never switches
    // the font.
    Font& font = (tx->fontSize >= 40 || onButton) ? fonts_.bold() : fonts_.regular();
    layout_.draw(batch, font, fonts_.atlas(font), strings_->shown(tx->text, tx->translate), r,
                 tx->fontSize * box_.scale, times(tx->color, tint), tx->align);
  }

  if (o.getComponent<ScrollContent>() || o.getComponent<ScrollView>()) {
    // Intersects with the inherited clip, so nested scroll areas can only narrow it. This object's
    // own parts were already drawn with the wider one.
    clip = {std::max(clip.x0, r.x), std::max(clip.y0, r.y), std::min(clip.x1, r.x + r.w),
            std::min(clip.y1, r.y + r.h)};
    // With nothing left visible, the whole subtree is skipped.
    if (clip.x1 <= clip.x0 || clip.y1 <= clip.y0) return;
  }
  for (const GameObject* c : o.children())
    if (!isModal(*c)) drawObject(*c, tint, clip, batch);  // a dialog is drawn on its own, above all
}

}  // namespace zv::render
