#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with.
# Idempotent: packages already present are skipped, so a second run costs one dpkg query.
set -euo pipefail

packages=(
  build-essential cmake ninja-build clang-format pkg-config
  libbullet-dev libsdl2-dev libsqlite3-dev libcurl4-openssl-dev libstb-dev
  nlohmann-json3-dev fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  libgl-dev libegl-dev libgl1-mesa-dri libegl-mesa0 xvfb xauth sqlite3 xdg-utils openbox
  clang libclang-rt-14-dev
  dpkg-dev lintian appstream desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
echo "installing: ${missing[*]}"
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
