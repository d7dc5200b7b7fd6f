#!/usr/bin/env bash
# Installs what is missing, builds, and runs the game. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh release
exec ./build/zorvanti "$@"
