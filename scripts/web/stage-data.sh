#!/usr/bin/env bash
# Gathers the native build's data for the page and packs it:
#   stage-data.sh NATIVE_DATA STAGE PAGE
# hopland-data.* holds what the menus need and is loaded before the game
# starts; each world's enemies come in hopland-worldN.*, which the page
# loads one after the other once the first frame shows. The fonts the native
# game opens from Debian's font folders are copied in beside their role
# table, which then names them by relative path.
set -euo pipefail
src="$1" stage="$2" page="$3"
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

# The font every text falls back to, where the game looks for it.
fallback=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
mkdir -p "$stage/fallback" && cp "$fallback" "$stage/fallback/"
pack() {
  local name=$1
  shift
  /usr/share/emscripten/tools/file_packager "$page/$name.data" --preload "$@" \
    --js-output="$page/$name.js" >"$stage/packager.log" 2>&1 || { cat "$stage/packager.log" >&2; exit 1; }
}
rm -f "$page"/hopland-world*.{js,data}
for w in 1 2 3 4 5 6; do
  mkdir -p "$stage/world$w/art"
  shopt -s nullglob
  files=("$stage"/data/art/enemies*_w"$w"_*.png)
  shopt -u nullglob
  ((${#files[@]})) || continue
  mv "${files[@]}" "$stage/world$w/art/"
  pack "hopland-world$w" "$stage/world$w/art@/data/art"
done
pack hopland-data "$stage/data@/data" "$stage/fallback/DejaVuSans-Bold.ttf@$fallback"
