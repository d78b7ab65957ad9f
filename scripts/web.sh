#!/usr/bin/env bash
# Builds the game for the browser and checks it:
#   ./scripts/web.sh           installs what it needs, builds the page (build-web/page)
#                              and the node build of the headless runner, then checks both
#   ./scripts/web.sh --serve   the same build, then serves the page on http://127.0.0.1:8080
#   ./scripts/web.sh --no-check   builds only
# The libraries the browser build links are made once from Debian's sources
# into build-web/libs (or $WEB_LIBS); the game's data comes from the native
# build (build/, or $BUILD_DIR), whose tools compile it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mode=check
case "${1:-}" in
  --serve) mode=serve ;;
  --no-check) mode=build ;;
  "") ;;
  *) echo "usage: $0 [--serve | --no-check]" >&2; exit 2 ;;
esac

out="${WEB_DIR:-$root/build-web}"
native="${BUILD_DIR:-$root/build}"
libs="${WEB_LIBS:-$out/libs}"
jobs="${WEB_JOBS:-4}"

"$root/scripts/install-packages.sh" "$root/scripts/debian-packages-web.txt"

# emscripten's tools find their node modules and run without node's fetch.
export NODE_PATH=/usr/share/nodejs
export NODE_OPTIONS=--no-experimental-fetch

echo "web: the native build (tools and data)" >&2
BUILD_DIR="$native" "$root/scripts/setup.sh"

echo "web: the libraries for the browser" >&2
WEB_JOBS="$jobs" "$root/scripts/web/build-libraries.sh" "$libs"

echo "web: the game for the browser" >&2
emcmake cmake -S "$root" -B "$out/game" -DCMAKE_BUILD_TYPE=Release -DHOPLAND_WEB_LIBS="$libs" >/dev/null
cmake --build "$out/game" -j "$jobs"

echo "web: the page and its data" >&2
"$root/scripts/web/stage-data.sh" "$native/data" "$native/hopland" "$out/stage" "$out/page"
cp "$root/web/index.html" "$out/game/page/hopland.js" "$out/game/page/hopland.wasm" "$out/page/"
# A gzipped copy of each, for the browsers that take one (all of them do).
find "$out/page" -maxdepth 1 -type f ! -name '*.gz' -exec gzip -9 -n -k -f {} +

case "$mode" in
  serve) exec node "$root/scripts/web/serve.mjs" "$out/page" "${WEB_PORT:-8080}" ;;
  check) exec "$root/scripts/web/check.sh" "$root" "$native" "$out" ;;
esac
