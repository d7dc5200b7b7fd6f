#!/usr/bin/env bash
# Regenerates the screenshots in docs/ from the scripts in scripts/screenshots/: each script runs
# headless in the sandbox scene and its last frame is drawn offscreen (no display needed) into
# docs/screenshot-NAME.png at 1280 × 720.
#   scripts/screenshots.sh [BUILD_DIR]     (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
bin="$build/zorvanti"
if [ ! -x "$bin" ]; then
  echo "no $bin; build first: cmake -S $root -B $build -G Ninja && ninja -C $build zorvanti" >&2
  exit 1
fi
mkdir -p "$root/docs"
save="$(mktemp -d)"
trap 'rm -rf "$save"' EXIT
for script in "$root"/scripts/screenshots/*.zs; do
  name="$(basename "$script" .zs)"
  out="$root/docs/screenshot-$name.png"
  "$bin" --headless --scene sandbox --script "$script" --save "$save/$name.db" --fresh-save \
    --size 1280x720 --screenshot "$out" > "$save/$name.log" 2>&1 || { cat "$save/$name.log" >&2; exit 1; }
  echo "$out"
done
