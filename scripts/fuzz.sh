#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer (with
# float-cast-overflow) in build-fuzz/, then runs each for a given time:
#   scripts/fuzz.sh [SECONDS] [TARGET...]      (default: 60 s each, every fuzz/*_fuzz.cpp)
#   ZORVANTI_FUZZ_RUNS=N scripts/fuzz.sh 0 TARGET   (N executions instead, however long they take)
# Each run starts from tests/fuzz/TARGET/ and the real files of its kind (below), keeps what it learns in
# build-fuzz/corpus/TARGET/, and stops at the first finding, leaving the input in build-fuzz/findings/.
# It prints one line per target: "TARGET: N runs in S s, no finding". Exits non-zero on a finding.
# Leaks are looked for once, at the end of a run, not after every input: the scan costs more than most
# inputs.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
jobs=${ZORVANTI_JOBS:-$(nproc 2>/dev/null || echo 2)}

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in fuzz/*_fuzz.cpp; do
    name=$(basename "$src" _fuzz.cpp)
    targets+=("$name")
  done
fi

# The real files each target's inputs are made like; a new target with none needs no line here.
seeds_of() {
  case "$1" in
    scene) echo assets/scenes tests/data/assets/scenes ;;
    prefab) echo assets/prefabs tests/data/assets/prefabs ;;
    script) echo tests/scripts scripts/screenshots ;;
  esac
}

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DZORVANTI_SANITIZE=ON -DZORVANTI_FUZZ=ON -DZORVANTI_BENCH=OFF >/dev/null
ninja -C build-fuzz -j "$jobs" "${targets[@]/#/zorvanti_fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p build-fuzz/findings
limit=(-max_total_time="$seconds")
if [ -n "${ZORVANTI_FUZZ_RUNS:-}" ]; then limit=(-runs="$ZORVANTI_FUZZ_RUNS"); fi
status=0
for name in "${targets[@]}"; do
  work=build-fuzz/corpus/$name
  mkdir -p "$work" "tests/fuzz/$name"
  log=build-fuzz/$name.log
  # shellcheck disable=SC2046
  start=$(date +%s)
  if build-fuzz/fuzz/zorvanti_fuzz_"$name" "${limit[@]}" -timeout=20 -rss_limit_mb=2560 -detect_leaks=0 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" "$work" "tests/fuzz/$name" \
    $(seeds_of "$name") >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    echo "$name: $runs runs in $(($(date +%s) - start)) s, no finding"
  else
    echo "$name: FINDING (see $log and build-fuzz/findings/)"
    tail -n 40 "$log"
    status=1
  fi
done
exit $status
