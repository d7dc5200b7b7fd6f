#!/usr/bin/env bash
# The browser build: scripts/web.sh [build|serve [PORT]|test]
#   build (the default)  installs what is missing, builds SDL2, Bullet and SQLite for WebAssembly once
#                        (kept under build-web/deps), then the game into build-web/site
#   serve [PORT]         builds, then serves build-web/site on http://127.0.0.1:PORT/ (default 8029)
#   test                 builds, then plays the page in headless Chromium (tests/web/page_test.py)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd -P)
jobs=${ZORVANTI_JOBS:-$(nproc 2>/dev/null || echo 2)}
out=$root/build-web
deps=$out/deps
site=$out/site
action=${1:-build}

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
apt_get() {
  # Other builds on the machine may hold dpkg's lock for a while; wait for it rather than fail.
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"
}

install_packages() {
  local packages=(emscripten node-acorn tcl dpkg-dev xz-utils python3 chromium chromium-driver python3-selenium)
  local missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  # The two libraries come from Debian's source packages of the versions the desktop build links.
  local list=/etc/apt/sources.list.d/zorvanti-src.sources
  if [ ! -f "$list" ]; then
    printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm' 'Components: main' \
      'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' | "${sudo_cmd[@]}" tee "$list" >/dev/null
    missing+=(--update)
  fi
  [ ${#missing[@]} -eq 0 ] && return 0
  apt_get update -q
  local names=()
  for p in "${missing[@]}"; do [ "$p" != --update ] && names+=("$p"); done
  if [ ${#names[@]} -gt 0 ]; then
    echo "installing: ${names[*]}"
    apt_get install -y -q --no-install-recommends "${names[@]}"
  fi
}

# Emscripten's tools run on the machine's node, which does not look in Debian's module folder.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# `apt-get source NAME` once into deps/src; prints the unpacked folder.
fetch_source() {
  local name=$1 pattern=$2
  mkdir -p "$deps/src"
  local dir
  dir=$(find "$deps/src" -maxdepth 1 -type d -name "$pattern" | head -n 1)
  if [ -z "$dir" ]; then
    (cd "$deps/src" && apt_get source -q "$name" >&2)
    dir=$(find "$deps/src" -maxdepth 1 -type d -name "$pattern" | head -n 1)
  fi
  [ -n "$dir" ] || { echo "web.sh: no source of $name" >&2; exit 1; }
  echo "$dir"
}

build_sdl2() {
  [ -f "$deps/lib/libSDL2.a" ] && return 0
  local src
  src=$(fetch_source libsdl2 'libsdl2-2.26*')
  echo "== SDL2 for WebAssembly (once)"
  emcmake cmake -S "$src" -B "$deps/build-sdl2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSDL_SHARED=OFF \
    -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF -DCMAKE_INSTALL_PREFIX="$deps" >/dev/null
  ninja -C "$deps/build-sdl2" -j "$jobs" >/dev/null
  cmake --install "$deps/build-sdl2" >/dev/null
}

build_bullet() {
  [ -f "$deps/lib/libbullet.a" ] && return 0
  local src
  src=$(fetch_source bullet 'bullet-3.24*')
  echo "== Bullet for WebAssembly (once)"
  local objs=() pids=() unit pid
  mkdir -p "$deps/build-bullet" "$deps/lib" "$deps/include/bullet"
  for unit in btLinearMathAll btBulletCollisionAll btBulletDynamicsAll; do
    em++ -O2 -DNDEBUG -w -I"$src/src" -c "$src/src/$unit.cpp" -o "$deps/build-bullet/$unit.o" &
    pids+=($!)
    objs+=("$deps/build-bullet/$unit.o")
  done
  for pid in "${pids[@]}"; do wait "$pid"; done
  emar rcs "$deps/lib/libbullet.a" "${objs[@]}"
  (cd "$src/src" && find . -name '*.h' -exec cp --parents {} "$deps/include/bullet/" \;)
}

build_sqlite() {
  [ -f "$deps/lib/libsqlite3.a" ] && return 0
  local src
  src=$(fetch_source sqlite3 'sqlite3-3.40*')
  echo "== SQLite for WebAssembly (once)"
  # Debian ships SQLite's source tree; its one-file form is made with the host's compiler and tclsh.
  mkdir -p "$deps/build-sqlite"
  if [ ! -f "$deps/build-sqlite/sqlite3.c" ]; then
    (cd "$deps/build-sqlite" && "$src/configure" --disable-tcl >/dev/null && make -j "$jobs" sqlite3.c >/dev/null)
  fi
  # One tab, one connection: exclusive locking keeps the WAL index in memory instead of a shared mapping.
  emcc -O2 -DNDEBUG -w -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_LOCKING_MODE=1 \
    -c "$deps/build-sqlite/sqlite3.c" -o "$deps/build-sqlite/sqlite3.o"
  mkdir -p "$deps/lib" "$deps/include"
  emar rcs "$deps/lib/libsqlite3.a" "$deps/build-sqlite/sqlite3.o"
  cp "$deps/build-sqlite/sqlite3.h" "$deps/include/"
}

build_game() {
  echo "== the game for WebAssembly"
  # Header-only pieces come from Debian's desktop packages as they are: the JSON library and the
  # OpenGL entry point types the renderer's loader names.
  mkdir -p "$deps/include/GL"
  ln -sfn /usr/include/nlohmann "$deps/include/nlohmann"
  ln -sf /usr/include/GL/glcorearb.h "$deps/include/GL/glcorearb.h"
  emcmake cmake -S . -B "$out/game" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORVANTI_WEB_DEPS="$deps" \
    -DZORVANTI_WEB_SITE="$site" >/dev/null
  ninja -C "$out/game" -j "$jobs"
}

./scripts/install-deps.sh
install_packages
build_sdl2
build_bullet
build_sqlite
case "$action" in
  deps) ;;
  build) build_game ;;
  serve)
    build_game
    exec python3 web/serve.py "$site" "${2:-8029}"
    ;;
  test)
    build_game
    exec /usr/bin/python3 tests/web/page_test.py "$site"
    ;;
  *)
    echo "usage: scripts/web.sh [build|serve [PORT]|test]" >&2
    exit 2
    ;;
esac
