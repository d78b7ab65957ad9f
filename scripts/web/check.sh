#!/usr/bin/env bash
# The browser build's check:  check.sh SOURCE NATIVE_BUILD WEB_BUILD
# The node build of the headless runner replays recorded sessions with dumps
# and saves byte for byte the native build's; then headless Chromium plays
# the page (scripts/web/check.mjs) and its figures are printed.
set -euo pipefail
root="$1" native="$2" out="$3"
export NODE_OPTIONS=--no-experimental-fetch
work="$(mktemp -d "${TMPDIR:-/tmp}/hopland-web-check.XXXXXX")"
trap 'rm -rf "$work"' EXIT

same_run() {
  local room=$1 script=$2 name=$3
  mkdir -p "$work/$name/native" "$work/$name/node"
  "$native/hopland" --headless --room "$room" --input "$script" --dump-every 10 \
    --dump "$work/$name/native.jsonl" --save-dir "$work/$name/native" >/dev/null
  node "$out/game/hopland-node.js" --headless --room "$room" --input "$script" --dump-every 10 \
    --dump "$work/$name/node.jsonl" --save-dir "$work/$name/node" --data-dir "$native/data" >/dev/null
  # the dumps, and the save folders file for file
  if cmp -s "$work/$name/native.jsonl" "$work/$name/node.jsonl" &&
     diff -r "$work/$name/native" "$work/$name/node" >/dev/null; then
    echo "web: ok   node replays $name as the native build does ($(wc -l <"$work/$name/node.jsonl")" \
         "dumps alike; saves alike: $(cd "$work/$name/node" && ls | tr '\n' ' '))"
  else
    echo "web: FAIL node's replay of $name differs from the native build's" >&2
    exit 1
  fi
}
same_run TestLevel "$root/data/replays/test_level_session.txt" test_level_session
same_run Level7 "$root/tests/levels/replays/Level7.txt" Level7

npm_dir="$out/npm"
if [[ ! -d $npm_dir/node_modules/playwright-core ]]; then
  mkdir -p "$npm_dir"
  npm install --no-save --no-audit --no-fund --prefix "$npm_dir" playwright-core@1 >/dev/null
fi
shots="${WEB_SHOTS:-$out/shots}"
mkdir -p "$shots"
# Playwright needs the fetch that the emscripten-built code must do without.
env -u NODE_OPTIONS WEB_NPM_DIR="$npm_dir" node "$root/scripts/web/check.mjs" "$out/page" "$shots"
echo "web: screenshots in $shots"
