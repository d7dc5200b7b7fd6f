#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, then the sanitizer build
# (AddressSanitizer + UndefinedBehaviorSanitizer), then a short run of every fuzz target. Exits non-zero if
# anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs=${ZORVANTI_JOBS:-$(nproc 2>/dev/null || echo 2)}

echo "== format"
mapfile -t sources < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 2>/dev/null || true)
if [ ${#sources[@]} -gt 0 ]; then
  clang-format --dry-run -Werror "${sources[@]}"
fi

echo "== release build"
./scripts/build.sh release
(cd build && ctest --output-on-failure -j "$jobs")

echo "== sanitizer build"
./scripts/build.sh asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure -j "$jobs")

echo "== fuzz targets, a few seconds each"
./scripts/fuzz.sh 3
echo "== all tests passed"
