#pragma once
// Opening a web or store address with the desktop's opener. Only http, https and market (store page)
// addresses go out; anything else is refused with a log line. The opener is an interface so tests
// and headless runs record addresses instead of starting a browser.
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zv {

class Log;

constexpr size_t kMaxUrlLength = 2048;  // characters

// Empty if the address may be opened, otherwise what is wrong with it. Accepted: an http://,
// https:// or market:// address (scheme in any case) with something after the scheme, printable
// ASCII only (no spaces or control characters: anything else must be percent-encoded), at most
// kMaxUrlLength characters.
std::string urlProblem(std::string_view url);

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Hands a checked address on. False (with an "error" line) if that could not be started.
  virtual bool launch(const std::string& url, Log& log) = 0;
  // Frame work: collect what has finished, never blocking.
  virtual void poll() {}
  // Addresses whose opener has finished without opening anything since the last call (oldest first).
  virtual std::vector<std::string> takeUnopened() { return {}; }
};

// The address a desktop opens for one the game asks for: a store page (market://PATH) becomes the
// store's web page for the same package or search (https://play.google.com/store/PATH), since a desktop
// has no store app; any other address is itself.
std::string desktopAddress(const std::string& url);

// Starts `xdg-open URL` (with the desktopAddress) with posix_spawnp: an argument vector, no shell, so
// nothing in the address is interpreted. It does not wait; poll() reaps finished openers with a
// non-blocking waitpid, and one that exited with a failure ("no method available") is kept for
// takeUnopened().
class SpawningUrlOpener final : public UrlOpener {
 public:
  explicit SpawningUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  ~SpawningUrlOpener() override;
  bool launch(const std::string& url, Log& log) override;
  void poll() override;
  std::vector<std::string> takeUnopened() override { return std::exchange(unopened_, {}); }
  // Openers started and not yet reaped.
  size_t running() const { return children_.size(); }

 private:
  struct Child {
    pid_t pid;
    std::string url;
  };
  std::string program_;
  std::vector<Child> children_;
  std::vector<std::string> unopened_;
};

// The test double: keeps the addresses and logs each with the word "url"; starts nothing.
class RecordingUrlOpener final : public UrlOpener {
 public:
  bool launch(const std::string& url, Log& log) override;
  std::vector<std::string> urls;
};

// Checks the address (a refused one is logged with the word "error"), then launches it.
bool openUrl(const std::string& url, Log& log, UrlOpener& opener);

}  // namespace zv
