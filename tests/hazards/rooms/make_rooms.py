#!/usr/bin/env python3
"""Writes the hazard fixture rooms (Tiled maps) beside this script:

- shuttle.tmj: three platforms on their tracks — one between two Turnaround
  markers, one between a marker and a wall, one going up and down between
  the ground and a marker;
- saw_track.tmj: a saw that runs through a wall and turns at markers, and
  one that drops through a floor;
- showcase.tmj: an alien-base stretch with a spring, a platform, saws, lasers
  and their switch, for screenshots.

    python3 tests/hazards/rooms/make_rooms.py
"""
import json
from pathlib import Path

HERE = Path(__file__).resolve().parent
T = 64


class Room:
    def __init__(self, cols, rows, props=None, tileset=None):
        self.cols, self.rows = cols, rows
        self.props = props or {}
        self.tileset = tileset
        self.tiles = [0] * (cols * rows)
        self.layers = []
        self.next_id = 1

    def tile(self, c, r, tid):
        self.tiles[r * self.cols + c] = tid + 1

    def ground(self, top_row, c0=0, c1=None):
        c1 = self.cols - 1 if c1 is None else c1
        for c in range(c0, c1 + 1):
            self.tile(c, top_row, 0 if c == c0 else 2 if c == c1 else 1)
            for r in range(top_row + 1, self.rows):
                self.tile(c, r, 4 if c == c0 else 6 if c == c1 else 5)

    def layer(self, name, objects):
        out = []
        for o in objects:
            kind, x, y = o[0], o[1], o[2]
            obj = {"id": self.next_id, "name": "", "type": kind, "x": x, "y": y, "rotation": 0, "visible": True}
            self.next_id += 1
            if len(o) > 3 and o[3]:
                obj["width"], obj["height"] = o[3]
            else:
                obj["point"] = True
                obj["width"] = obj["height"] = 0
            if len(o) > 4:
                obj["properties"] = [{"name": k, "type": "float" if isinstance(v, float) else "int", "value": v}
                                     for k, v in o[4].items()]
            out.append(obj)
        self.layers.append({"name": name, "type": "objectgroup", "objects": out})

    def write(self, name):
        # the backdrop layer comes first, so it is drawn behind the ground
        layers = [l for l in self.layers if l["name"] == "backdrop"]
        if self.tileset:
            layers.append({"name": "ground", "type": "tilelayer", "x": 0, "y": 0, "width": self.cols,
                           "height": self.rows, "opacity": 1, "visible": True, "data": self.tiles})
        layers += [l for l in self.layers if l["name"] != "backdrop"]
        for i, l in enumerate(layers):
            l["id"] = i + 1
            l.setdefault("opacity", 1)
            l.setdefault("visible", True)
            l.setdefault("x", 0)
            l.setdefault("y", 0)
        props = []
        for k, v in self.props.items():
            t = "string" if isinstance(v, str) else "int"
            props.append({"name": k, "type": t, "value": v})
        m = {"type": "map", "version": "1.10", "tiledversion": "1.10.1", "orientation": "orthogonal",
             "renderorder": "right-down", "infinite": False, "width": self.cols, "height": self.rows,
             "tilewidth": T, "tileheight": T, "nextlayerid": len(layers) + 1, "nextobjectid": self.next_id,
             "properties": props,
             "tilesets": [{"firstgid": 1, "source": f"tilesets/{self.tileset}.tsj"}]
             if self.tileset else [],
             "layers": layers}
        (HERE / name).write_text(json.dumps(m, indent=1) + "\n")


def shuttle():
    r = Room(25, 12, {"view_w": 1600, "view_h": 768}, "alien")
    r.ground(11)
    r.layer("terrain", [("Solid", 1400, 100, (64, 604))])
    r.layer("platforms", [
        # A: between two markers
        ("Turnaround", 200, 300), ("MovingPlatformH", 300, 300), ("Turnaround", 700, 300),
        # B: a marker on the left, the wall on the right
        ("Turnaround", 900, 200), ("MovingPlatformH", 1000, 200),
        # C: down to the ground and back up to a marker
        ("Turnaround", 600, 400), ("MovingPlatformV", 600, 500),
    ])
    r.write("shuttle.tmj")


def saw_track():
    r = Room(25, 16, {"view_w": 1600, "view_h": 1024}, "alien")
    r.ground(15)
    r.layer("terrain", [("Solid", 500, 400, (64, 200)), ("Solid", 1100, 600, (256, 64))])
    r.layer("saws", [
        ("Turnaround", 100, 468), ("MovingSawH", 300, 500), ("Turnaround", 800, 468),
        ("Turnaround", 1168, 100), ("MovingSawV", 1200, 300), ("Turnaround", 1168, 850),
    ])
    r.write("saw_track.tmj")


def showcase():
    r = Room(20, 12, {"view_w": 1280, "view_h": 720, "view_y": 48, "port_w": 1280, "port_h": 720,
                      "backdrop": "backdrop_alien"}, "alien")
    r.ground(10, 0, 8)
    r.ground(10, 12, 19)
    r.layer("backdrop", [("ShaderBegin", 0, 0), ("ScrollingBackdrop", 0, 0), ("ShaderEnd", 0, 0)])
    r.layer("hazards", [
        ("Spring", 380, 576),
        ("Turnaround", 470, 520), ("MovingPlatformH", 560, 520), ("Turnaround", 990, 520),
        ("Turnaround", 600, 140), ("MovingSawH", 800, 172), ("Turnaround", 1160, 140),
        ("MovingSawV", 690, 560, None, {"ymov": -4}), ("Turnaround", 658, 720),
        ("Turnaround", 658, 260),
        ("Instadeath", 576, 700, (192, 68)),
        ("DeactivateLaser", 830, 576),
        ("Laser", 1000, 384), ("LaserCrash", 1120, 384),
    ])
    r.layer("player", [("Player", 200, 640)])
    r.write("showcase.tmj")


if __name__ == "__main__":
    shuttle()
    saw_track()
    showcase()
