#pragma once
// The cross-promotion screen: downloads the studio's app list from the endpoint (setting
// promo.endpoint), then each app's icon in turn, and adds one entry (icon, shortened name, button)
// per app under `Content`, the content of a scroll view with a grid layout. Pressing an entry
// reports the click to the endpoint and then opens the app's store page, whatever the report's
// outcome. Every download runs on the engine's HTTP client and is polled by the frame, so nothing
// ever waits for the network; each is bounded (1 MB, 4096 × 4096 pixels, 10 s wall-clock). An icon is
// decoded on a worker, never in a frame, and kept at the size it is drawn (kIconSize at most either way),
// and at most kMaxApps apps are shown, so the screen's memory is bounded in total (kMaxIconBytes) whatever
// the endpoint sends.
#include <future>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/net/HttpClient.h"
#include "engine/net/ImageDecode.h"
#include "engine/ui/Widgets.h"

namespace zv::game {

class AppSystem : public Component {
 public:
  static constexpr const char* kDefaultEndpoint = "https://zorvanti.example/arabalar/vexta.php";
  static constexpr size_t kMaxBodyBytes = 1u << 20;  // a list or an icon over this is a failed download
  static constexpr int kMaxIconSide = 4096;          // pixels, either way
  static constexpr long kRequestTimeoutMs = 10000;   // wall-clock, libcurl's own timeout
  static constexpr int kIconSize = 128;              // pixels, the picture an entry starts with
  static constexpr size_t kMaxApps = 60;             // entries shown; the rest of a longer list is left out
  static constexpr size_t kMaxIconBytes = kMaxApps * kIconSize * kIconSize * 4;  // every icon kept
  static constexpr float kContentExtra = 90;  // reference pixels below the last row

  Ref<GameObject> Content;
  std::string testAppPrefab = "PromoApp";  // prefab of one entry: children "icon", "appname", "button"
  Ref<Text> status;
  Ref<Text> status2;
  std::vector<std::string> appNames;
  std::vector<std::string> appPackages;
  std::vector<std::string> appIconLinks;
  std::vector<std::string> appLinks;
  std::vector<int> icons;  // RuntimeTextures handles, in the order the icons arrived
  bool isBusy = false;

  void start() override;
  void update() override;
  void onDestroy() override;

  // True while an icon is being decoded on the worker.
  bool decodingIcon() const { return decoding_.valid(); }

  void Close();
  void openMarket(const std::string& package, const std::string& url);
  // The press of entry k's button.
  void openApp(int k);

  static void describe(ClassBuilder<AppSystem>& b);

 private:
  std::string endpoint() const;
  HttpOptions limits() const;
  void onList(const HttpResponse& r);
  void noData();
  void fetchIcon(size_t k);
  void onIcon(size_t k, int texture, const HttpResponse& r);
  void iconDecoded(size_t k, int texture, TextureData pixels, const std::string& error);
  void addEntry(size_t k, int texture);
  void clickReport(const std::string& package, const std::string& url);

  HttpClient* http_ = nullptr;
  HttpClient::RequestId listRequest_ = 0, iconRequest_ = 0, clickRequest_ = 0;
  int pendingIcon_ = 0;  // texture of the icon being downloaded or decoded, not yet in `icons`
  struct Decoded {
    TextureData pixels;
    std::string error;  // empty: decoded
  };
  std::future<Decoded> decoding_;  // the icon of entry decodingIndex_, on a worker
  size_t decodingIndex_ = 0;
};

// On each entry: which app its button opens.
// One app of the list. OPEN answers at once: the button reads "OPENING..." and shows pressed for a
// moment while the store page is asked for (the click report may take a while on a slow network).
class AppEntry : public Component {
 public:
  static constexpr double kOpeningSeconds = 1.5;
  static constexpr const char* kOpeningText = "OPENING...";

  int index = 0;
  void open();
  static void describe(ClassBuilder<AppEntry>& b) {
    b.field("index", &AppEntry::index).min(0);
    b.op("open", &AppEntry::open);
  }

 private:
  Routine showOpening();
  RoutineId opening_ = 0;
};

}  // namespace zv::game
