#pragma once
// The URL opener as the game reaches it: engine.system<UrlService>()->open(address).
// Setting url.open (bool, default false) decides whether addresses really go to the desktop's
// opener; when it is off (tests, the headless runner) they are only recorded and logged ("url").
// The window front end turns it on.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "sdk/UrlOpener.h"

namespace zv {

class Engine;

class UrlService : public EngineSystem {
 public:
  // `system` is what opens addresses for real (xdg-open unless a test passes its own).
  explicit UrlService(Engine& engine,
                      std::unique_ptr<UrlOpener> system = std::make_unique<SpawningUrlOpener>());

  // Opens an http, https or market address; anything else is refused with an "error" line.
  bool open(const std::string& url);
  bool opensForReal() const;
  // A front end whose platform opens addresses another way (a browser page) puts its own opener here.
  void setSystemOpener(std::unique_ptr<UrlOpener> system) { system_ = std::move(system); }
  // Every address accepted so far, opened or recorded, oldest first.
  const std::vector<std::string>& opened() const { return opened_; }

  // Addresses the desktop's opener could open nothing for since the last call; each was logged ("error").
  std::vector<std::string> takeUnopened();

  void frameBegin() override { system_->poll(); }

 private:
  Engine& engine_;
  std::unique_ptr<UrlOpener> system_;
  RecordingUrlOpener recorder_;
  std::vector<std::string> opened_;
};

}  // namespace zv
