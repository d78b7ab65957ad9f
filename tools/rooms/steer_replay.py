#!/usr/bin/env python3
"""Finds a way through a level and writes it as an input script.

    tools/rooms/steer_replay.py --game build-x/hopland ROOM OUT.txt [--jobs N]

It plays the room in the headless runner holding right, and whenever the
player would die, be hit or stand stuck (neither moving right nor riding
up) it tries jumps (short, full, double) and waits (long enough for a lift
to come back) in the frames before, replaying each try from the start,
and keeps the one that gets furthest without harm. The result is an
ordinary input script (src/platform/input_script.hpp) that reaches the goal;
read it, trim it by hand if you like, and commit it beside the level's test.
A level it cannot get through says where it got stuck: usually the level
asks too much there.
"""
import argparse
import multiprocessing
import os
import re
import shutil
import subprocess
import sys
import tempfile

PLAYER = re.compile(
    r'"hp":(-?[0-9.e+-]+)[^{}]*"stopcontrol":([0-9.]+)[^{}]*\},"frame":[^,]*,"id":\d+,'
    r'"sprite":"[^"]*","type":"Player","visible":[a-z]+,"x":([-0-9.e+]+),"xscale":[-0-9.e+]+,'
    r'"y":([-0-9.e+]+)')

GAME = None
DATA = None
ROOM = None
WORK = None
SAVE_FROM = None


def script_text(events):
    lines = []
    for f, key, down in sorted(events, key=lambda e: (e[0], e[1] != "right" and e[1] != "left", e[2])):
        lines.append("%d key %s %s" % (f, key, "down" if down else "up"))
    return "\n".join(lines) + "\n"


def simulate(args):
    """Per-frame (x, y, hp, goal) of the player, None once it is gone."""
    events, frames = args
    fd, script = tempfile.mkstemp(dir=WORK, suffix=".txt")
    os.close(fd)
    dump = script[:-4] + ".jsonl"
    with open(script, "w") as f:
        f.write(script_text(events))
    # A fresh save for every run: the goal and the deaths write to it, and
    # what they write (the carried size, for one) changes the next run. A
    # run of the whole game starts each level from the save the levels
    # before it left (--save-from).
    save = tempfile.mkdtemp(dir=WORK)
    if SAVE_FROM:
        shutil.copytree(SAVE_FROM, save, dirs_exist_ok=True)
    subprocess.run([GAME, "--headless", "--data-dir", DATA, "--room", ROOM, "--frames", str(frames),
                    "--input", script, "--dump", dump, "--dump-every", "1", "--dump-only", "Player",
                    "--save-dir", save],
                   check=True, stdout=subprocess.DEVNULL)
    shutil.rmtree(save, ignore_errors=True)
    trace = []
    with open(dump) as f:
        for line in f:
            m = PLAYER.search(line)
            if not m:
                trace.append(None)
                continue
            hp, stop, x, y = (float(v) for v in m.groups())
            trace.append((x, y, hp, stop == 1))
    os.remove(script)
    os.remove(dump)
    return trace


def right_held(events, frames):
    """Per frame, whether the script holds the right key."""
    held, down, ordered = [], False, sorted((e[0], e[2]) for e in events if e[1] == "right")
    i = 0
    for f in range(frames):
        while i < len(ordered) and ordered[i][0] <= f:
            down = ordered[i][1]
            i += 1
        held.append(down)
    return held


def first_trouble(trace, since, events, stuck_frames=45):
    """(frame, kind) of the first death, hit or stall at or after `since`;
    (frame, "goal") when the goal comes first; (len, "none") otherwise. A
    stall is holding right for `stuck_frames` without getting anywhere: a
    wait the script makes is not one."""
    held = right_held(events, len(trace))
    since_held = 0
    for f in range(max(since, 1), len(trace)):
        since_held = since_held + 1 if held[f] else 0
        now, before = trace[f], trace[f - 1]
        if now is None:
            return f, "death"
        if now[3]:
            return f, "goal"
        if before is not None and now[2] < before[2]:
            return f, "hit"
        # Riding a lift up a shaft is progress too, though x stands still.
        then = trace[f - stuck_frames] if f - stuck_frames >= since and since_held > stuck_frames \
            else None
        lately = trace[f - 20] if f - 20 >= since else None
        riding = lately is not None and lately[1] - now[1] >= 20
        if then is not None and now[0] - then[0] < 40 and not riding:
            return f, "stuck"
    return len(trace), "none"


def jump(t, hold, second=None, second_hold=18):
    if second is None:
        return [(t, "space", True), (t + hold, "space", False)]
    # The key must be up again for the air jump to be a new press.
    return [(t, "space", True), (t + second - 2, "space", False),
            (t + second, "space", True), (t + second + second_hold, "space", False)]


def wait(t, n):
    return [(t, "right", False), (t + n, "right", True)]


def waited(tried):
    """How many frames a try holds the right key up."""
    ups = [e[0] for e in tried if e[1] == "right" and not e[2]]
    downs = [e[0] for e in tried if e[1] == "right" and e[2]]
    return sum(d - u for u, d in zip(sorted(ups), sorted(downs)))


def candidates(lo, hi):
    out = []
    for t in range(lo, hi, 3):
        for hold in (5, 10, 18):
            out.append(jump(t, hold))
        for second in (9, 16, 24):
            out.append(jump(t, 18, second))
    for t in range(lo, hi, 10):
        # The long waits let a lift come back down its shaft.
        for n in (15, 30, 45, 60, 90) + tuple(range(120, 721, 30)):
            out.append(wait(t, n))
    return out


def main():
    global GAME, DATA, ROOM, WORK, SAVE_FROM
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[1])
    ap.add_argument("--game", required=True)
    ap.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) - 2))
    ap.add_argument("--max-frames", type=int, default=6000)
    ap.add_argument("--start", help="an input script to continue from")
    ap.add_argument("--data-dir", help="the game's data (default: beside the game); a copy "
                    "without the level's hints lets the finder go on where a hint would stop it")
    ap.add_argument("--save-from", help="a save folder every try starts from (default: a fresh save)")
    ap.add_argument("room")
    ap.add_argument("out")
    a = ap.parse_args()
    ROOM = a.room
    SAVE_FROM = a.save_from
    DATA = a.data_dir or os.path.join(os.path.dirname(os.path.abspath(a.game)), "data")
    WORK = tempfile.mkdtemp(prefix="steer-", dir="/dev/shm" if os.path.isdir("/dev/shm") else None)
    # A copy of the game and its data, so that a rebuild meanwhile (which
    # copies the rooms again) does not pull them away.
    GAME = os.path.join(WORK, "hopland")
    shutil.copy2(a.game, GAME)
    shutil.copytree(DATA, os.path.join(WORK, "data"))
    DATA = os.path.join(WORK, "data")
    events = [(2, "right", True)]
    commit = 2
    if a.start:
        events = []
        for line in open(a.start):
            line = line.split("#")[0].split()
            if line:
                events.append((int(line[0]), line[2], line[3] == "down"))
        commit = 2  # the script is checked again from the start
    pool = multiprocessing.Pool(a.jobs)
    horizon = 260
    # Each decision keeps its ranked tries, so a dead end can go back and
    # take the next best one there.
    decisions = []
    while True:
        trace = simulate((events, a.max_frames))
        f, kind = first_trouble(trace, commit, events)
        if kind == "goal":
            with open(a.out, "w") as out:
                out.write("# %s from the start to the goal (found by tools/rooms/steer_replay.py);\n"
                          "# the goal is touched in frame %d.\n" % (ROOM, f))
                out.write(script_text(events))
            print("%s: goal in frame %d" % (ROOM, f))
            return
        if kind == "none":
            sys.exit("%s: no trouble but no goal by frame %d" % (ROOM, a.max_frames))
        x = trace[f - 1][0] if trace[f - 1] else -1
        print("frame %d: %s at x %.0f" % (f, kind, x), flush=True)
        with open(a.out + ".partial", "w") as out:
            out.write(script_text(events))
        ranked = []
        for window in (50, 110):
            lo = max(2, commit - 20, f - window)
            tries = candidates(lo, f)
            # A wait looks as far past its end as a jump looks past the trouble.
            results = pool.map(simulate, [(events + c, min(a.max_frames, f + horizon + waited(c)))
                                          for c in tries])
            for c, tr in zip(tries, results):
                g, k = first_trouble(tr, lo, events + c)
                reach = tr[g - 1][0] if 0 < g <= len(tr) and tr[g - 1] else -1
                # A wait puts trouble off by its own length without getting
                # anywhere, so that length does not count: it has to earn its
                # place by what comes after (a lift it waited for).
                ranked.append(((k == "goal", g - waited(c), reach), c))
            ranked.sort(key=lambda r: r[0], reverse=True)
            ranked = [r for r in ranked if r[0][0] or r[0][1] > f]
            if ranked:
                break
        if ranked:
            decisions.append({"events": events, "commit": commit, "ranked": ranked, "i": 0})
        else:
            # A dead end: take the next best try of the latest decision that has one.
            while decisions and decisions[-1]["i"] + 1 >= min(len(decisions[-1]["ranked"]), 6):
                decisions.pop()
            if not decisions:
                with open(a.out + ".partial", "w") as out:
                    out.write(script_text(events))
                sys.exit("%s: stuck at frame %d (%s at x %.0f); partial script in %s.partial"
                         % (ROOM, f, kind, x, a.out))
            decisions[-1]["i"] += 1
            print("  back to the decision before frame %d" % decisions[-1]["ranked"][0][0][1])
        d = decisions[-1]
        choice = d["ranked"][d["i"]][1]
        events = d["events"] + choice
        commit = min(e[0] for e in choice) + 1

if __name__ == "__main__":
    try:
        main()
    finally:
        if WORK:
            shutil.rmtree(WORK, ignore_errors=True)
