#!/bin/bash
# Pictures of the player's figure for looking at by eye: every character in
# a hat and a suit, facing both ways, standing, jumping and running, and the
# dead body's hop.
#   tests/player/rooms/take_screenshots.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=${1:?build dir}
out=${2:?output dir}
exe="$build/hopland"
rooms=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# both figures jump at frame 20 and run right from frame 60
printf '20 key space down\n21 key space up\n60 key right down\n' > "$work/input.txt"

wear() {  # character hat suit -> a save dir wearing them
  local d="$work/save_$1_$2_$3"
  mkdir -p "$d"
  printf '[save1]\nplayer="%s"\nhat="%s"\nsuit="%s"\n' "$1" "$2" "$3" > "$d/gamedata.ini"
  echo "$d"
}

for outfit in "1 1 1" "2 3 2" "3 5 4" "4 4 3" "1 0 0" "2 0 0" "3 0 0" "4 0 0"; do
  set -- $outfit
  name="c$1_h$2_s$3"
  "$exe" --headless --room-file "$rooms/figure_both_ways.tmj" --save-dir "$(wear "$@")" \
    --input "$work/input.txt" --frames 80 \
    --screenshot "10:$out/${name}_idle.png" --screenshot "24:$out/${name}_jump.png" \
    --screenshot "78:$out/${name}_run.png" > /dev/null
done

"$exe" --headless --room-file "$rooms/death_hop.tmj" --save-dir "$(wear 3 2 1)" --frames 40 \
  --screenshot "2:$out/death_02.png" --screenshot "11:$out/death_11.png" \
  --screenshot "19:$out/death_19.png" --screenshot "30:$out/death_30.png" > /dev/null
ls "$out"
