#!/usr/bin/env bash
# Sets up, builds and runs every test: once in the normal build, once under
# AddressSanitizer and UndefinedBehaviorSanitizer (built by clang when it is
# installed, which also builds the fuzz harnesses; each then runs briefly).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"

# Compiler warnings are errors here, in clang's sanitizer build and its fuzz
# harnesses too (HOPLAND_WERROR=0 lets them through).
werror=""
if [[ "${HOPLAND_WERROR:-1}" == 1 ]]; then
  werror="-DHOPLAND_WERROR=ON"
fi
CMAKE_EXTRA="${CMAKE_EXTRA:-} $werror" "$root/scripts/setup.sh"
# The static checks over the build's compile database (SKIP_TIDY=1 skips them),
# and the format check (HOPLAND_FORMAT_CHECK=0 skips it).
if [[ "${SKIP_TIDY:-0}" != 1 ]]; then
  "$root/scripts/tidy.sh"
fi
if [[ "${HOPLAND_FORMAT_CHECK:-1}" == 1 ]]; then
  "$root/scripts/format_check.sh"
fi
ctest --test-dir "${BUILD_DIR:-$root/build}" --output-on-failure -j "$jobs"
# Every room of the catalogue through the room checker, as a designer runs it.
"${BUILD_DIR:-$root/build}/hopland" --check-rooms

if [[ "${SKIP_SANITIZERS:-0}" != 1 ]]; then
  if command -v clang++ >/dev/null; then
    san="$root/build-clang-san"
    extra="-DHOPLAND_SANITIZE=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ $werror"
  else
    san="$root/build-asan"
    extra="-DHOPLAND_SANITIZE=ON"
  fi
  BUILD_DIR="$san" BUILD_TYPE=Debug CMAKE_EXTRA="$extra" "$root/scripts/setup.sh"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir "$san" --output-on-failure -j "$jobs"
  if command -v clang++ >/dev/null; then
    FUZZ_BUILD_DIR="$san" "$root/scripts/fuzz.sh" "${FUZZ_SECONDS:-5}"
  fi
fi
