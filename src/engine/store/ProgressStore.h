#pragma once
// The progress store: 32-bit signed integers and strings under text keys.
// A key holds one value; writing an integer over a string key (or the reverse) replaces it.
// Reading a key that was never written, or was written with the other type, gives 0 / empty.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct StoreEntry {
  std::string key;
  bool isString = false;
  int32_t intValue = 0;
  std::string stringValue;
};

class ProgressStore {
 public:
  virtual ~ProgressStore() = default;

  virtual int32_t readInt(std::string_view key) const = 0;
  virtual void writeInt(std::string_view key, int32_t value) = 0;
  virtual std::string readString(std::string_view key) const = 0;
  virtual void writeString(std::string_view key, std::string_view value) = 0;

  // Called once at the end of every frame: makes this frame's changes durable in one transaction.
  // Does nothing when the frame changed nothing (a write of an unchanged value is no change).
  virtual void commitFrame() = 0;

  // Where the progress stands with its file. Only kSaving writes; the game's first scene waits while the
  // store has not got the file's values yet (kBusy, kUnreadable), so nothing is played on empty progress.
  enum class Condition {
    kSaving,          // the file's values are in, and changes reach it
    kNotSaving,       // the file's values are in (or there is no file yet), changes stay in memory for now
    kBusy,            // another program holds the file: waiting for it, values not in yet
    kUnreadable,      // the file is there but cannot be read: waiting, unless the player plays without saving
    kTakenByAnother,  // another game plays on this save: this one must not
  };
  virtual Condition condition() const { return Condition::kSaving; }
  // False while changes are kept in memory only (the file cannot be opened or written just now).
  bool saving() const { return condition() == Condition::kSaving; }
  // True while the game must not start playing: the file's values are not in.
  bool waitingForValues() const {
    const Condition c = condition();
    return c == Condition::kBusy || c == Condition::kUnreadable || c == Condition::kTakenByAnother;
  }
  // The player's answer to an unreadable file: play on in memory, and never write over that file.
  virtual void playWithoutSaving() {}
  // A line for the player about something the store did to the file at start (it was damaged and what could
  // be read was kept); empty if nothing.
  virtual std::string startNotice() const { return {}; }
  // At exit: saves what is left, waiting a few seconds for a file another program holds. Empty, or what
  // the player must be told (keys not saved, and where they are kept).
  virtual std::string finish() {
    commitFrame();
    return {};
  }

  // Every key, sorted by name (for the automation script's dump).
  virtual std::vector<StoreEntry> entries() const = 0;
};

}  // namespace zv
