#!/usr/bin/env bash
# Configures and builds one build tree: scripts/build.sh [release|asan]
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-release}
jobs=${ZORVANTI_JOBS:-$(nproc 2>/dev/null || echo 2)}
case "$kind" in
  release) dir=build; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVANTI_SANITIZE=OFF -DZORVANTI_WERROR=ON) ;;
  asan) dir=build-asan; flags=(-DCMAKE_BUILD_TYPE=Debug -DZORVANTI_SANITIZE=ON -DZORVANTI_BENCH=OFF -DZORVANTI_WERROR=ON) ;;
  *) echo "usage: scripts/build.sh [release|asan]" >&2; exit 2 ;;
esac
# A build folder copied from, or configured for, another checkout would build that checkout's
# sources: start it afresh.
if [ -f "$dir/CMakeCache.txt" ]; then
  home=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$dir/CMakeCache.txt")
  if [ "$home" != "$(pwd -P)" ]; then
    echo "build.sh: $dir was configured for $home; configuring it afresh"
    rm -rf "$dir"
  fi
fi
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
ninja -C "$dir" -j "$jobs"
