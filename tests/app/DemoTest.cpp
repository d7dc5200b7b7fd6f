// The demo's picture, with no --screenshot, goes to a file of its own that only its user can read: a fixed
// name in the shared temporary folder is someone else's after their first demo.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <regex>

#include "app/BinaryRun.h"
#include "engine/store/StoreTempDir.h"  // tests/engine/store

namespace zv {
namespace {

namespace fs = std::filesystem;

TEST(Demo, PicturesGoToAPrivateFileOfTheirOwn) {
  storetest::TempDir dir;
  // The name the demo once always used, already taken by another user's file.
  fs::create_directories(dir.file("tmp/zorvanti-demo.png"));
  std::string shown[2];
  for (std::string& path : shown) {
    apptest::Outcome o = apptest::runZorvanti("--demo --save " + apptest::shellWord(dir.file("save.db")),
                                              "TMPDIR=" + apptest::shellWord(dir.file("tmp")));
    ASSERT_EQ(o.exitCode, 0) << o.output;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(o.output, m, std::regex("demo screenshot: (\\S+)"))) << o.output;
    path = m[1];
    EXPECT_EQ(fs::path(path).parent_path(), fs::path(dir.file("tmp"))) << path;
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0) << path;
    EXPECT_GT(st.st_size, 0) << path;
    EXPECT_EQ(st.st_mode & 0777, 0600u) << path;
  }
  EXPECT_NE(shown[0], shown[1]);
}

}  // namespace
}  // namespace zv
