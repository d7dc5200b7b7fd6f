#pragma once
// Small value types shared by the ad network stand-in and its handles.
#include <string_view>

namespace zv {

class AdNetwork;

// Only the network makes ad handles (the key's constructor is private to it).
class AdHandleKey {
  friend class AdNetwork;
  AdHandleKey() = default;
};

// A plain ad request: no targeting, no keywords. The game builds a fresh one for every load.
struct AdRequest {};

enum class AdKind { Banner, Interstitial, Rewarded };

// The SDK's standard banner: 320 × 50 density-independent pixels.
enum class AdSize { Standard };

enum class AdPosition { Top, Bottom };

// "banner", "interstitial", "rewarded": the names the automation script uses.
constexpr std::string_view adKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Banner:
      return "banner";
    case AdKind::Interstitial:
      return "interstitial";
    case AdKind::Rewarded:
      return "rewarded";
  }
  return "?";
}

}  // namespace zv
