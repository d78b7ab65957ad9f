#!/usr/bin/env python3
"""Shows a room's objects as their pictures in Tiled.

    tools/rooms/object_pictures.py [MAP.tmj ...]     (default: every room of rooms.json)

Every object whose type has a picture in the object tileset
(data/rooms/tilesets/objects.tsj, written by `hopland --export-tiled-objects`)
becomes a tile object of that picture: it keeps its type, place and
properties, and gains the picture's tile number and size (scaled by its
`xscale` and `yscale`), so Tiled draws it where the game does. An object that
draws other art (a `sprite` property) keeps no picture. The map gains the
tileset after its own. Running it again changes nothing; the room builders
call `add_pictures` on every map they write.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOMS = os.path.normpath(os.path.join(HERE, "..", "..", "data", "rooms"))
SOURCE = "tilesets/objects.tsj"
FLIPS = 0xF0000000


def read_pictures(rooms_dir=ROOMS):
    """The object tileset's pictures: type -> (tile id, width, height)."""
    with open(os.path.join(rooms_dir, SOURCE)) as f:
        tileset = json.load(f)
    return {t["type"]: (t["id"], t["imagewidth"], t["imageheight"]) for t in tileset["tiles"]}


def tile_count(rooms_dir, ref):
    if "source" not in ref:
        return ref.get("tilecount", 0)
    with open(os.path.join(rooms_dir, ref["source"])) as f:
        return json.load(f).get("tilecount", 0)


def add_pictures(m, rooms_dir=ROOMS, pictures=None):
    """Gives every object of the map `m` that has a picture its tile object."""
    pictures = pictures if pictures is not None else read_pictures(rooms_dir)
    own = [t for t in m.get("tilesets", []) if t.get("source") != SOURCE]
    firstgid = max([t["firstgid"] + tile_count(rooms_dir, t) for t in own] or [1])
    for layer in m.get("layers", []):
        for o in layer.get("objects", []):
            o.pop("gid", None)
            props = {p["name"]: p["value"] for p in o.get("properties", [])}
            picture = pictures.get(o.get("type") or o.get("class"))
            if picture is None or "sprite" in props:
                continue
            tile, w, h = picture
            o["gid"] = firstgid + tile
            o["width"] = w * abs(props.get("xscale", 1))
            o["height"] = h * abs(props.get("yscale", 1))
            o.pop("point", None)
    if any("gid" in o for layer in m.get("layers", []) for o in layer.get("objects", [])):
        m["tilesets"] = own + [{"firstgid": firstgid, "source": SOURCE}]
    else:
        m["tilesets"] = own
    return m


def main():
    if sys.argv[1:]:
        files = sys.argv[1:]
    else:
        with open(os.path.join(ROOMS, "rooms.json")) as f:
            files = [os.path.join(ROOMS, r["file"]) for r in json.load(f)["rooms"]]
    pictures = read_pictures()
    for path in files:
        with open(path) as f:
            text = f.read()
        m = add_pictures(json.loads(text), os.path.dirname(os.path.abspath(path)), pictures)
        out = json.dumps(m, indent=1) + "\n"
        if out != text:
            with open(path, "w") as f:
                f.write(out)
            print("%s: pictures added" % path)


if __name__ == "__main__":
    main()
