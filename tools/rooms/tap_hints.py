#!/usr/bin/env python3
"""Taps away the hints of a level in its recorded session.

    tools/rooms/tap_hints.py --game build/hopland ROOM SESSION.txt [--out OUT.txt]
                             [--os android] [--tap X Y]
    tools/rooms/tap_hints.py --game build/hopland ROOM --plain-data DIR

A hint panel stops play until it is tapped. A session recorded before the
level held its hints would stand frozen at the first one; this script plays
the session, and at each hint that comes in it adds a tap on the panel once
it has come to rest, and moves everything the session does after the hint
by as many frames as play stood still, so that the player goes on exactly
as before. It keeps the session's lines and format; the result is checked
by playing it again (the player must follow the old path frame for frame).
With --plain-data it writes a data folder whose copy of the room has no
hints, for tools/rooms/steer_replay.py --data-dir to find a session in.
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

REST = 40      # frames the panel takes to come down before the tap
OS = []        # the runner's --os, as the session is played
SAVE_FROM = None  # the save every play starts from (default: a fresh one)
TAP = (640, 360)  # the middle of the screen, where the panel comes to rest
LINE = re.compile(r"^(\d+)(\s.*)$")


def run(game, room, lines, frames, only, work, data_dir=None):
    script = os.path.join(work, "s.txt")
    dump = os.path.join(work, "d.jsonl")
    save = tempfile.mkdtemp(dir=work)
    if SAVE_FROM:
        shutil.copytree(SAVE_FROM, save, dirs_exist_ok=True)
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    cmd = [game, "--headless", "--room", room, "--frames", str(frames), "--input", script,
           "--save-dir", save, "--dump", dump, "--dump-every", "1", "--dump-only", only] + OS
    if data_dir:
        cmd += ["--data-dir", data_dir]
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL)
    shutil.rmtree(save, ignore_errors=True)
    out = []
    with open(dump) as f:
        for line in f:
            d = json.loads(line)
            out.append([i for i in d.get("instances", []) if i["type"] == only])
    return out


def data_without_hints(game, room, work, out=None):
    """A data folder like the game's, whose copy of the room has no hint
    spots: where the player goes when nothing stops it."""
    data = os.path.join(os.path.dirname(os.path.abspath(game)), "data")
    out = out or os.path.join(work, "data")
    os.makedirs(os.path.join(out, "rooms"))
    for name in os.listdir(data):
        if name != "rooms":
            os.symlink(os.path.join(data, name), os.path.join(out, name))
    for name in os.listdir(os.path.join(data, "rooms")):
        os.symlink(os.path.join(data, "rooms", name), os.path.join(out, "rooms", name))
    target = os.path.join(out, "rooms", room + ".tmj")
    m = json.load(open(os.path.join(data, "rooms", room + ".tmj")))
    for layer in m["layers"]:
        if "objects" in layer:
            layer["objects"] = [o for o in layer["objects"] if o["type"] != "HintSpot"]
    os.remove(target)
    with open(target, "w") as f:
        json.dump(m, f)
    return out


def with_shift(lines, since, by, extra):
    out = []
    for l in lines:
        m = LINE.match(l)
        if m and int(m.group(1)) >= since:
            l = "%d%s" % (int(m.group(1)) + by, m.group(2))
        out.append(l)
    out += extra
    head = [l for l in out if not LINE.match(l)]
    body = sorted((l for l in out if LINE.match(l)), key=lambda l: int(LINE.match(l).group(1)))
    return head + body


def path(trace):
    return [(round(p[0]["x"], 3), round(p[0]["y"], 3)) if p else None for p in trace]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[1])
    ap.add_argument("--game", required=True)
    ap.add_argument("--frames", type=int, default=4000)
    ap.add_argument("--out")
    ap.add_argument("--os")
    ap.add_argument("--tap", nargs=2, type=int)
    ap.add_argument("room")
    ap.add_argument("session", nargs="?")
    ap.add_argument("--plain-data")
    ap.add_argument("--save-from")
    a = ap.parse_args()
    global OS, TAP, SAVE_FROM
    SAVE_FROM = a.save_from
    if a.os:
        OS = ["--os", a.os]
    if a.tap:
        TAP = tuple(a.tap)
    work = tempfile.mkdtemp(prefix="taphints-")
    if a.plain_data:
        data_without_hints(a.game, a.room, work, os.path.abspath(a.plain_data))
        shutil.rmtree(work, ignore_errors=True)
        return
    try:
        lines = open(a.session).read().splitlines()
        if any(l.startswith("# its ") for l in lines):
            sys.exit("%s: its hints are tapped already" % a.session)
        # The player's path when nothing stops it, which the tapped session
        # must keep after each stand-still.
        plain = path(run(a.game, a.room, lines, a.frames, "Player", work,
                         data_without_hints(a.game, a.room, work)))
        done = 0
        shifted = 0
        last_tap = 0
        while True:
            panels = run(a.game, a.room, lines, a.frames, "HintPanel", work)
            start = next((f for f, ps in enumerate(panels) if f > last_tap and
                          any(p["fields"]["close"] == 0 for p in ps)), None)
            if start is None:
                break
            frame = start + 1  # the dump's first line is frame 1
            tap = frame + REST
            before = path(run(a.game, a.room, lines, a.frames, "Player", work))
            for by in range(REST - 2, REST + 4):
                tapped = with_shift(lines, frame + 1, by,
                                    ["%d pointer %d %d down 7" % (tap, TAP[0], TAP[1]),
                                     "%d pointer %d %d up 7" % (tap + 1, TAP[0], TAP[1])])
                after = path(run(a.game, a.room, tapped, a.frames + by, "Player", work))
                # Before the hint and after the stand-still (up to the next
                # hint) the player is where it was.
                later = run(a.game, a.room, tapped, a.frames + by, "HintPanel", work)
                upto = next((f for f, ps in enumerate(later) if f > tap + 1 and
                             any(p["fields"]["close"] == 0 for p in ps)), len(later))
                n = min(600, upto - (frame + by))
                closed = all(p["fields"]["close"] == 1 for p in later[tap + 1]) if tap + 1 < len(later) else False
                if not closed:
                    sys.exit("%s: the tap at %d, %d in frame %d misses the hint (give --tap)"
                             % (a.room, TAP[0], TAP[1], tap))
                if after[:frame] == before[:frame] and after[frame + by:frame + by + n] == \
                        plain[frame - shifted:frame - shifted + n]:
                    lines = tapped
                    done += 1
                    shifted += by
                    last_tap = tap + 1
                    print("%s: hint in frame %d tapped in frame %d, the rest %d frames later"
                          % (a.room, frame, tap, by), flush=True)
                    break
            else:
                sys.exit("%s: no shift of the session after the hint in frame %d keeps the "
                         "player's path" % (a.room, frame))
        if done:
            note = "# its %d hints tapped away by tools/rooms/tap_hints.py: play stands still %d frames" \
                % (done, shifted)
            lines = [l for l in lines if not l.startswith("# its ")]
            at = next((i for i, l in enumerate(lines) if not l.startswith("#")), len(lines))
            lines.insert(at, note)
        with open(a.out or a.session, "w") as f:
            f.write("\n".join(lines) + "\n")
        print("%s: %d hints tapped" % (a.room, done))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
