/*
 * Turns the engine's world into one finished frame. render() first warms up shader variants, then
 * clears the target to black and draws the scene straight into the letterbox, or by way of
 * sceneTarget_ and blurA_ when a blur is on. The UI follows, and the overlay or notice strip comes
 * last. Scene labels, UI and strips share batch_ and uiShader_, and drawCalls_ adds up across
 * these stages. init() has to succeed before the first render(), because it creates batch_, scene_
 * and ui_.
 */
#include "render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/graphics/Graphics.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/Widgets.h"

namespace zv::render {

Renderer::Renderer(Log& log, std::string assetsDir, std::string fontDir)
    : log_(log), meshes_(log), textures_(log, std::move(assetsDir)), fonts_(log, fontDir) {}

// Both deletions depend on what init() got round to making, so a renderer whose init() never ran
// makes no GL call here. textureKindIds_ repeats the ids owned by textureKinds_, plus 0, and is
// not freed separately.
Renderer::~Renderer() {
  if (emptyVao_) gl::DeleteVertexArrays(1, &emptyVao_);
  for (GpuTexture& t : textureKinds_) gl::DeleteTextures(1, &t.id);
}

// Stops at the first failure and returns its text with the stage in front, leaving the later
// members null.
std::string Renderer::init() {
  fonts_.init();
  if (auto e = uiShader_.build(kUiVertex, kUiFragment, "aPos,aUv,aColor,aMode"); !e.empty()) return "ui " + e;
  if (auto e = blurShader_.build(kFullscreenVertex, kBlurFragment, ""); !e.empty()) return "blur " + e;
  if (auto e = copyShader_.build(kFullscreenVertex, kCopyFragment, ""); !e.empty()) return "copy " + e;
  batch_ = std::make_unique<Batch2D>();
  batch_->beforeDraw = [this] { fonts_.sync(); };
  scene_ = std::make_unique<SceneRenderer>(meshes_, textures_, fonts_);
  if (auto e = scene_->init(); !e.empty()) return e;
  ui_ = std::make_unique<UiRenderer>(fonts_, textures_);
  gl::GenVertexArrays(1, &emptyVao_);
  textureKindIds_ = {0};
  // Four textures: wrapped with and without mipmaps, then clamped with and without. With the
  // leading 0 for no texture, textureKindIds_ ends up with five entries.
  for (bool repeat : {true, false})
    for (bool mipmaps : {true, false}) {
      TextureData pixels;
      pixels.width = pixels.height = 2;
      // 2 × 2 pixels of 4 bytes, all opaque white.
      pixels.rgba.assign(16, 255);
      pixels.repeat = repeat;
      textureKinds_.push_back(uploadTexture(pixels, mipmaps));
      textureKindIds_.push_back(textureKinds_.back().id);
    }
  return {};
}

// Goes by the scene's name, so objects added later under the same name are not looked at here.
bool Renderer::prepareScene(Engine& engine) {
  const std::string& scene = engine.scenes().currentName();
  if (scene == preparedScene_) return false;
  preparedScene_ = scene;
  for (auto& o : engine.world().objects()) {
    // As they will be shown: translated, where they are.
    StringTable& strings = engine.strings();
    if (auto* text = o->getComponent<Text>()) fonts_.prepare(strings.shown(text->text, text->translate));
    if (auto* label = o->getComponent<TextLabel3D>())
      fonts_.prepare(strings.shown(label->text, label->translate));
  }
  return true;
}

// Called each frame, but queues only once per framebuffer id.
void Renderer::queueWarmUp(GLuint target, int sceneWidth, int sceneHeight) {
  if (std::find(warmed_.begin(), warmed_.end(), target) != warmed_.end()) return;
  warmed_.push_back(target);
  int sceneSteps = SceneRenderer::warmUpSteps(textureKindIds_.size());
  for (int i = 0; i < sceneSteps; ++i) warmQueue_.push_back({WarmStep::kScene, target, i});
  // The bound is inclusive: with five texture kinds there are six steps, 0 to 5, and the last
  // stands for the font atlas.
  for (int i = 0; i <= static_cast<int>(textureKindIds_.size()); ++i)
    warmQueue_.push_back({WarmStep::kUi, target, i});
  // The blurred scene is drawn into a target of its own, blurred at half size and copied back.
  if (sceneTarget_.ensure(sceneWidth, sceneHeight, true) &&
      blurA_.ensure(std::max(1, sceneWidth / 2), std::max(1, sceneHeight / 2), false)) {
    // These steps need the framebuffers to exist, so both targets are made even when no blur is on
    // yet.
    for (int i = 0; i < sceneSteps; ++i) warmQueue_.push_back({WarmStep::kScene, sceneTarget_.fbo(), i});
    warmQueue_.push_back({WarmStep::kBlur, target, 0});
  }
}

// The clock is read between steps, so one slow step may overrun the budget. warmNext_ keeps the
// place in the queue from frame to frame.
void Renderer::warmUp(bool all) {
  constexpr auto kBudget = std::chrono::milliseconds(3);  // a frame, after the first
  auto start = std::chrono::steady_clock::now();
  while (warmNext_ < warmQueue_.size() && (all || std::chrono::steady_clock::now() - start < kBudget)) {
    const WarmStep& w = warmQueue_[warmNext_++];
    gl::BindFramebuffer(GL_FRAMEBUFFER, w.fbo);
    gl::Enable(GL_SCISSOR_TEST);
    // An empty scissor box discards every fragment: the driver still sees real draws, but the
    // framebuffer keeps its pixels.
    gl::Scissor(0, 0, 0, 0);
    if (w.kind == WarmStep::kScene) {
      scene_->warmUp(w.step, *batch_, uiShader_, textureKindIds_);
    } else if (w.kind == WarmStep::kBlur) {
      // The fullscreen triangle reads no vertex attributes, yet a core profile refuses to draw
      // without a vertex array bound.
      gl::BindVertexArray(emptyVao_);
      gl::BindFramebuffer(GL_FRAMEBUFFER, blurA_.fbo());
      blurShader_.use();
      gl::DrawArrays(GL_TRIANGLES, 0, 3);
      gl::BindFramebuffer(GL_FRAMEBUFFER, w.fbo);
      copyShader_.use();
      gl::DrawArrays(GL_TRIANGLES, 0, 3);
    } else {
      // The UI: see-through quads of every kind of texture and of text, with no depth test.
      size_t i = static_cast<size_t>(w.step);
      gl::Enable(GL_BLEND);
      gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      batch_->begin(uiShader_, Mat4::scale({0, 0, 0}));
      batch_->setTexture(i < textureKindIds_.size() ? textureKindIds_[i] : fonts_.atlas(fonts_.regular()));
      batch_->quad(0, 0, 0, 0, 0, 0, 0, 0, Color::white(), QuadMode::kTextured);
      batch_->flush();
      gl::Disable(GL_BLEND);
    }
    gl::Disable(GL_SCISSOR_TEST);
    gl::BindVertexArray(0);
  }
}

// The first active, enabled effect with a positive radius wins; radius is left untouched when
// there is none.
bool Renderer::blurWanted(Engine& engine, float& radius) const {
  for (auto& o : engine.world().objects()) {
    if (!o->activeInHierarchy() || o->removalPending()) continue;
    auto* b = o->getComponent<BlurEffect>();
    if (b && b->enabled() && b->on && b->radius > 0) {
      radius = b->radius;
      return true;
    }
  }
  return false;
}

// Expects the scene in sceneTarget_ and leaves the result in blurA_. The scissor test must be off,
// as scene_->draw() leaves it, since it would clip the blit too.
void Renderer::blur(float radiusPx) {
  // At half size, two passes of a nine-tap Gaussian per round; wider radii take more rounds.
  int hw = std::max(1, sceneTarget_.width() / 2), hh = std::max(1, sceneTarget_.height() / 2);
  blurA_.ensure(hw, hh, false);
  blurB_.ensure(hw, hh, false);
  gl::BindFramebuffer(GL_READ_FRAMEBUFFER, sceneTarget_.fbo());
  gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, blurA_.fbo());
  gl::BlitFramebuffer(0, 0, sceneTarget_.width(), sceneTarget_.height(), 0, 0, hw, hh, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
  blurShader_.use();
  gl::Uniform1i(blurShader_.uniform("uTex"), 0);
  GLint step = blurShader_.uniform("uStep");
  gl::BindVertexArray(emptyVao_);
  gl::Viewport(0, 0, hw, hh);
  // A radius of 20 gives ceil(2.5) = 3 rounds and a spread of 10 / 12 = 0.83 texels. Up to 32 the
  // spread stays within one texel; beyond that the rounds stop at 4 and the taps move apart
  // instead, 1.25 texels at 40.
  int rounds = std::clamp(static_cast<int>(std::ceil(radiusPx / 8.0f)), 1, 4);
  float spread = radiusPx * 0.5f / (4.0f * rounds);  // half-size texels between taps
  for (int i = 0; i < rounds; ++i) {
    // Each round goes across from A to B, then down from B to A, as a texture must not be sampled
    // while it is being drawn into.
    gl::BindFramebuffer(GL_FRAMEBUFFER, blurB_.fbo());
    gl::BindTexture(GL_TEXTURE_2D, blurA_.texture());
    gl::Uniform2f(step, spread / hw, 0);
    gl::DrawArrays(GL_TRIANGLES, 0, 3);
    gl::BindFramebuffer(GL_FRAMEBUFFER, blurA_.fbo());
    gl::BindTexture(GL_TEXTURE_2D, blurB_.texture());
    gl::Uniform2f(step, 0, spread / hh);
    gl::DrawArrays(GL_TRIANGLES, 0, 3);
    drawCalls_ += 2;
  }
}

void Renderer::render(Engine& engine, int width, int height, GLuint target) {
  bool arrived = prepareScene(engine);
  // "low" or "high" (the default): a normal setting, so an options screen can show and change it.
  if (unsigned g = engine.settings().generation(); g != qualityRead_ || !qualityKnown_) {
    // Looked up again only when the settings' generation changes; qualityKnown_ forces the first
    // read even if the generation starts at 0.
    scene_->setHighQuality(engine.settings().getString("graphics.quality", "high") != "low");
    qualityRead_ = g;
    qualityKnown_ = true;
  }
  drawCalls_ = 0;
  batch_->resetStats();
  Letterbox box = Letterbox::fit(width, height);
  // With a height of 721 and a box at y 0.5, 720 high, vy is 721 - 0 - 720 = 1: the spare row goes
  // to the bottom.
  int vx = static_cast<int>(box.x), vw = static_cast<int>(std::lround(box.w)),
      vh = static_cast<int>(std::lround(box.h));
  // OpenGL counts rows from the bottom.
  int vy = height - static_cast<int>(box.y) - vh;
  queueWarmUp(target, vw, vh);
  // Not in the very first frame, which the player waits for with nothing on screen.
  if (frames_++ > 0) warmUp(arrived);

  // Warming up binds other framebuffers, so the target is bound after it. The clear covers the
  // whole window because scene_->draw() clears only its own rectangle, and the bars would keep old
  // pixels.
  gl::BindFramebuffer(GL_FRAMEBUFFER, target);
  gl::Viewport(0, 0, width, height);
  gl::Disable(GL_SCISSOR_TEST);
  gl::ClearColor(0, 0, 0, 1);
  gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The game is played in landscape: a portrait window shows only how to turn it.
  if (height > width) {
    // Returning early also skips the UI, the overlay and the notice.
    const std::string& line =
        engine.strings().shown("Turn the screen, or make the window wider than it is tall");
    fonts_.prepare(line);
    drawStrip(line, width, height, {1, 1, 1, 1}, true);
    gl::BindVertexArray(0);
    return;
  }

  float radius = 0;
  if (blurWanted(engine, radius) && sceneTarget_.ensure(vw, vh, true)) {
    // scene_->draw() puts back whichever framebuffer was bound once its shadow pass is done, so
    // binding here is enough. If the target cannot be made, the scene is drawn unblurred.
    gl::BindFramebuffer(GL_FRAMEBUFFER, sceneTarget_.fbo());
    scene_->draw(engine.world(), 0, 0, vw, vh, *batch_, uiShader_);
    drawCalls_ += scene_->drawCalls();
    blur(radius * box.scale);
    gl::BindFramebuffer(GL_FRAMEBUFFER, target);
    // The viewport stretches the half-size image over the letterbox alone, leaving the bars black.
    gl::Viewport(vx, vy, vw, vh);
    copyShader_.use();
    gl::Uniform1i(copyShader_.uniform("uTex"), 0);
    gl::Uniform1f(copyShader_.uniform("uDim"), 0.85f);
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, blurA_.texture());
    gl::BindVertexArray(emptyVao_);
    gl::DrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
  } else {
    scene_->draw(engine.world(), vx, vy, vw, vh, *batch_, uiShader_);
    drawCalls_ += scene_->drawCalls();
  }

  // batch_ has already counted the scene's labels, which scene_->drawCalls() includes, so only the
  // difference is added.
  int before = batch_->drawCalls();
  ui_->draw(engine.world(), box, width, height, *batch_, uiShader_);
  drawCalls_ += batch_->drawCalls() - before;
  // The overlay takes the notice's place; the notice is kept and shows again once the overlay is
  // off.
  if (overlay_)
    drawOverlay(width, height);
  else if (!notice_.empty())
    drawStrip(notice_, width, height, {1, 0.85f, 0.4f, 1});
  gl::BindVertexArray(0);
}

void Renderer::setNotice(std::string text) {
  fonts_.prepare(text);
  notice_ = std::move(text);
}

void Renderer::drawOverlay(int width, int height) {
  char line[160];
  // drawCalls_ is read before the strip is drawn, so the number shown leaves out the overlay
  // itself.
  std::snprintf(line, sizeof(line), "%.0f fps   frame %.2f ms   physics %.2f ms   draw calls %d",
                timings_.fps, timings_.frameMs, timings_.physicsMs, drawCalls_);
  drawStrip(line, width, height, {0.6f, 1, 0.6f, 1});
}

void Renderer::drawStrip(const std::string& line, int width, int height, const float (&colour)[4],
                         bool centred) {
  Font& f = fonts_.regular();
  // A 45th of the shorter side, at least 14: 16 px at 1280 × 720. The fit below may go under 14,
  // and its extra 1 is half an em of padding at each end: a line of 30 em in a 360 px window gets
  // 352 / 31 = 11.4 px.
  float size = std::max(14.0f, std::min(width, height) / 45.0f);
  // A line longer than the window is made smaller to fit it.
  size = std::min(size, (width - 8.0f) / std::max(1.0f, f.measure(line) + 1.0f));
  float w = std::min(f.measure(line) * size + size, width - 8.0f);
  float x = centred ? (width - w) * 0.5f : 4, y = centred ? (height - size * 1.6f) * 0.5f : 4;
  gl::Viewport(0, 0, width, height);
  gl::Enable(GL_BLEND);
  gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Top and bottom are swapped so that y runs down from the top left in window pixels.
  batch_->begin(uiShader_, Mat4::ortho(0, static_cast<float>(width), static_cast<float>(height), 0, -1, 1));
  batch_->rect(x, y, x + w, y + size * 1.6f, {0, 0, 0, 0.65f});
  TextLayout layout;
  layout.draw(*batch_, f, fonts_.atlas(f), line, Rect{x + size * 0.5f, y, w, size * 1.6f}, size,
              {colour[0], colour[1], colour[2], colour[3]}, 0, false);
  batch_->flush();
  gl::Disable(GL_BLEND);
  ++drawCalls_;
}

}  // namespace zv::render
