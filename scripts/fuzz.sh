#!/usr/bin/env bash
# Runs the libFuzzer harnesses of tests/fuzz, each for SECONDS (default 60),
# one after the other; name harnesses to run only those. Needs clang: the
# harnesses are built in the clang sanitizer build ($FUZZ_BUILD_DIR, default
# build-clang-san). Seeds come from data/ and the built data; what a run
# finds stays in <build>/fuzz-work/<harness>/. A crash stops the script with
# a failure and leaves its input there as crash-*: copy it into
# tests/fuzz/regressions/<harness>/ once it is fixed.
#   scripts/fuzz.sh 5                  # every harness, 5 s each (CI)
#   scripts/fuzz.sh 600 room_fuzzer    # one harness, 10 minutes
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
shift || true
build="${FUZZ_BUILD_DIR:-$root/build-clang-san}"
harnesses=("$@")
if ((${#harnesses[@]} == 0)); then
  harnesses=(room_fuzzer save_fuzzer input_script_fuzzer services_config_fuzzer credits_config_fuzzer
             art_sheet_fuzzer wav_fuzzer ogg_fuzzer)
fi
if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ is not installed (scripts/debian-packages.txt lists it)" >&2
  exit 1
fi
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DHOPLAND_SANITIZE=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target "${harnesses[@]}"

data="$build/data"
work="$build/fuzz-work"

# A small seed corpus for each harness, from the game's own data.
seed() {
  local h=$1 dir="$work/$1/seeds"
  rm -rf "$dir"
  mkdir -p "$dir"
  case "$h" in
    room_fuzzer)
      cp "$root"/data/rooms/{StartRoom,MenuRoom,World1MenuRoom,Tutorial1}.tmj "$dir"/
      cp "$root"/tests/platform/rooms/terrain_and_objects.tmj "$dir"/ ;;
    save_fuzzer)
      printf '[save1]\nmoney=250\nplayer=2\nhat=3\njump upgrade=4\n1=3\n2=1\n' >"$dir/progress.ini"
      printf '[save1]\nmute=1\n[other]\nkept=1\n' >"$dir/two_sections.ini" ;;
    input_script_fuzzer)
      find "$root/tests/levels/replays" "$root/data/replays" -name '*.txt' 2>/dev/null | sort | head -n 4 |
        while read -r f; do cp "$f" "$dir"/; done
      printf '0 pointer 100 200 down 1\n3 pointer 110 200 move 1\n5 pointer 110 200 up 1\n8 pad 0 axis -0.5\n9 answer yes\n' \
        >"$dir/touch.txt" ;;
    services_config_fuzzer) cp "$root/data/config/services.json" "$dir"/ ;;
    credits_config_fuzzer) cp "$root/data/config/credits.json" "$dir"/ ;;
    art_sheet_fuzzer) ls -S "$data"/art/*.json | tail -n 3 | while read -r f; do cp "$f" "$dir"/; done ;;
    wav_fuzzer) ls -S "$data"/sound/*.wav | tail -n 3 | while read -r f; do cp "$f" "$dir"/; done ;;
    # the first pages of a track: its headers and a little sound
    ogg_fuzzer) head -c 12000 "$data/music/menu_loop.ogg" >"$dir/menu_loop_start.ogg" ;;
  esac
}

dict() {
  case "$1" in
    room_fuzzer | services_config_fuzzer | credits_config_fuzzer | art_sheet_fuzzer) echo json.dict ;;
    *) echo "$1.dict" ;;
  esac
}

max_len() {
  case "$1" in
    room_fuzzer | art_sheet_fuzzer | ogg_fuzzer) echo 65536 ;;
    *) echo 16384 ;;
  esac
}

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
status=0
for h in "${harnesses[@]}"; do
  seed "$h"
  mkdir -p "$work/$h/corpus"
  log="$work/$h/last_run.log"
  echo "== $h: ${seconds} s"
  if ! (cd "$work/$h" && "$build/fuzz/$h" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len="$(max_len "$h")" -dict="$root/tests/fuzz/dict/$(dict "$h")" -print_final_stats=1 \
        -artifact_prefix="$work/$h/" corpus seeds "$root/tests/fuzz/regressions/$h") >"$log" 2>&1; then
    echo "fuzz.sh: $h failed; see $log" >&2
    tail -n 40 "$log" >&2
    status=1
  fi
  grep -E '^stat::(number_of_executed_units|new_units_added|peak_rss_mb)|^#[0-9]+.*DONE' "$log" | tr '\n' ' ' || true
  echo
done
exit "$status"
