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
# The cross-promotion screen downloads its apps from a loopback endpoint of our own.
python3 "$root/tools/promo_server.py" --port 0 > "$save/promo_server.log" 2>&1 &
promo_pid=$!
trap 'kill "$promo_pid" 2>/dev/null; rm -rf "$save"' EXIT
for _ in $(seq 50); do grep -q "promo endpoint" "$save/promo_server.log" && break; sleep 0.1; done
endpoint="$(sed -n 's/^promo endpoint: //p' "$save/promo_server.log")"
for script in "$root"/scripts/screenshots/*.zs; do
  name="$(basename "$script" .zs)"
  out="$root/docs/screenshot-$name.png"
  "$bin" --headless --scene sandbox --script "$script" --save "$save/$name.db" --fresh-save \
    --set "promo.endpoint=$endpoint" --size 1280x720 --screenshot "$out" > "$save/$name.log" 2>&1 ||
    { cat "$save/$name.log" >&2; exit 1; }
  echo "$out"
done
