/*
 * Checks addresses and hands them to an opener. openUrl refuses whatever urlProblem objects to and
 * passes the rest to the opener's launch: SpawningUrlOpener starts a separate program,
 * RecordingUrlOpener only notes the address. Spawned programs are not waited for, so poll has to
 * be called now and then to collect the finished ones and note the addresses that failed.
 */
#include "sdk/UrlOpener.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

extern char** environ;

namespace zv {

namespace {

// Must be lower case: startsWithNoCase folds only the address, not the prefix.
constexpr std::string_view kSchemes[] = {"http://", "https://", "market://"};
constexpr size_t kMaxLoggedLength = 200;  // characters of a refused address that go to the log

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// The address as it may go into a log line: no control characters, not too long.
std::string printable(std::string_view url) {
  std::string out;
  // Unsigned, so a byte such as 0xc3 prints as \xc3 without sign extension. A newline becomes \x0a
  // and cannot split the log line.
  for (unsigned char c : url.substr(0, kMaxLoggedLength)) {
    if (c > 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    }
  }
  if (url.size() > kMaxLoggedLength) out += "...";
  return out;
}

}  // namespace

// Returns an empty string for an acceptable address, otherwise the reason for refusing it.
std::string urlProblem(std::string_view url) {
  if (url.empty()) return "the address is empty";
  if (url.size() > kMaxUrlLength)
    return "the address is longer than " + std::to_string(kMaxUrlLength) + " characters";
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7f) return "the address has a space, a control or a non-ASCII character";
  for (std::string_view scheme : kSchemes)
    if (startsWithNoCase(url, scheme))
      return url.size() > scheme.size() ? std::string()
                                        : "the address has nothing after " + std::string(scheme);
  return "only http, https and market addresses are opened";
}

std::string desktopAddress(const std::string& url) {
  constexpr std::string_view kStore = "market://";
  if (!startsWithNoCase(url, kStore)) return url;
  return "https://play.google.com/store/" + url.substr(kStore.size());
}

SpawningUrlOpener::~SpawningUrlOpener() {
  // Openers still running are left alone; waiting here could hold up quitting.
  poll();
}

bool SpawningUrlOpener::launch(const std::string& url, Log& log) {
  posix_spawn_file_actions_t files;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&files);
  posix_spawnattr_init(&attr);
  // The opener reads nothing and its chatter does not belong on the game's output.
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  sigset_t none;
  sigemptyset(&none);
  // A child inherits the caller's signal mask; an empty one keeps signals blocked here from
  // staying blocked in the opener.
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);

  std::string program = program_, arg = desktopAddress(url);
  // The arguments go straight to the program without a shell, so characters like & or ; in an
  // address have no special meaning.
  char* argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  // Searches PATH and returns the error code itself, so errno is not consulted.
  int err = posix_spawnp(&pid, program.c_str(), &files, &attr, argv, environ);
  posix_spawn_file_actions_destroy(&files);
  posix_spawnattr_destroy(&attr);
  if (err != 0) {
    log.write("error", "cannot start " + program_ + " for " + printable(url) + ": " + std::strerror(err));
    return false;
  }
  // Keeps the converted address, so that is the form poll reports for a market link.
  children_.push_back({pid, arg});
  return true;
}

void SpawningUrlOpener::poll() {
  children_.erase(std::remove_if(children_.begin(), children_.end(),
                                 [&](const Child& child) {
                                   int status = 0;
                                   // WNOHANG returns 0 for a child still running, which stays
                                   // listed. A non-zero exit code or death by signal counts as
                                   // unopened.
                                   pid_t r = waitpid(child.pid, &status, WNOHANG);
                                   if (r == child.pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
                                     unopened_.push_back(child.url);
                                   // Done, or no longer ours to wait for (ECHILD).
                                   return r == child.pid || (r < 0 && errno != EINTR);
                                 }),
                  children_.end());
}

// Starts nothing and keeps the address as given, market scheme included.
bool RecordingUrlOpener::launch(const std::string& url, Log& log) {
  urls.push_back(url);
  log.write("url", url);
  return true;
}

bool openUrl(const std::string& url, Log& log, UrlOpener& opener) {
  if (std::string why = urlProblem(url); !why.empty()) {
    log.write("error", "url refused (" + why + "): " + printable(url));
    return false;
  }
  // With the spawning opener, true means only that the program started; a later failure shows up
  // in poll.
  return opener.launch(url, log);
}

}  // namespace zv
