// The diagnostic log's file: every line lands in it at once, and a file grown past its limit is moved
// aside at the next start, so the log stays small however long the game is played.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/core/Log.h"

namespace zv {
namespace {

std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// One line of the file: the local date and time to the millisecond and the zone, then the line.
std::regex stampedLine(const std::string& line) {
  return std::regex("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} [+-]\\d{4} " + line + "\n");
}

TEST(LogFile, LinesLandAtOnceAndABigFileIsMovedAsideAtTheNextStart) {
  auto dir = std::filesystem::temp_directory_path() / ("zv-log-" + std::to_string(getpid()));
  auto file = dir / "state" / "zorvanti.log";
  {
    Log log;
    log.setEcho(false);
    ASSERT_EQ(log.openFile(file.string(), 100), "");
    log.write("spawn", "Player(Drift)");
    EXPECT_TRUE(std::regex_match(readAll(file), stampedLine("spawn: Player\\(Drift\\)")))
        << "written before the log is gone, after its time: " << readAll(file);
    for (int i = 0; i < 10; ++i) log.write("error", "a line long enough to fill the file");
  }
  Log next;
  next.setEcho(false);
  ASSERT_EQ(next.openFile(file.string(), 100), "");
  next.write("gameover");
  EXPECT_TRUE(std::regex_match(readAll(file), stampedLine("gameover"))) << readAll(file);
  EXPECT_NE(readAll(dir / "state" / "zorvanti.log.old").find("spawn"), std::string::npos);
  EXPECT_NE(next.openFile((dir / "state" / "zorvanti.log" / "x").string()), "")
      << "a path that cannot be a file";
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zv
