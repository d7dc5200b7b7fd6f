#include <cstdio>

#include "app/Headless.h"
#include "app/Options.h"

int main(int argc, char** argv) {
  zv::app::Options options;
  std::string err = zv::app::parseOptions(argc, argv, options);
  if (!err.empty()) {
    std::fprintf(stderr, "zorvanti: %s\n%s", err.c_str(), zv::app::usage());
    return 2;
  }
  if (options.help) {
    std::printf("%s", zv::app::usage());
    return 0;
  }
  if (options.headless) return zv::app::runHeadless(options);
  std::fprintf(stderr, "zorvanti: the window front end is not built yet; use --headless --script FILE\n");
  return 2;
}
