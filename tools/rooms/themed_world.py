"""What the builders of the later worlds share: the grassland builder
(build_levels.py) taught a world's walkers, springs, moving platforms,
turnaround markers and saws, and dressed in the world's tileset, backdrop
and sky."""
import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import build_levels as base  # noqa: E402
import object_pictures  # noqa: E402

TILE = base.TILE
HAZARDS = set("HV|ZN")


def teach(walkers):
    """Adds a world's walker letters, the spring and the hazard letters to the
    grassland builder's alphabet."""
    base.FOOT_OBJECTS.update(walkers)
    base.CORNER_OBJECTS["s"] = "Spring"
    base.ENEMIES |= set(walkers)
    base.KNOWN |= set(walkers) | {"s"} | HAZARDS
    base.NO_DECO_UNDER |= {"s"} | HAZARDS


def cell_objects(rows, room, placers):
    """The objects of every cell whose letter has a placer: placers maps a
    letter to a function of (room, x, y) of the cell's top-left corner."""
    out = []
    for r, row in enumerate(rows):
        for c, ch in enumerate(row):
            if ch in placers:
                out.append(placers[ch](room, c * TILE, r * TILE))
    return out


HAZARD_PLACERS = {
    "H": lambda room, x, y: room.obj("MovingPlatformH", x, y),
    "V": lambda room, x, y: room.obj("MovingPlatformV", x, y),
    "|": lambda room, x, y: room.obj("Turnaround", x, y, TILE, TILE),
    "Z": lambda room, x, y: room.obj("MovingSawH", x + TILE // 2, y + TILE // 2),
    "N": lambda room, x, y: room.obj("MovingSawV", x + TILE // 2, y + TILE // 2),
}


def hazard_objects(rows, room):
    return cell_objects(rows, room, HAZARD_PLACERS)


def build(name, rows, path, theme, sky, own_objects=None):
    """The room's map; `own_objects(rows, room)`, when given, places the
    world's own objects, which join the hazards layer."""
    m = base.build(name, rows, path)
    m["tilesets"] = [{"firstgid": 1, "source": "tilesets/%s.tsj" % theme}]
    m["backgroundcolor"] = sky
    for p in m["properties"]:
        if p["name"] == "backdrop":
            p["value"] = "backdrop_" + theme
    room = base.Room(name)
    hazards = hazard_objects(rows, room)
    if own_objects:
        hazards += own_objects(rows, room)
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


def run(doc, walkers, theme, sky, rows=base.ROWS, own_letters="", own_objects=None):
    """The command line of a world's builder: its rooms, built from their
    layouts in the world's walkers, tileset, backdrop and sky; a world may
    have taller rooms and letters of its own, placed by `own_objects`."""
    teach(walkers)
    base.KNOWN |= set(own_letters)
    base.NO_DECO_UNDER |= set(own_letters)
    base.WORLD_LETTERS |= set(own_letters)
    ap = argparse.ArgumentParser(description=doc.split("\n")[1])
    ap.add_argument("--rooms-dir", default=os.path.join(HERE, "..", "..", "data", "rooms"))
    ap.add_argument("rooms", nargs="+")
    args = ap.parse_args()
    for name in args.rooms:
        path = os.path.join(HERE, "layouts", name + ".txt")
        layout = base.read_layout(path, rows)
        m = object_pictures.add_pictures(build(name, layout, path, theme, sky, own_objects),
                                         args.rooms_dir)
        with open(os.path.join(args.rooms_dir, name + ".tmj"), "w") as f:
            json.dump(m, f, indent=1)
            f.write("\n")
        print("%s: %d tiles wide" % (name, m["width"]))

