#!/usr/bin/env bash
# Gathers the native build's data for the page and packs it:
#   stage-data.sh NATIVE_DATA NATIVE_GAME STAGE PAGE
# hopland-data.* holds what the start-up and the main menu need and is
# loaded before the game starts; the rest comes in hopland-menus.* (the
# other menus) and hopland-worldN.*, which the page loads one after the
# other once the first frame shows (see
# split-packages.mjs for what goes where). Which art a room needs is seen by
# running the native game in it under strace. The fonts the native game
# opens from Debian's font folders are copied in beside their role table,
# which then names them by relative path. Every file of the page also gets
# a gzipped copy, which the server sends to a browser that takes it.
set -euo pipefail
src="$1" game="$2" stage="$3" page="$4"
rm -rf "$stage" && mkdir -p "$stage/data" "$page"
for d in art config fonts music rooms sound; do
  [[ -d "$src/$d" ]] && cp -a "$src/$d" "$stage/data/"
done

node - "$stage/data/fonts/fonts.json" <<'JS'
const fs = require('fs'), path = require('path');
const table = process.argv[2], dir = path.dirname(table);
const roles = JSON.parse(fs.readFileSync(table, 'utf8'));
for (const role of Object.values(roles)) {
  if (!path.isAbsolute(role.file)) continue;
  const name = path.basename(role.file);
  fs.copyFileSync(role.file, path.join(dir, name));
  role.file = name;
}
fs.writeFileSync(table, JSON.stringify(roles, null, 2) + '\n');
JS

# The art pages each room opens in its first frames, on a desktop's and on
# a phone's display (the touch controls).
traces="$stage/traces"
mkdir -p "$traces"
trace_room() {
  local game=$1 traces=$2 room=$3 frames=30 work shape
  [[ $room == StartRoom ]] && frames=300  # on into the main menu
  work="$(mktemp -d)"
  for shape in desktop phone; do
    local options=()
    [[ $shape == phone ]] && options=(--os android --display 2400x1080)
    if ! SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy strace -f -qq -e trace=openat -e signal=none \
      -o "$work/$shape" "$game" --room "$room" --frames "$frames" --save-dir "$work/save-$shape" \
      "${options[@]}" >"$work/log" 2>&1; then
      echo "web: the native game failed in $room:" >&2
      cat "$work/log" >&2
      exit 1
    fi
  done
  cat "$work/desktop" "$work/phone" | grep -v ENOENT | grep -o '/art/[^/"]*\.png' |
    sed 's|^/art/||' | sort -u >"$traces/$room.txt"
  rm -rf "$work"
}
export -f trace_room
ls "$stage/data/rooms" | sed -n 's/\.tmj$//p' |
  xargs -P "${WEB_JOBS:-4}" -I{} bash -c 'trace_room "$@"' _ "$game" "$traces" {}
node "$(dirname "${BASH_SOURCE[0]}")/split-packages.mjs" "$stage" "$traces"
# The pages the first frame waits for, packed tighter (losslessly): they are
# most of what comes before it.
find "$stage/data/art" -name '*.png' -print0 | xargs -0 -P "${WEB_JOBS:-4}" -n 1 optipng -quiet -o2

# The font every text falls back to, where the game looks for it: no text of
# the menus needs it, so it comes with world 1.
fallback=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
mkdir -p "$stage/packages/world1$(dirname "$fallback")"
cp "$fallback" "$stage/packages/world1$fallback"
pack() {
  local name=$1
  shift
  /usr/share/emscripten/tools/file_packager "$page/$name.data" --preload "$@" \
    --js-output="$page/$name.js" >"$stage/packager.log" 2>&1 || { cat "$stage/packager.log" >&2; exit 1; }
}
rm -f "$page"/hopland-*.{js,data}
for dir in "$stage"/packages/*/; do
  name=$(basename "$dir")
  pack "hopland-$name" "$stage/packages/$name@/"
done
pack hopland-data "$stage/data@/data"
