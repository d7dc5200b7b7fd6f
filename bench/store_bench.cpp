// One game frame against the SQLite store: the game writes its whole state each frame and commits once.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"

namespace {

// Compares frames that rewrite the values already stored with frames that change each value. Both
// benchmarks put a SqliteStore in a temporary directory owned by BenchFile, write the same 50 keys
// and end the frame with commitFrame().
constexpr int kWritesPerFrame = 50;

class BenchFile {
 public:
  BenchFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zv-store-bench-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so it needs a writable string, and pattern
    // then holds the new directory's name.
    if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
  }
  ~BenchFile() {
    std::error_code ec;
    // The error_code overload reports a failed removal in ec instead of throwing out of the
    // destructor.
    std::filesystem::remove_all(dir_, ec);
  }
  std::string path() const { return dir_ + "/progress.db"; }

 private:
  std::string dir_;
};

std::vector<std::string> frameKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kWritesPerFrame; ++i) keys.push_back("garage.car" + std::to_string(i) + ".upgrade");
  return keys;
}

void BM_FrameUnchangedWrites(benchmark::State& state) {
  BenchFile file;
  zv::Log log;
  log.setEcho(false);
  // Declared after file and log, so it is destroyed before them and before the directory is
  // removed.
  zv::SqliteStore store(file.path(), log);
  const auto keys = frameKeys();
  // Seeds and commits the same values first, so the timed writes change nothing.
  for (int i = 0; i < kWritesPerFrame; ++i) store.writeInt(keys[i], i);
  store.commitFrame();
  for (auto _ : state) {
    for (int i = 0; i < kWritesPerFrame; ++i) store.writeInt(keys[i], i);
    store.commitFrame();
  }
  if (!store.persistent()) state.SkipWithError("store is not saving");
}
BENCHMARK(BM_FrameUnchangedWrites);

void BM_FrameChangedWrites(benchmark::State& state) {
  BenchFile file;
  zv::Log log;
  log.setEcho(false);
  zv::SqliteStore store(file.path(), log);
  const auto keys = frameKeys();
  int32_t frame = 0;
  for (auto _ : state) {
    ++frame;
    // Each key goes up by one per frame: key 3 gets 4, then 5, so no write repeats the stored
    // value.
    for (int i = 0; i < kWritesPerFrame; ++i) store.writeInt(keys[i], frame + i);
    store.commitFrame();
  }
  // Reports an error rather than a timing that involved no saving.
  if (!store.persistent()) state.SkipWithError("store is not saving");
}
BENCHMARK(BM_FrameChangedWrites)->Unit(benchmark::kMicrosecond);

}  // namespace
