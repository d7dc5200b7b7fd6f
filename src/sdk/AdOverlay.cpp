/*
 * Builds the ad overlay once from ordinary UI objects, then only switches its parts on and off,
 * moves the banner and rewrites the countdown. The network drives the show methods. The close
 * button works in the other direction: its binding calls close on the root's component, which asks
 * the network to end the ad, and the network's refresh then hides the page.
 */
#include "sdk/AdOverlay.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "sdk/AdNetwork.h"

namespace zv {

namespace {

// The standard banner is 320 × 50 dp; a 1080-pixel-high phone screen has about 3 pixels per dp.
constexpr float kBannerW = 320 * 3, kBannerH = 50 * 3;  // reference pixels
constexpr float kCloseSize = 140, kCloseMargin = 24;    // reference pixels

GameObject& part(World& world, const char* name, GameObject& parent, Rect r, bool stretch = false) {
  GameObject& o = world.createObject(name, &parent);
  auto* rect = o.addComponent<UiRect>();
  rect->x = r.x;
  rect->y = r.y;
  rect->w = r.w;
  rect->h = r.h;
  rect->stretch = stretch;
  return o;
}

Text& label(World& world, const char* name, GameObject& parent, Rect r, std::string text, float fontSize,
            Color color = Color::white()) {
  auto* t = part(world, name, parent, r).addComponent<Text>();
  t->text = std::move(text);
  t->fontSize = fontSize;
  t->color = color;
  return *t;
}

// A full-screen page: a dark backdrop, a title, and the close control at the top right.
GameObject& page(World& world, GameObject& root, const char* name, const char* title) {
  GameObject& o = part(world, name, root, {}, true);
  o.addComponent<Panel>()->color = {0.04f, 0.05f, 0.08f, 0.97f};
  label(world, "Title", o, {0, 140, Input::kReferenceWidth, 120}, title, 64);
  // With a reference width of 1920 the left edge is 1920 - 140 - 24 = 1756, leaving 24 pixels to
  // the right and above.
  GameObject& close =
      part(world, "Close", o,
           {Input::kReferenceWidth - kCloseSize - kCloseMargin, kCloseMargin, kCloseSize, kCloseSize});
  auto* b = close.addComponent<Button>();
  b->color = {0.3f, 0.3f, 0.32f, 0.95f};
  // The target is found by name: these strings must match the class and the op in
  // AdOverlay::describe.
  b->onClick.push_back(Binding{Ref<GameObject>(root.shared_from_this()), "AdOverlay", "close"});
  b->back = true;  // the back key closes the ad as the X does
  label(world, "Label", close, {0, 0, kCloseSize, kCloseSize}, "X", 72);
  o.setActive(false);
  return o;
}

}  // namespace

AdOverlay& AdOverlay::build(World& world) {
  GameObject& root = world.createObject("AdOverlay");
  root.setPersistent();
  root.addComponent<Canvas>()->sortOrder = kSortOrder;
  auto* self = root.addComponent<AdOverlay>();

  // Centred: (1920 - 960) / 2 puts the left edge at 480.
  GameObject& banner =
      part(world, "Banner", root, {(Input::kReferenceWidth - kBannerW) / 2, 0, kBannerW, kBannerH});
  banner.addComponent<Panel>()->color = {0.93f, 0.93f, 0.88f, 1};
  label(world, "Label", banner, {0, 0, kBannerW, kBannerH}, "Test ad", 48, {0.15f, 0.15f, 0.2f, 1});
  banner.setActive(false);
  self->banner_ = banner.shared_from_this();
  self->bannerRect_ = banner.getRef<UiRect>();

  self->interstitial_ = page(world, root, "Interstitial", "Test ad").shared_from_this();

  GameObject& video = page(world, root, "Rewarded", "Rewarded test video");
  self->countdown_ = label(world, "Countdown", video, {0, 380, Input::kReferenceWidth, 320}, "", 240)
                         .object()
                         .getRef<Text>();
  self->video_ = video.shared_from_this();
  return *self;
}

// At the bottom, y is 1080 - 150 = 930. The position is set even while hiding, so it is right
// before the strip appears.
void AdOverlay::showBanner(bool on, AdPosition position) {
  if (UiRect* r = bannerRect_.get())
    r->y = position == AdPosition::Top ? 0 : Input::kReferenceHeight - kBannerH;
  if (GameObject* b = banner_.get()) b->setActive(on);
}

void AdOverlay::showInterstitial(bool on) {
  if (GameObject* o = interstitial_.get()) o->setActive(on);
}

void AdOverlay::showVideo(bool on) {
  if (GameObject* o = video_.get()) o->setActive(on);
}

void AdOverlay::setCountdown(int seconds) {
  // The shown value starts at -1 and the network passes at least 1 for a video, so the first
  // number always replaces the empty text.
  if (seconds == countdownShown_) return;
  countdownShown_ = seconds;
  if (Text* t = countdown_.get()) t->text = std::to_string(seconds);
}

void AdOverlay::close() {
  // Nothing is hidden here directly; going through the network also lifts the UI block and queues
  // the Closed callbacks.
  if (auto* network = engine().system<AdNetwork>()) network->closeFullScreen();
}

}  // namespace zv
