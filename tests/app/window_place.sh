#!/usr/bin/env bash
# The window comes back exactly where the player left it, start after start, under a window manager that
# decorates it (openbox on a private Xvfb display): usage: window_place.sh ZORVANTI_BINARY
set -euo pipefail
bin=$1
for tool in Xvfb openbox; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
dir=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$dir"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$dir/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$dir/display")
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 1
export XDG_CONFIG_HOME=$dir/config XDG_DATA_HOME=$dir/data XDG_STATE_HOME=$dir/state
mkdir -p "$XDG_CONFIG_HOME/zorvanti"
config=$XDG_CONFIG_HOME/zorvanti/config.json
echo '{"window": {"width": 640, "height": 360, "x": 200, "y": 150, "fullscreen": false}}' >"$config"
place() { tr -d ' \n' <"$config" | grep -o '"x":-\?[0-9]*,"y":-\?[0-9]*'; }
for start in 1 2 3; do
  "$bin" --frames 90 --save "$dir/progress.db" >"$dir/out.txt" 2>&1 || { cat "$dir/out.txt"; exit 1; }
  got=$(place)
  if [ "$got" != '"x":200,"y":150' ]; then
    echo "start $start: the window was kept at $got, not at x 200, y 150"
    exit 1
  fi
done
echo "the window came back to x 200, y 150 three times"
