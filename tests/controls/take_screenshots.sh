#!/bin/bash
# Pictures of the touch controls and the pause menu over Tutorial1, for
# looking at by eye: both layouts with fingers on the jump and left areas
# (lit) and at rest, the pause menu sliding in and settled, the controls
# message, and a small 640 x 360 view.
#   tests/controls/take_screenshots.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=${1:?build dir}
out=${2:?output dir}
exe="$build/hopland"
here=$(cd "$(dirname "$0")" && pwd)
tutorial="$here/../../data/rooms/Tutorial1.tmj"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

with_controls() {  # layout -> a save dir choosing it
  local d="$work/save_$1"
  mkdir -p "$d"
  printf '[save1]\ncontrols="%s"\n' "$1" > "$d/gamedata.ini"
  echo "$d"
}

# two fingers: left from frame 60 and jump at 70, held; both up at 90
cat > "$work/fingers0.txt" <<'IN'
60 pointer 100 640 down 1
70 pointer 1085 640 down 2
90 pointer 100 640 up 1
90 pointer 1085 640 up 2
IN
cat > "$work/fingers1.txt" <<'IN'
60 pointer 120 520 down 1
70 pointer 1120 530 down 2
90 pointer 120 520 up 1
90 pointer 1120 530 up 2
IN
for layout in 0 1; do
  "$exe" --headless --room-file "$tutorial" --save-dir "$(with_controls $layout)" \
    --input "$work/fingers$layout.txt" --frames 130 \
    --screenshot "40:$out/layout${layout}_rest.png" \
    --screenshot "74:$out/layout${layout}_pressed.png" > /dev/null
done

# a tap on the pause icon at 40, then on the controls button at 140, and
# on resume at 240
cat > "$work/pause.txt" <<'IN'
40 pointer 1180 100 down 1
41 pointer 1180 100 up 1
140 pointer 640 497 down 1
141 pointer 640 497 up 1
240 pointer 640 266 down 1
241 pointer 640 266 up 1
IN
"$exe" --headless --room-file "$tutorial" --save-dir "$(with_controls 0)" \
  --input "$work/pause.txt" --frames 280 \
  --screenshot "48:$out/pause_sliding.png" --screenshot "120:$out/pause_menu.png" \
  --screenshot "150:$out/pause_message.png" --screenshot "250:$out/pause_leaving.png" > /dev/null

# the same level in a small view: everything at half size
python3 - "$tutorial" "$work/small.tmj" <<'PY'
import json, sys
m = json.load(open(sys.argv[1]))
for p in m["properties"]:
    if p["name"] in ("view_w", "view_h"):
        p["value"] = {"view_w": 640, "view_h": 360}[p["name"]]
base = sys.argv[1].rsplit("/", 1)[0]
for t in m.get("tilesets", []):
    if "source" in t and not t["source"].startswith("/"):
        t["source"] = base + "/" + t["source"]
json.dump(m, open(sys.argv[2], "w"))
PY
printf '40 pointer 590 50 down 1\n41 pointer 590 50 up 1\n' > "$work/small_pause.txt"
"$exe" --headless --room-file "$work/small.tmj" --save-dir "$(with_controls 1)" \
  --input "$work/small_pause.txt" --frames 130 \
  --screenshot "30:$out/small_layout1.png" --screenshot "120:$out/small_pause.png" > /dev/null
ls "$out"
