#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, then the sanitizer build
# (AddressSanitizer + UndefinedBehaviorSanitizer), then a short run of every fuzz target. Exits non-zero if
# anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs=${ZORVANTI_JOBS:-$(nproc 2>/dev/null || echo 2)}

echo "== format"
# A check that cannot see the files must not pass as if they were clean.
if ! listed=$(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h'); then
  echo "format check: cannot list the source files (git ls-files failed; run from a git checkout)" >&2
  exit 1
fi
if [ -z "$listed" ]; then
  echo "format check: git lists no source files to check" >&2
  exit 1
fi
mapfile -t sources <<<"$listed"
clang-format --dry-run -Werror "${sources[@]}"

echo "== release build"
./scripts/build.sh release
(cd build && ctest --output-on-failure -j "$jobs")

echo "== package"
# Built as a distribution builds it (scripts/package.sh: no tests, hardening flags, lintian), then run as a
# player gets it: unpacked into a temporary root and run from there, so the binary must find its assets by
# where it is installed, not by where it was built.
./scripts/package.sh
pkgroot=$(mktemp -d)
trap 'rm -rf "$pkgroot"' EXIT
dpkg-deb -x build-deb/zorvanti_*.deb "$pkgroot"
"$pkgroot/usr/games/zorvanti" --demo --save "$pkgroot/progress.db" --screenshot "$pkgroot/demo.png" >/dev/null
test -s "$pkgroot/demo.png"
echo "installed package runs the demo"

echo "== sanitizer build"
./scripts/build.sh asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure -j "$jobs")

echo "== fuzz targets, a few seconds each"
./scripts/fuzz.sh 3

echo "== browser build, played in headless Chromium"
./scripts/web.sh test
echo "== all tests passed"
