#!/usr/bin/env bash
# Our four-car race, run headless by its computer drivers, against a peer's own headless profile
# mode with four karts, in the same run on the same machine: game seconds per wall-clock second for
# each, min / median / max of three rounds, and the ratio of the medians (target: at least 2).
# The peer comes from Debian's supertuxkart package (installed here if missing; about 630 MB).
set -euo pipefail
cd "$(dirname "$0")/../.."
bin=${ZORVANTI_BIN:-./build/zorvanti}
[ -x "$bin" ] || { echo "build first: ./scripts/build.sh release" >&2; exit 2; }
if ! command -v supertuxkart >/dev/null && [ ! -x /usr/games/supertuxkart ]; then
  sudo_cmd=(); [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends supertuxkart
fi
peer=$(command -v supertuxkart || echo /usr/games/supertuxkart)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

seconds() {  # wall-clock seconds a command takes
  local t0 t1
  t0=$(date +%s.%N)
  "$@" >/dev/null 2>&1 || true
  t1=$(date +%s.%N)
  echo "$t1 - $t0" | bc -l
}
stats() {  # min median max of three numbers
  printf '%s\n' "$@" | sort -g | awk '{v[NR]=$1} END {printf "%.0f %.0f %.0f", v[1], v[2], v[3]}'
}

ours=() theirs=()
for round in 1 2 3; do
  t=$(seconds "$bin" --headless --script bench/peer/race_pilots.zs --save "$work/race.db" --fresh-save)
  ours+=("$(echo "130 / $t" | bc -l)")
  t=$(seconds env HOME="$work" "$peer" --no-graphics --profile-time=120 --numkarts=4 --track=lighthouse)
  theirs+=("$(echo "120 / $t" | bc -l)")
done
read -r omin omed omax <<<"$(stats "${ours[@]}")"
read -r tmin tmed tmax <<<"$(stats "${theirs[@]}")"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "ours, four-car race:   $omin / $omed / $omax game s per wall s (min / median / max)"
echo "peer, four karts:      $tmin / $tmed / $tmax game s per wall s"
echo "ratio of the medians:  $(echo "$omed / $tmed" | bc -l | cut -c1-5)"
