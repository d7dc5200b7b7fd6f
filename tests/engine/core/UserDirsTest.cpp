// The player's folders: never a path relative to wherever the game was started, and made private.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/UserDirs.h"
#include "engine/store/StoreTempDir.h"  // tests/engine/store

namespace zv {
namespace {

// Sets (or, with nullopt, unsets) a variable for the life of the object.
class EnvSet {
 public:
  // The old value is copied into a string before setenv runs, because setenv may overwrite or free
  // the text getenv points to. The name is held only as a pointer, so it must outlive the object;
  // the string literals used here do.
  EnvSet(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* v = std::getenv(name)) old_ = v;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  // Puts back the earlier value, or removes the variable if it was not set before, so one row's
  // setting never reaches the next row or test.
  ~EnvSet() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(UserDirs, NoHomeGivesTheAccountsHomeNeverTheWorkingFolder) {
  struct Row {
    const char* name;
    std::optional<std::string> home, xdg;
    std::string want;  // empty: any absolute path (the account's home)
  };
  const Row rows[] = {
      {"the XDG variable", "/home/p", "/xdg", "/xdg/zorvanti/progress.db"},
      {"HOME", "/home/p", std::nullopt, "/home/p/.local/share/zorvanti/progress.db"},
      {"a relative XDG variable", "/home/p", "data", "/home/p/.local/share/zorvanti/progress.db"},
      {"no HOME", std::nullopt, std::nullopt, ""},
      {"an empty HOME", "", std::nullopt, ""},
      {"a relative HOME", "here", "there", ""},
  };
  for (const Row& r : rows) {
    // Both variables hold for one pass of the loop and are restored at its end, before the next
    // row sets its own.
    EnvSet home("HOME", r.home), xdg("XDG_DATA_HOME", r.xdg);
    const std::string got = userPath("XDG_DATA_HOME", ".local/share", "progress.db");
    // The account's home differs between machines, so only the shape is checked: absolute, or
    // empty when no folder is found.
    if (!r.want.empty())
      EXPECT_EQ(got, r.want) << r.name;
    else
      EXPECT_TRUE(got.empty() || got[0] == '/') << r.name << ": " << got;
  }
}

TEST(UserDirs, FoldersTheGameMakesAreItsOwnersAlone) {
  storetest::TempDir dir;
  // Gives the permission bits, or 0 when stat fails, so a folder that was not made fails the 0700
  // comparison.
  const auto mode = [](const std::string& p) {
    struct stat st {};
    return stat(p.c_str(), &st) == 0 ? st.st_mode & 0777 : 0u;
  };
  ::chmod(dir.path().c_str(), 0755);
  ASSERT_FALSE(makePrivateFolders(dir.file("state/zorvanti/")));
  EXPECT_EQ(mode(dir.file("state")), 0700u);
  EXPECT_EQ(mode(dir.file("state/zorvanti")), 0700u);
  EXPECT_EQ(mode(dir.path()), 0755u) << "a folder already there keeps its mode";
  Log log;
  ASSERT_EQ(log.openFile(dir.file("logs/zorvanti/zorvanti.log")), "");
  EXPECT_EQ(mode(dir.file("logs/zorvanti")), 0700u);
  // The log opened above left a regular file in the middle of this path, so no folder can be made
  // below it and the call must report an error.
  EXPECT_TRUE(makePrivateFolders(dir.file("logs/zorvanti/zorvanti.log/below"))) << "a file in the way";
}

}  // namespace
}  // namespace zv
