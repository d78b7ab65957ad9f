#!/usr/bin/env python3
"""Builds the desert levels (world 2) from text layouts.

    tools/rooms/build_world3.py [--rooms-dir data/rooms] ROOM ...

The layouts (tools/rooms/layouts/<Room>.txt) are drawn as for
build_levels.py, whose cutting of the ground into edge and corner tiles and
whose placing of blocks, pickups and markers this script reuses as it is.
On top of its characters the snow levels use:

    Q  Mummy        k  Skeleton         K  Skeleton2
    z  Scorpion     e  Beetle           v  Vulture (hovers where its feet are)
    s  Spring (stands in the cell)
    H  MovingPlatformH (its left end; three cells wide, in the cell's top)
    V  MovingPlatformV (the same, starting downward)
    |  Turnaround marker filling the cell (platforms and saws reverse there)
    Z  MovingSawH centred in the cell      N  MovingSawV centred in the cell

and the room wears the desert tileset, the desert backdrop and a hot sand sky.
"""
import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import build_levels as base  # noqa: E402

TILE = base.TILE
WALKERS = {"Q": "Mummy", "k": "Skeleton", "K": "Skeleton2", "z": "Scorpion", "e": "Beetle",
           "v": "Vulture"}
base.FOOT_OBJECTS.update(WALKERS)
base.CORNER_OBJECTS["s"] = "Spring"
base.ENEMIES |= set(WALKERS)
HAZARDS = set("HV|ZN")
base.KNOWN |= set(WALKERS) | {"s"} | HAZARDS
base.NO_DECO_UNDER |= {"s"} | HAZARDS


def hazard_objects(rows, room):
    out = []
    for r, row in enumerate(rows):
        for c, ch in enumerate(row):
            x, y = c * TILE, r * TILE
            if ch == "H":
                out.append(room.obj("MovingPlatformH", x, y))
            elif ch == "V":
                out.append(room.obj("MovingPlatformV", x, y))
            elif ch == "|":
                out.append(room.obj("Turnaround", x, y, TILE, TILE))
            elif ch == "Z":
                out.append(room.obj("MovingSawH", x + TILE // 2, y + TILE // 2))
            elif ch == "N":
                out.append(room.obj("MovingSawV", x + TILE // 2, y + TILE // 2))
    return out


def build(name, rows, path):
    m = base.build(name, rows, path)
    m["tilesets"] = [{"firstgid": 1, "source": "tilesets/desert.tsj"}]
    m["backgroundcolor"] = "#f7dfae"
    for p in m["properties"]:
        if p["name"] == "backdrop":
            p["value"] = "backdrop_desert"
    hazards = hazard_objects(rows, base.Room(name))
    layers = m["layers"]
    at = next(i for i, l in enumerate(layers) if l["name"] == "enemies")
    layers.insert(at, {"id": 0, "name": "hazards", "type": "objectgroup", "opacity": 1,
                       "visible": True, "x": 0, "y": 0, "draworder": "index",
                       "objects": hazards})
    next_id = 1
    for i, l in enumerate(layers, start=1):
        l["id"] = i
        for o in l.get("objects", []):
            o["id"] = next_id
            next_id += 1
    m["nextlayerid"] = len(layers) + 1
    m["nextobjectid"] = next_id
    return m


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[1])
    ap.add_argument("--rooms-dir", default=os.path.join(HERE, "..", "..", "data", "rooms"))
    ap.add_argument("rooms", nargs="+")
    args = ap.parse_args()
    for name in args.rooms:
        path = os.path.join(HERE, "layouts", name + ".txt")
        rows = base.read_layout(path)
        m = build(name, rows, path)
        with open(os.path.join(args.rooms_dir, name + ".tmj"), "w") as f:
            json.dump(m, f, indent=1)
            f.write("\n")
        print("%s: %d tiles wide" % (name, m["width"]))


if __name__ == "__main__":
    main()
