/*
 * Runs the promotion screen as a chain of callbacks and frames: the list request fills four
 * parallel lists, then icons are fetched, decoded on a worker and turned into entries one at a
 * time, the end of each starting the next. One pending texture, one index and one future are
 * enough because two icons are never in progress together. A failed icon gets a placeholder and
 * the chain goes on. Button presses run apart from it: the entry animates its own label while the
 * screen reports the click and then opens the store page.
 */
#include "game/promo/AppSystem.h"

#include <chrono>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/graphics/RuntimeTextures.h"
#include "engine/net/ImageDecode.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/UiRect.h"
#include "game/promo/AppList.h"
#include "game/promo/ButtonControl.h"
#include "sdk/UrlService.h"

namespace zv::game {

namespace {

// An unset reference is skipped, so a scene may leave out either status label.
void showText(const Ref<Text>& t, const std::string& text, bool shown) {
  if (!t) return;
  t->text = text;
  t->object().setActive(shown);
}

}  // namespace

void AppSystem::describe(ClassBuilder<AppSystem>& b) {
  b.field("Content", &AppSystem::Content);
  b.field("testAppPrefab", &AppSystem::testAppPrefab);
  b.field("status", &AppSystem::status);
  b.field("status2", &AppSystem::status2);
  b.field("appNames", &AppSystem::appNames);
  b.field("appPackages", &AppSystem::appPackages);
  b.field("appIconLinks", &AppSystem::appIconLinks);
  b.field("appLinks", &AppSystem::appLinks);
  b.field("icons", &AppSystem::icons);
  b.field("isBusy", &AppSystem::isBusy);
  b.op("Close", &AppSystem::Close);
}

std::string AppSystem::endpoint() const {
  return engine().settings().getString("promo.endpoint", kDefaultEndpoint);
}

HttpOptions AppSystem::limits() const {
  HttpOptions o;
  o.timeoutMs = kRequestTimeoutMs;
  o.connectTimeoutMs = kRequestTimeoutMs;
  o.maxResponseBytes = kMaxBodyBytes;
  return o;
}

void AppSystem::start() {
  // The screen is made with empty lists, whatever the scene file held.
  appNames.clear();
  appPackages.clear();
  appIconLinks.clear();
  appLinks.clear();
  icons.clear();
  http_ = engine().system<HttpClient>();
  if (!http_) {
    engine().log().write("promo", "no HTTP client");
    noData();
    return;
  }
  // The id is kept so that onDestroy can cancel the request; the callback zeroes it first, which
  // marks the request as finished.
  listRequest_ = http_->postForm(
      endpoint(), {{"Action", "getApps"}},
      [this](const HttpResponse& r) {
        listRequest_ = 0;
        onList(r);
      },
      limits());
}

void AppSystem::onDestroy() {
  // The worker owns its copy of the body and never touches the component, so this wait can last as
  // long as the rest of one decode but cannot deadlock on it.
  if (decoding_.valid()) decoding_.wait();
  // The request callbacks capture this, so those still pending must be cancelled before the
  // component goes.
  if (http_) {
    for (auto id : {listRequest_, iconRequest_, clickRequest_})
      if (id) http_->cancel(id);
  }
  if (auto* textures = engine().system<RuntimeTextures>()) {
    for (int t : icons) textures->release(t);
    // The texture in progress is not in icons until iconDecoded adds it, so it needs its own
    // release.
    if (pendingIcon_) textures->release(pendingIcon_);
  }
  icons.clear();
  pendingIcon_ = 0;
}

void AppSystem::noData() {
  engine().log().write("Hata. Veriler çekilemedi");
  showText(status, "Error! Data is not received", true);
}

void AppSystem::onList(const HttpResponse& r) {
  if (!r.ok) {
    engine().log().write("promo", "app list: " + r.error);
    noData();
    return;
  }
  AppList list = parseAppList(r.body);
  // An understood reply with no usable app is not an error: it passes here, fills nothing and
  // starts no download.
  if (!list.received) {
    noData();
    return;
  }
  for (const std::string& id : list.refused)
    engine().log().write("promo", "skipped an app whose identifier is not a package name: \"" + id + "\"");
  // Cut before the lists are filled, so no icon is fetched for an app that will not be shown: of
  // 75 apps, 60 remain.
  if (list.apps.size() > kMaxApps) {
    engine().log().write("promo", "the list has " + std::to_string(list.apps.size()) + " apps; the first " +
                                      std::to_string(kMaxApps) + " are shown");
    list.apps.resize(kMaxApps);
  }
  // The four lists grow together, so index k means the same app in each of them and in
  // AppEntry::index.
  for (const AppListEntry& app : list.apps) {
    appPackages.push_back(app.package);
    appLinks.push_back(storeLink(app.package));
    appNames.push_back(app.name);
    appIconLinks.push_back(app.iconUrl);
  }
  if (!appIconLinks.empty()) fetchIcon(0);
}

void AppSystem::fetchIcon(size_t k) {
  auto* textures = engine().system<RuntimeTextures>();
  // The texture exists before the download starts and is filled later under the same handle.
  // Without RuntimeTextures the handle is 0 and the entry is still made.
  pendingIcon_ = textures ? textures->create(kIconSize, kIconSize) : 0;
  int texture = pendingIcon_;
  iconRequest_ = http_->get(
      appIconLinks[k],
      [this, k, texture](const HttpResponse& r) {
        iconRequest_ = 0;
        onIcon(k, texture, r);
      },
      limits());
}

void AppSystem::onIcon(size_t k, int texture, const HttpResponse& r) {
  if (!r.ok) {
    // iconDecoded recognises failure only by a non-empty error, so a failure without text must be
    // given one.
    iconDecoded(k, texture, {}, r.error.empty() ? "download failed" : r.error);
    return;
  }
  // A large picture takes a tenth of a second and more to decode: a worker does it, and the frame that
  // finds it done takes it (update).
  decodingIndex_ = k;
  pendingIcon_ = texture;
  decoding_ = std::async(std::launch::async, [body = r.body] {
    Decoded d;
    // The limits are 4096 pixels a side and 16777216 in all. As with a download, a failed decode
    // must leave some error text.
    if (decodeImage(reinterpret_cast<const uint8_t*>(body.data()), body.size(), d.pixels, d.error,
                    int64_t{kMaxIconSide} * kMaxIconSide, kMaxIconSide))
      shrinkToFit(d.pixels, kIconSize);
    else if (d.error.empty())
      d.error = "cannot decode the picture";
    return d;
  });
}

void AppSystem::update() {
  if (!decoding_.valid()) return;
  // A headless run paces its frames to the wall clock while it waits on the network; a decode is waited
  // for the same way (up to the frame's real time), so a script's waits mean the same with or without it.
  const Time* paced = http_ ? http_->pacedTo() : nullptr;
  const auto wait = std::chrono::duration<double>(paced ? paced->unscaledDelta : 0.0);
  // With no pacing clock the wait is zero seconds, a plain poll that never holds up the frame.
  if (decoding_.wait_for(wait) != std::future_status::ready) return;
  // get() leaves the future invalid, so update idles until the next icon reaches the worker.
  Decoded d = decoding_.get();
  iconDecoded(decodingIndex_, pendingIcon_, std::move(d.pixels), d.error);
}

void AppSystem::iconDecoded(size_t k, int texture, TextureData pixels, const std::string& error) {
  if (!error.empty()) {
    engine().log().write("promo", "icon of " + appPackages[k] + ": " + error);
    pixels = placeholderImage();
  }
  pixels.repeat = false;
  if (auto* textures = engine().system<RuntimeTextures>()) textures->replace(texture, std::move(pixels));
  icons.push_back(texture);
  // Must come before fetchIcon below, which stores the next icon's texture here; clearing it
  // afterwards would lose that handle.
  pendingIcon_ = 0;
  addEntry(k, texture);
  // Reached after failures too, so one bad icon does not stop the rest; the last index ends the
  // chain.
  if (k + 1 < appIconLinks.size()) fetchIcon(k + 1);
}

void AppSystem::addEntry(size_t k, int texture) {
  GameObject* content = Content.get();
  GameObject* entry = content ? engine().scenes().instantiate(testAppPrefab, content) : nullptr;
  if (!entry) {
    engine().log().write("error", "promo: no entry could be made from \"" + testAppPrefab + "\"");
    return;
  }
  entry->setName("App" + std::to_string(k));
  auto* link = entry->getComponent<AppEntry>();
  // A prefab without an AppEntry gets one here, since the button's binding below calls that
  // component by name.
  if (!link) link = entry->addComponent<AppEntry>();
  link->index = static_cast<int>(k);
  if (GameObject* icon = entry->child("icon"))
    if (auto* image = icon->getComponent<Image>()) image->picture = texture;
  Text* name = nullptr;
  if (GameObject* label = entry->child("appname")) {
    name = label->getComponent<Text>();
    if (name) name->text = appNames[k];
  }
  if (GameObject* button = entry->child("button"))
    if (auto* b = button->getComponent<Button>())
      b->onClick = {Binding{Ref<GameObject>(entry->shared_from_this()), "AppEntry", "open"}};
  entry->setActive(true);
  // The label is shortened only once the name is in it; appNames keeps the full name.
  if (name)
    if (auto* control = name->object().getComponent<ButtonControl>()) control->shorten();
  showText(status, "", false);
  // The content grows with its rows so the scroll view can reach the last one: a grid of 800 gives
  // a height of 890.
  if (auto* grid = content->getComponent<GridLayout>())
    if (auto* rect = content->getComponent<UiRect>()) rect->h = grid->minHeight() + kContentExtra;
}

void AppSystem::openApp(int k) {
  // The index is a plain field of the entry, so one outside the lists is ignored; until the list
  // arrives that is every index.
  if (k < 0 || static_cast<size_t>(k) >= appPackages.size() || static_cast<size_t>(k) >= appLinks.size())
    return;
  openMarket(appPackages[k], appLinks[k]);
}

void AppSystem::openMarket(const std::string& package, const std::string& url) {
  // One click is handled at a time: presses during a report are dropped until its callback clears
  // isBusy.
  if (isBusy) return;
  isBusy = true;
  showText(status2, "Loading...", true);
  clickReport(package, url);
  engine().log().write("uyg linke gidiliyior");
}

void AppSystem::clickReport(const std::string& package, const std::string& url) {
  engine().log().write("tıklandı sayılıyor.");
  // The url is captured by value because the answer comes after the caller's reference may have
  // gone. The response is ignored, so a timed-out report still opens the page.
  auto finished = [this, url](const HttpResponse&) {
    clickRequest_ = 0;
    showText(status2, "", false);
    isBusy = false;
    if (auto* urls = engine().system<UrlService>()) urls->open(url);
  };
  if (!http_) {
    finished(HttpResponse{});
    return;
  }
  clickRequest_ =
      http_->postForm(endpoint(), {{"Action", "clickApp"}, {"package", package}}, finished, limits());
}

void AppSystem::Close() {
  engine().scenes().load("MainMenu");
}

void AppEntry::open() {
  if (auto* list = world().findObjectOfType<AppSystem>()) list->openApp(index);
  // A second press restarts the display time instead of letting the first routine restore the
  // label early.
  if (opening_ != 0) stopRoutine(opening_);
  opening_ = startRoutine(showOpening());
}

Routine AppEntry::showOpening() {
  GameObject* button = object().child("button");
  Text* label = button ? button->getComponent<Text>() : nullptr;
  Button* b = button ? button->getComponent<Button>() : nullptr;
  if (!label || !b) co_return;
  // A routine stopped midway leaves "OPENING..." on the label; saving that as the text to restore
  // would make it stick, so "OPEN" is used instead.
  const std::string open = label->text == kOpeningText ? "OPEN" : label->text;
  label->text = kOpeningText;
  b->pressed = true;
  co_await wait(kOpeningSeconds);
  label->text = open;
  b->pressed = false;
  opening_ = 0;
}

}  // namespace zv::game
