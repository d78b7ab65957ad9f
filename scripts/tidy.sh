#!/usr/bin/env bash
# clang-tidy over the game and its tools (.clang-tidy holds the checks), file
# by file in parallel from the compile database of a configured build
# (build/ or $BUILD_DIR). Any finding fails.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
jobs="${TIDY_JOBS:-$(nproc)}"
# Headers are seen through each library's include root in the build tree.
run-clang-tidy -quiet -p "$build" -j "$jobs" \
  -header-filter="^($root/(src|tools)|$build/include)/" \
  "^$root/(src|tools)/" >"$build/tidy.log" 2>&1 || {
  grep -E "(warning|error):" "$build/tidy.log" | sort -u >&2 || true
  echo "clang-tidy found faults (all of its output: $build/tidy.log)" >&2
  exit 1
}
echo "clang-tidy: no findings"
