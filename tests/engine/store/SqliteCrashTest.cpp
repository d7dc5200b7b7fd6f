// A writer killed at random moments, again and again on one file: the file must stay intact and every frame
// the writer saw committed must still be there.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreTempDir.h"

namespace zv {
namespace {

constexpr std::array<const char*, 4> kKeys = {"frame.a", "frame.b", "frame.c", "frame.d"};

// Runs in the forked child; never returns into the test framework. Each frame writes every key with the frame
// number, commits, then tells the parent which frame is committed.
[[noreturn]] void writeFramesForever(const std::string& path, int reportFd) {
  Log log;
  log.setEcho(false);
  SqliteStore store(path, log);
  if (!store.persistent()) _exit(3);
  for (int32_t frame = store.readInt(kKeys[0]) + 1;; ++frame) {
    for (const char* key : kKeys) store.writeInt(key, frame);
    store.commitFrame();
    if (!store.persistent()) _exit(4);
    if (write(reportFd, &frame, sizeof frame) != static_cast<ssize_t>(sizeof frame)) _exit(5);
  }
}

// The last frame number the child reported, or `before` if it reported none since.
int32_t lastReported(int fd, int32_t before) {
  std::string bytes;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<std::size_t>(n));
  if (bytes.size() < sizeof(int32_t)) return before;
  int32_t frame;
  std::memcpy(&frame, bytes.data() + (bytes.size() / sizeof frame - 1) * sizeof frame, sizeof frame);
  return frame;
}

std::string integrityCheck(const std::string& path) {
  sqlite3* db = nullptr;
  std::string verdict = "cannot open";
  // Read-write: after a kill the write-ahead log's index may need rebuilding, which a read-only
  // connection refuses ("attempt to write a readonly database") although the file is fine.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW) {
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    } else {
      verdict = sqlite3_errmsg(db);
    }
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return verdict;
}

TEST(SqliteCrash, KilledWriterNeverLosesACommittedFrameNorTheFile) {
  constexpr int kKills = 200;
  storetest::TempDir dir;
  const std::string path = dir.file("progress.db");
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> killDelayUs(0, 30000);
  int32_t saved = 0;      // the frame on disk after the previous kill; keys never written read as 0
  int committedRuns = 0;  // writers killed after they had reported a committed frame

  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      writeFramesForever(path, fds[1]);
    }
    close(fds[1]);
    // Every other writer is killed only once it has committed a frame, so the kills land mid-run on
    // any machine; the others may die anywhere, before their first frame too.
    int32_t reported = -1;
    if (kill % 2 == 0 && read(fds[0], &reported, sizeof reported) == static_cast<ssize_t>(sizeof reported))
      ++committedRuns;
    std::this_thread::sleep_for(std::chrono::microseconds(killDelayUs(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    reported = lastReported(fds[0], reported);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer stopped by itself: " << status;

    ASSERT_EQ(integrityCheck(path), "ok");
    Log log;
    log.setEcho(false);
    SqliteStore store(path, log);
    ASSERT_TRUE(log.lines().empty()) << log.lines().front();
    const int32_t now = store.readInt(kKeys[0]);
    for (const char* key : kKeys) ASSERT_EQ(store.readInt(key), now) << key << ": a frame was half saved";
    ASSERT_GE(now, saved) << "an earlier committed frame was lost";
    if (reported >= 0) {
      ASSERT_GE(now, reported) << "a frame reported committed was lost";
      // At most the one frame committed but not yet reported.
      ASSERT_LE(now, reported + 1);
    } else {
      ASSERT_LE(now, saved + 1);
    }
    saved = now;
  }
  // Each writer that reported a commit left at least one more frame on disk, however fast it ran.
  EXPECT_GE(committedRuns, kKills / 2);
  EXPECT_GE(saved, committedRuns);
}

}  // namespace
}  // namespace zv
