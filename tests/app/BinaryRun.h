#pragma once
// Runs the zorvanti binary as a player or a test runner would, and collects what it says.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>

namespace zv::apptest {

struct Outcome {
  int exitCode = -1;   // -1: killed by a signal (an abort is a crash, whatever the script said)
  std::string output;  // stdout and stderr together
};

// `args` are shell words after the binary; `prefix` goes before it (environment, setpriv). `onLine` sees each
// line as it comes, while the game still runs.
inline Outcome runZorvanti(const std::string& args, const std::string& prefix = "",
                           const std::function<void(const std::string&)>& onLine = {}) {
  const std::string cmd = prefix + " '" ZORVANTI_BIN "' " + args + " 2>&1";
  Outcome o;
  std::FILE* p = popen(cmd.c_str(), "r");
  if (!p) return o;
  std::array<char, 1024> buf{};
  while (std::fgets(buf.data(), buf.size(), p)) {
    o.output += buf.data();
    if (onLine) onLine(buf.data());
  }
  const int status = pclose(p);
  o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return o;
}

inline std::string readWhole(const std::string& path) {
  std::string bytes;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    std::array<char, 4096> buf{};
    for (std::size_t n; (n = std::fread(buf.data(), 1, buf.size(), f)) > 0;) bytes.append(buf.data(), n);
    std::fclose(f);
  }
  return bytes;
}

inline std::string shellWord(const std::string& s) {
  return "'" + s + "'";
}

}  // namespace zv::apptest
