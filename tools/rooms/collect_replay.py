#!/usr/bin/env python3
"""Finds a session that takes a level's stars and secrets, and still reaches the goal.

    tools/rooms/collect_replay.py --game build/hopland ROOM OUT.txt
                                  [--start SESSION.txt] [--jobs N]
                                  [--secrets FILE.json | --no-secrets]
                                  [--keep FRAME]

It goes as tools/rooms/steer_replay.py goes (it holds right, and at every
trouble tries jumps, double jumps and waits in the frames before and keeps
the try that gets furthest), starting from the level's own session, with
more kinds of trouble: walking past a star brick that was never struck,
a star that leaves the room untaken, and walking past a secret's thing
(a coin, a block, an extra life in one of the areas of the level's secrets
file, tests/levels/secrets/<Room>.json) that is never come back for. It also tries
stepping back a little, for a brick that is struck from below its far
side. A thing it cannot get at is given up and named, so that the level
can be changed where it asks too much; the session it writes takes
everything else.
"""
import argparse
import json
import multiprocessing
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

import steer_replay as steer

PASSED_BY = 96  # how far past a brick the player may be before it counts as missed
THING = re.compile(r'"id":(\d+),"sprite":"[^"]*","type":"([A-Za-z]+)","visible":[a-z]+,'
                   r'"x":([-0-9.e+]+),"xscale":[-0-9.e+]+,"y":([-0-9.e+]+)')
# What a secret can hold: the things a player takes or strikes (a struck
# block changes its type, so it is gone then too).
TAKEABLE = ("Coin", "CoinBlock", "PowerUpBrick", "PowerUpCoinBlock", "StarBrick", "Star", "ExtraLife")
# The secrets' things at the start: id to (type, x, y).
SECRETS = {}


def simulate(args):
    """Per frame: (player or None, {star brick id: x}, {star id: (x, y)},
    the ids of the secrets' things still there)."""
    events, frames = args
    only = ",".join(["Player", "StarBrick", "Star"] +
                    sorted({t for t, _, _ in SECRETS.values()} - {"StarBrick", "Star"}))
    fd, script = tempfile.mkstemp(dir=steer.WORK, suffix=".txt")
    os.close(fd)
    dump = script[:-4] + ".jsonl"
    with open(script, "w") as f:
        f.write(steer.script_text(events))
    save = tempfile.mkdtemp(dir=steer.WORK)
    subprocess.run([steer.GAME, "--headless", "--data-dir", steer.DATA, "--room", steer.ROOM,
                    "--frames", str(frames), "--input", script, "--dump", dump, "--dump-every", "1",
                    "--dump-only", only, "--save-dir", save],
                   check=True, stdout=subprocess.DEVNULL)
    shutil.rmtree(save, ignore_errors=True)
    trace = []
    with open(dump) as f:
        for line in f:
            m = steer.PLAYER.search(line)
            player = None
            if m:
                hp, stop, x, y = (float(v) for v in m.groups())
                player = (x, y, hp, stop == 1)
            bricks, stars, secrets = {}, {}, set()
            for i, t, x, y in THING.findall(line):
                i = int(i)
                if i in SECRETS and SECRETS[i][0] == t:
                    secrets.add(i)
                if t == "StarBrick":
                    bricks[i] = float(x)
                elif t == "Star":
                    stars[i] = (float(x), float(y))
            trace.append((player, bricks, stars, secrets))
    os.remove(script)
    os.remove(dump)
    return trace


def secret_things(path):
    """The takeable things in the secrets file's areas at the start."""
    try:
        with open(path) as f:
            areas = [s["area"] for s in json.load(f)["secrets"]]
    except (OSError, ValueError, KeyError, TypeError) as e:
        sys.exit("%s: %s" % (path, e))
    fd, dump = tempfile.mkstemp(dir=steer.WORK, suffix=".jsonl")
    os.close(fd)
    save = tempfile.mkdtemp(dir=steer.WORK)
    subprocess.run([steer.GAME, "--headless", "--data-dir", steer.DATA, "--room", steer.ROOM,
                    "--frames", "1", "--dump", dump, "--dump-only", ",".join(TAKEABLE),
                    "--save-dir", save], check=True, stdout=subprocess.DEVNULL)
    shutil.rmtree(save, ignore_errors=True)
    with open(dump) as f:
        frame = json.loads(f.readline())
    os.remove(dump)
    out = {}
    for i in frame["instances"]:
        for x0, y0, x1, y1 in areas:
            if x0 <= i["x"] <= x1 and y0 <= i["y"] <= y1:
                out[i["id"]] = (i["type"], i["x"], i["y"])
    empty = [a for a in areas if not any(x0 <= t[1] <= x1 and y0 <= t[2] <= y1
                                         for t in out.values() for x0, y0, x1, y1 in [a])]
    if empty:
        sys.exit("%s: nothing to take in %s" % (path, empty))
    return out


def first_trouble(trace, since, events, given_up):
    """(frame, kind, what) of the first trouble at or after `since`."""
    players = [t[0] for t in trace]
    f, kind = steer.first_trouble(players, since, events)
    for g in range(max(since, 1), min(f + 1, len(trace))):
        player, bricks, stars, secrets = trace[g]
        before = trace[g - 1][2]
        if player is None:
            break
        for bid, bx in bricks.items():
            if bid not in given_up and player[0] > bx + 64 + PASSED_BY:
                return g, "brick", bid
        for sid in secrets:
            # Passed by and never come back for: a detour may take it later.
            if sid not in given_up and player[0] > SECRETS[sid][1] + 64 + PASSED_BY and \
                    sid in trace[-1][3]:
                return g, "secret", sid
        for sid, (sx, sy) in before.items():
            if sid in stars or sid in given_up:
                continue
            # Gone: taken if the player was on it, lost otherwise.
            if abs(sx - player[0]) > 90 or abs(sy - (player[1] - 40)) > 110:
                return g, "star", sid
        if player[3]:
            return g, "goal", None
    return f, kind, None


def candidates(lo, hi, kind):
    """The tries before a trouble: for a brick or a star, jumps and small
    steps back (a wait does not reach a brick); else the steering's own."""
    if kind not in ("brick", "star", "secret"):
        return steer.candidates(lo, hi)
    out = []
    for t in range(lo, hi, 3):
        for hold in (5, 10, 18):
            out.append(steer.jump(t, hold))
        for second in (9, 16, 24):
            out.append(steer.jump(t, 18, second))
    for t in range(lo, hi, 6):
        for n in (8, 16, 28, 44):
            back = [(t, "right", False), (t, "left", True), (t + n, "left", False),
                    (t + n + 1, "right", True)]
            out.append(back)
            out.append(back + steer.jump(t + n + 2, 18))
            out.append(back + steer.jump(t + n + 2, 18, 16))
    return out


def search(a, events, pool):
    """Steers from `events` until the goal, and writes the session."""
    given_up = set()
    commit = 2
    decisions = []
    while True:
        trace = simulate((events, a.max_frames))
        f, kind, what = first_trouble(trace, commit, events, given_up)
        if kind == "goal":
            with open(a.out, "w") as out:
                out.write("# %s: its stars and secrets taken on the way to the goal (found by "
                          "tools/rooms/collect_replay.py);\n# the goal is touched in frame %d.\n"
                          % (a.room, f))
                if given_up:
                    out.write("# given up: %s\n" % " ".join(str(g) for g in sorted(given_up)))
                out.write(steer.script_text(events))
            print("%s: goal in frame %d, given up %s" % (a.room, f, sorted(given_up)))
            return
        if kind == "none":
            sys.exit("%s: no goal by frame %d" % (a.room, a.max_frames))
        print("frame %d: %s %s" % (f, kind, what or ""), flush=True)
        with open(a.out + ".partial", "w") as out:  # to go on from by --start
            out.write(steer.script_text(events))
        ranked = []
        for window in (60, 140):
            lo = max(2, a.keep, commit - 20, f - window)
            tries = candidates(lo, f, kind)
            results = pool.map(simulate, [(events + c, min(a.max_frames, f + steer.waited(c) + 300))
                                          for c in tries])
            stuck_x = trace[f - 1][0][0] if trace[f - 1][0] else 0
            for c, tr in zip(tries, results):
                g, k, w = first_trouble(tr, lo, events + c, given_up)
                # Out of a stall only by getting somewhere: a wait puts
                # the next stall off without leaving the place.
                there = tr[g - 1][0] if 0 < g <= len(tr) else None
                if kind == "stuck" and k != "goal" and (there is None or there[0] < stuck_x + 64):
                    continue
                # A thing missed is got only by taking it: walking back and
                # forth past it puts it off without end.
                if kind in ("brick", "star", "secret") and (k, w) == (kind, what):
                    continue
                ranked.append(((k == "goal", g - steer.waited(c)), c))
            ranked.sort(key=lambda r: r[0], reverse=True)
            ranked = [r for r in ranked if r[0][0] or r[0][1] > f]
            if ranked:
                break
        if ranked:
            decisions.append({"events": events, "ranked": ranked, "i": 0})
        elif kind in ("brick", "star", "secret"):
            # Out of reach for the search: the level is to be looked at there.
            print("  giving up %s %s" % (kind, what), flush=True)
            given_up.add(what)
            continue
        else:
            while decisions and decisions[-1]["i"] + 1 >= min(len(decisions[-1]["ranked"]), 6):
                decisions.pop()
            if not decisions:
                sys.exit("%s: stuck at frame %d (%s)" % (a.room, f, kind))
            decisions[-1]["i"] += 1
        d = decisions[-1]
        choice = d["ranked"][d["i"]][1]
        events = d["events"] + choice
        commit = min(e[0] for e in choice) + 1


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[1])
    ap.add_argument("--game", required=True)
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--max-frames", type=int, default=6000)
    ap.add_argument("--start", help="the session to start from (default: the level's own)")
    ap.add_argument("--secrets", help="the level's secrets file (default: "
                    "tests/levels/secrets/ROOM.json, when there is one)")
    ap.add_argument("--no-secrets", action="store_true", help="look for the stars only")
    ap.add_argument("--keep", type=int, default=0,
                    help="tries only from this frame on: the start's frames before it (a detour "
                         "written by hand) stay as they are")
    ap.add_argument("room")
    ap.add_argument("out")
    a = ap.parse_args()
    steer.ROOM = a.room
    tests = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "levels")
    start = a.start or os.path.join(tests, "replays", a.room + ".txt")
    events = []
    for line in open(start):
        line = line.split("#")[0].split()
        if line and line[1] == "key":
            events.append((int(line[0]), line[2], line[3] == "down"))
        elif line:
            sys.exit("%s: only key lines can be searched on (%s)" % (start, " ".join(line)))
    # Stopped from outside, it still clears its copies away.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("%s: stopped" % a.room))
    steer.WORK = tempfile.mkdtemp(prefix="collect-", dir="/dev/shm" if os.path.isdir("/dev/shm") else None)
    pool = None
    try:
        steer.GAME = os.path.join(steer.WORK, "hopland")
        shutil.copy2(a.game, steer.GAME)
        steer.DATA = os.path.join(steer.WORK, "data")
        shutil.copytree(os.path.join(os.path.dirname(os.path.abspath(a.game)), "data"), steer.DATA)
        secrets = a.secrets or os.path.join(tests, "secrets", a.room + ".json")
        if not a.no_secrets and (a.secrets or os.path.exists(secrets)):
            SECRETS.update(secret_things(secrets))
            print("%s: %d things in its secrets" % (a.room, len(SECRETS)), flush=True)
        # The workers keep the default end on a stop: the pool ends them.
        signal.signal(signal.SIGTERM, signal.SIG_DFL)
        pool = multiprocessing.Pool(a.jobs)
        signal.signal(signal.SIGTERM, lambda *_: sys.exit("%s: stopped" % a.room))
        search(a, events, pool)
    finally:
        if pool:
            pool.terminate()
        shutil.rmtree(steer.WORK, ignore_errors=True)


if __name__ == "__main__":
    main()
