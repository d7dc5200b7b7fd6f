#!/usr/bin/env bash
# Builds the Debian package as a distribution would: the game alone (no tests, no benchmarks, so GoogleTest,
# Google Benchmark and cpp-httplib are not needed), with Debian's hardening flags from dpkg-buildflags, the
# binary in /usr/games; then checks it with lintian --pedantic and its metainfo and desktop entry with their
# validators. Leaves build-deb/zorvanti_VERSION_ARCH.deb. Exits non-zero on any error, and on any lintian
# error or warning (its informational tags are printed; the README says what they are).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${ZORVANTI_JOBS:-$(nproc 2>/dev/null || echo 2)}
dir=build-deb

appstreamcli validate --pedantic --no-net packaging/com.zorvanti.game.metainfo.xml
desktop-file-validate packaging/zorvanti.desktop

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cflags="$(dpkg-buildflags --get CFLAGS) $cppflags"
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $cppflags"
ldflags=$(dpkg-buildflags --get LDFLAGS)
if [ -f "$dir/CMakeCache.txt" ]; then
  home=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$dir/CMakeCache.txt")
  [ "$home" = "$(pwd -P)" ] || rm -rf "$dir"
fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=None -DZORVANTI_TESTS=OFF -DZORVANTI_BENCH=OFF \
  -DZORVANTI_CHECKOUT_ASSETS=OFF -DZORVANTI_INSTALL_BINDIR=games \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
ninja -C "$dir" -j "$jobs"
rm -f "$dir"/zorvanti_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/zorvanti_*.deb)

tags=$(lintian --pedantic --tag-display-limit 0 "$deb" 2>&1 | grep -E '^[EWIPX]: ' || true)
printf '%s\n' "$tags" | sed '/^$/d'
if printf '%s\n' "$tags" | grep -qE '^[EW]: '; then
  echo "lintian: the package has errors or warnings (above)" >&2
  exit 1
fi
echo "package: $deb"
