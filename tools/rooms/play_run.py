#!/usr/bin/env python3
"""Plays the whole game from a fresh save and writes the runs that the
whole-game test replays.

    tools/rooms/play_run.py --game build/hopland classic|single [--find] [--jobs 3] [--worlds N]

classic: World1MenuRoom's GO, then every level of every finished world in
order, each through its real goal into the next level or the next world's
menu, whose GO starts the next world. single: the level select, tile by
tile, each level played to its completion panel.

A level is played by its recorded session, tests/levels/replays/<Room>.txt
(Tutorial1's is tests/level/replays/tutorial1.txt), unless the run has its
own, tests/levels/runs/<mode>/<Room>.txt: a level starts with the size,
power and lives the level before it left, and a session found from a fresh
start may not hold for them. With --find, a level whose session fails in
the run gets its own, found by tools/rooms/steer_replay.py from the save
the run has at that point.

The result is tests/levels/runs/<mode>.txt, one line per step:
    ROOM FRAMES SESSION NEXT
SESSION is a path under tests/ or tap:X,Y (one tap at frame 10); NEXT is
the room the step must end in ("=" for a level that ends on its
completion panel).
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
TESTS = os.path.join(ROOT, "tests")
GO = (480, 456)                   # the world menus' GO button
TILE_X0, TILE_STEP = 130, 200     # level select: tile columns, two tiles each
TILE_Y = (200, 380)
SCROLL_MAX = 2800
TAP_FRAMES = 40                   # a tap at frame 10, then the fade into the room


def finished_worlds():
    rooms = json.load(open(os.path.join(ROOT, "data", "rooms", "rooms.json")))["rooms"]
    done = {r["name"] for r in rooms if r["role"] == "level" and not r["placeholder"]}
    worlds = []
    for w in range(1, 7):
        if all("Level%d" % k in done for k in range(5 * w - 4, 5 * w + 1)):
            worlds.append(w)
        else:
            break
    return worlds


def session_for(mode, room):
    own = os.path.join("levels", "runs", mode, room + ".txt")
    if os.path.exists(os.path.join(TESTS, own)):
        return own
    if room == "Tutorial1":
        return os.path.join("level", "replays", "tutorial1.txt")
    return os.path.join("levels", "replays", room + ".txt")


def tile_tap(level, current):
    """Where the tile of `level` is on screen once the level select has
    opened its scroll at "current level"."""
    offset = min(SCROLL_MAX, TILE_STEP * ((current - 1) // 2)) if 1 <= current <= 36 else 0
    return (TILE_X0 + TILE_STEP * ((level - 1) // 2) - offset, TILE_Y[(level - 1) % 2])


def read_save(save):
    out = {}
    path = os.path.join(save, "gamedata.ini")
    if os.path.exists(path):
        for line in open(path):
            if "=" in line:
                k, v = line.rstrip("\n").split("=", 1)
                out[k] = float(v)
    return out


class Runner:
    def __init__(self, game):
        self.game = game
        self.work = tempfile.mkdtemp(prefix="playrun-")

    def play(self, room, frames, session, save, only=None):
        """The dumps of one step: every frame's room and `only` instances."""
        script = os.path.join(self.work, "tap.txt")
        if session.startswith("tap:"):
            x, y = session[4:].split(",")
            with open(script, "w") as f:
                f.write("10 pointer %s %s down 1\n12 pointer %s %s up 1\n" % (x, y, x, y))
        else:
            script = os.path.join(TESTS, session)
        dump = os.path.join(self.work, "d.jsonl")
        cmd = [self.game, "--headless", "--room", room, "--frames", str(frames), "--input", script,
               "--save-dir", save, "--dump", dump, "--dump-every", "1", "--dump-only", only or "Goal"]
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL)
        return [json.loads(l) for l in open(dump)]

    def measure(self, room, session, save, mode):
        """(frames, next room) of a level step played on a copy of the save;
        None when the session does not reach the goal there."""
        trial = os.path.join(self.work, "trial")
        shutil.rmtree(trial, ignore_errors=True)
        shutil.copytree(save, trial)
        dumps = self.play(room, 6000, session, trial)
        touched = next((i for i, d in enumerate(dumps)
                        if any(g["fields"]["activated"] == 1 for g in d.get("instances", []))
                        and d.get("room") == room), None)
        if touched is None:
            return None
        if mode == "single":
            return touched + 1 + 100, "="
        changed = next((i for i, d in enumerate(dumps) if d.get("room") != room), None)
        if changed is None:
            return None
        return changed + 1, dumps[changed]["room"]


def classic_steps(worlds):
    for w in worlds:
        yield "World%dMenuRoom" % w, "tap:%d,%d" % GO, "Level%d" % (5 * w - 4)
        for k in range(5 * w - 4, 5 * w + 1):
            nxt = "Level%d" % (k + 1) if k < 5 * w else (
                "World%dMenuRoom" % (w + 1) if w < 6 else "MenuRoom")
            yield "Level%d" % k, None, nxt


def single_levels(worlds):
    rooms = ["Tutorial%d" % t for t in range(1, 6)]
    for w in worlds:
        rooms += ["Level%d" % k for k in range(5 * w - 4, 5 * w + 1)]
    return rooms


def find_session(a, mode, room, save):
    snapshot = tempfile.mkdtemp(prefix="playrun-save-")
    shutil.copytree(save, snapshot, dirs_exist_ok=True)
    out = os.path.join(TESTS, "levels", "runs", mode, room + ".txt")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    print("  finding a session for %s from the run's save" % room, flush=True)
    # Found where no hint stops the finder, then the hints tapped away.
    plain = tempfile.mkdtemp(prefix="playrun-data-")
    shutil.rmtree(plain)
    subprocess.run([sys.executable, os.path.join(HERE, "tap_hints.py"), "--game", a.game, room,
                    "--plain-data", plain], check=True)
    subprocess.run([sys.executable, os.path.join(HERE, "steer_replay.py"), "--game", a.game,
                    "--jobs", str(a.jobs), "--save-from", snapshot, "--data-dir", plain, room, out],
                   check=True)
    subprocess.run([sys.executable, os.path.join(HERE, "tap_hints.py"), "--game", a.game,
                    "--save-from", snapshot, room, out], check=True)
    shutil.rmtree(snapshot, ignore_errors=True)
    shutil.rmtree(plain, ignore_errors=True)
    return os.path.relpath(out, TESTS)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[1])
    ap.add_argument("--game", required=True)
    ap.add_argument("--find", action="store_true")
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--worlds", type=int, default=6, help="play only the first finished worlds")
    ap.add_argument("mode", choices=["classic", "single"])
    a = ap.parse_args()
    a.game = os.path.abspath(a.game)
    run = Runner(a.game)
    save = os.path.join(run.work, "save")
    os.makedirs(save)
    worlds = finished_worlds()[:a.worlds]
    lines = []

    def level_step(room, nxt):
        session = session_for(a.mode, room)
        got = run.measure(room, session, save, a.mode)
        if (got is None or got[1] != nxt) and a.find:
            session = find_session(a, a.mode, room, save)
            got = run.measure(room, session, save, a.mode)
        if got is None or got[1] != nxt:
            sys.exit("%s: %s does not take the run on to %s (got %s)" % (room, session, nxt, got))
        frames = got[0]
        lives = read_save(save).get("lives", 2)
        run.play(room, frames, session, save)
        # A death on the way costs a life: the run must hold without one.
        if read_save(save).get("lives", 2) < min(lives, 2):
            sys.exit("%s: %s loses a life in the run" % (room, session))
        lines.append("%s %d %s %s" % (room, frames, session, nxt))
        print(lines[-1], flush=True)

    if a.mode == "classic":
        for room, tap, nxt in classic_steps(worlds):
            if tap:
                dumps = run.play(room, TAP_FRAMES, tap, save)
                if dumps[-1]["room"] != nxt:
                    sys.exit("%s: the GO button did not open %s" % (room, nxt))
                lines.append("%s %d %s %s" % (room, TAP_FRAMES, tap, nxt))
                print(lines[-1], flush=True)
            else:
                level_step(room, nxt)
    else:
        for n, room in enumerate(single_levels(worlds), start=1):
            current = int(read_save(save).get("current level", 1))
            tap = "tap:%d,%d" % tile_tap(n, current)
            dumps = run.play("LevelSelectRoom", TAP_FRAMES, tap, save)
            if dumps[-1]["room"] != room:
                sys.exit("LevelSelectRoom: tile %d did not open %s" % (n, room))
            lines.append("LevelSelectRoom %d %s %s" % (TAP_FRAMES, tap, room))
            print(lines[-1], flush=True)
            level_step(room, "=")
    out = os.path.join(TESTS, "levels", "runs", a.mode + ".txt")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w") as f:
        f.write("# The %s run of the whole game from a fresh save, worlds %s (written by\n"
                "# tools/rooms/play_run.py): ROOM FRAMES SESSION NEXT, one step a line.\n"
                % (a.mode, ", ".join(map(str, worlds))))
        f.write("\n".join(lines) + "\n")
    print("wrote", out)
    shutil.rmtree(run.work, ignore_errors=True)


if __name__ == "__main__":
    main()
