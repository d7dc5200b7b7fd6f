#include "engine/store/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/core/UserDirs.h"

namespace zv {

SaveLock::SaveLock(const std::string& savePath) {
  const std::filesystem::path parent = std::filesystem::path(savePath).parent_path();
  // The player's own folder: private, as the XDG rules ask.
  if (!parent.empty()) makePrivateFolders(parent.string());
  fd_ = ::open((savePath + "-lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) fd_ = ::open(savePath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return;
  // flock, not fcntl: SQLite's own locks on the save are fcntl locks, which this neither sees nor
  // disturbs, and an fcntl lock would be dropped when SQLite closes any descriptor of the same file.
  int rc;
  do rc = ::flock(fd_, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc == 0) {
    result_ = Result::kHeld;
    return;
  }
  result_ = errno == EWOULDBLOCK ? Result::kTakenByAnother : Result::kNotPossible;
  ::close(fd_);
  fd_ = -1;
}

SaveLock::~SaveLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace zv
