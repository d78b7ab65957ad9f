#!/bin/sh
# The real window, driven by a level's recorded session, measured from
# outside: CPU per presented frame, frames presented per second, start to the
# first present and peak memory, under Xvfb with SDL's software renderer.
# With SuperTux installed (Debian's supertux, a reference only, listed in
# scripts/debian-packages-bench.txt), its first level is measured the same
# way, driven by a demo that holds right and jumps (SUPERTUX=0 leaves it out).
#
#   benchmarks/window_side_by_side.sh BUILD_DIR [LEVEL] [FRAMES]
set -eu
build=${1:?usage: window_side_by_side.sh BUILD_DIR [LEVEL] [FRAMES]}
level=${2:-Level19}
frames=${3:-1200}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
cc -O2 -shared -fPIC -o "$work/present_counter.so" "$here/present_counter.c" -ldl
# a display number no other server holds, told by Xvfb itself once it is up
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
while [ ! -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy
echo "Hopland $level, $frames frames:"
LD_PRELOAD="$work/present_counter.so" "$build/hopland" --data-dir "$build/data" --room "$level" \
  --input "$here/../tests/levels/replays/$level.txt" --frames "$frames" --save-dir "$work/save" 2>&1 |
  grep present_counter
if [ "${SUPERTUX:-1}" != 0 ] && [ -x /usr/games/supertux2 ]; then
  python3 -c "
import sys
b = bytearray(b'random_seed=1\0')
b += bytes(0x12 if f % 70 < 25 else 0x02 for f in range(20000))  # right, and jump
open(sys.argv[1], 'wb').write(b)" "$work/tux.demo"
  echo "SuperTux welcome_antarctica, $frames presents:"
  HOME="$work" PRESENT_LIMIT="$frames" LD_PRELOAD="$work/present_counter.so" /usr/games/supertux2 \
    --renderer sdl -g 1280x720 -w --play-demo "$work/tux.demo" \
    /usr/share/games/supertux2/levels/world1/welcome_antarctica.stl 2>&1 | grep present_counter
fi
