/*
 * Lets a script steer the ad network system and check which ads are on screen. Both the command
 * and the check look the system up through the engine on each call, so they can be registered
 * while it is not running and then answer with a message. The command returns an empty string for
 * success and a message otherwise, while the check puts its message in `error` and what it saw in
 * `got`.
 */
#include "app/script/AdCommands.h"

#include <cmath>
#include <cstdlib>

#include "app/script/ScriptRunner.h"
#include "sdk/AdNetwork.h"

namespace zv::app {

namespace {

using Words = std::vector<std::string>;

constexpr const char* kNoNetwork = "the ad network is not running";

// `out` is written only on a match, so the result has to be tested before it is used.
bool kindFromName(const std::string& name, AdKind& out) {
  for (AdKind k : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded})
    if (name == adKindName(k)) {
      out = k;
      return true;
    }
  return false;
}

// What is on screen, for a failed check: "banner+rewarded", or "no ad".
std::string onScreen(const AdNetwork& network) {
  std::string s;
  for (AdKind k : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded})
    if (network.onScreen(k)) s += (s.empty() ? "" : "+") + std::string(adKindName(k));
  return s.empty() ? "no ad" : s;
}

std::string ads(ScriptRunner& r, const Words& w) {
  AdNetwork* network = r.engine().system<AdNetwork>();
  if (!network) return kNoNetwork;
  const std::string what = w.empty() ? "" : w[0];
  if (what == "fill" && w.size() == 2 && (w[1] == "on" || w[1] == "off")) {
    network->setFill(w[1] == "on");
    return {};
  }
  if (what == "latency" && w.size() == 2) {
    char* end = nullptr;
    double s = std::strtod(w[1].c_str(), &end);
    // An end pointer still at the start means nothing was read, and a character left over means
    // trailing text, as in "2x". The finite test is needed for "nan", which passes both range
    // comparisons.
    if (end == w[1].c_str() || *end != 0 || !std::isfinite(s) || s < 0 || s > AdNetwork::kMaxSeconds)
      return "ads latency needs seconds from 0 to 3600, got \"" + w[1] + "\"";
    network->setLatency(s);
    return {};
  }
  if (what == "finish" && w.size() == 1)
    return network->finishVideo() ? ""
                                  : "ads finish: no rewarded video is on screen (" + onScreen(*network) + ")";
  if (what == "skip" && w.size() == 1)
    return network->closeFullScreen()
               ? ""
               : "ads skip: no full-screen ad is on screen (" + onScreen(*network) + ")";
  return "ads needs fill on|off, latency S, finish or skip";
}

}  // namespace

void registerAdCommands(ScriptRunner& runner) {
  runner.addCommand("ads", ads);
  runner.addCheck("ad", [](ScriptRunner& r, const Words& w, std::string& got, std::string& error) {
    AdKind kind{};
    if (w.size() != 1 || !kindFromName(w[0], kind)) {
      error = "ad needs banner, interstitial or rewarded";
      return false;
    }
    const AdNetwork* network = r.engine().system<AdNetwork>();
    if (!network) {
      error = kNoNetwork;
      return false;
    }
    got = onScreen(*network);
    return network->onScreen(kind);
  });
}

}  // namespace zv::app
