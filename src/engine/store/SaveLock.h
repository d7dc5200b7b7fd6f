#pragma once
// One game per progress file: two games on one save would each write back their own copy of the
// progress and undo each other's purchases. The lock is an advisory lock on "<path>-lock" (on the save
// itself where that file cannot be made, as in a read-only folder), held for the life of this object and
// let go by the system when the process ends, however it ends.
#include <string>

namespace zv {

class SaveLock {
 public:
  enum class Result { kHeld, kTakenByAnother, kNotPossible };

  explicit SaveLock(const std::string& savePath);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  // kNotPossible: neither file could be opened (a folder that does not exist yet is made first); the game
  // then plays without the guard rather than not at all.
  Result result() const { return result_; }

 private:
  int fd_ = -1;
  Result result_ = Result::kNotPossible;
};

}  // namespace zv
