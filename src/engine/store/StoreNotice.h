#pragma once
// A small line at the bottom of the screen whenever the progress is not where the player thinks it is:
// its file is busy (the game waits for it before the first scene), cannot be read (with a button to play
// without saving), is open in another game, or is read but not written (a read-only folder, a full disk).
// A damaged file that was salvaged at start is told once, for a few seconds, with what it cost.
// One persistent root object "StoreNotice", made the first time it is needed and hidden when all is well.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {

class Engine;
class GameObject;

class StoreNotice : public EngineSystem {
 public:
  static constexpr const char* kText = "Progress is not being saved";
  static constexpr const char* kBusyText = "progress file busy";
  static constexpr const char* kUnreadableText = "The progress file cannot be read";
  static constexpr const char* kPlayText = "Play without saving";
  static constexpr const char* kTakenText = "This save is open in another game";
  // Below the ad overlay, above any canvas a scene uses.
  static constexpr int kSortOrder = 29000;
  static constexpr int kStartNoticeFrames = 480;  // 8 s at 60 frames/s

  explicit StoreNotice(Engine& engine) : engine_(engine) {}
  // Frame step 1, before any walk of the objects, so making the notice changes no tree being walked.
  void frameBegin() override;

  static void registerClasses(Registry& registry);

 private:
  std::string wanted();

  Engine& engine_;
  Ref<GameObject> notice_;
  std::string shown_;
  int frames_ = 0;
};

// The notice's button: the player chooses to play on a file that cannot be read, without saving.
class StoreChoice : public Component {
 public:
  void playWithoutSaving();
  static void describe(ClassBuilder<StoreChoice>& b) {
    b.op("playWithoutSaving", [](StoreChoice& self) { self.playWithoutSaving(); });
  }
};

}  // namespace zv
