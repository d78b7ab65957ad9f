#!/usr/bin/env python3
"""Writes the terrain tile SVGs of every world theme and the terrain sheet.json.

The SVGs are the art sources the build compiles; this script only keeps the six
themes consistent (one tile layout, one frame order, one outline). Edit a
theme's colours or details here and run it again from anywhere:

    python3 data/art/terrain/generate_terrain.py

It also rewrites the Tiled tilesets in data/rooms/tilesets/, whose tile ids are
the frame indices of the theme's sprite.
"""
import json
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
TILESETS = HERE.parent.parent / "rooms" / "tilesets"

from terrain_base import T  # noqa: E402
from terrain_themes import THEMES  # noqa: E402

# Frame order shared by every theme: tile id in Tiled = frame index.
# name, exposed sides (t b l r), exposed inner corner, collision
TILES = [
    ("top_left", "tl", None, "solid"),
    ("top", "t", None, "solid"),
    ("top_right", "tr", None, "solid"),
    ("top_single", "tlr", None, "solid"),
    ("left", "l", None, "solid"),
    ("fill", "", None, "solid"),
    ("right", "r", None, "solid"),
    ("single", "lr", None, "solid"),
    ("bottom_left", "bl", None, "solid"),
    ("bottom", "b", None, "solid"),
    ("bottom_right", "br", None, "solid"),
    ("single_bottom", "blr", None, "solid"),
    ("ledge_left", "tbl", None, "solid"),
    ("ledge", "tb", None, "solid"),
    ("ledge_right", "tbr", None, "solid"),
    ("ledge_single", "tblr", None, "solid"),
    ("inner_top_left", "", "tl", "solid"),
    ("inner_top_right", "", "tr", "solid"),
    ("inner_bottom_left", "", "bl", "solid"),
    ("inner_bottom_right", "", "br", "solid"),
    ("oneway_left", "oneway", "l", "oneway"),
    ("oneway", "oneway", "m", "oneway"),
    ("oneway_right", "oneway", "r", "oneway"),
    ("oneway_single", "oneway", "s", "oneway"),
    ("fill_alt", "", "alt", "solid"),
    ("deco_a", "deco", "a", None),
    ("deco_b", "deco", "b", None),
    ("deco_c", "deco", "c", None),
]




def main():
    sprites = {}
    for theme in THEMES:
        folder = HERE / theme.name
        folder.mkdir(exist_ok=True)
        frames = []
        for name, sides, extra, _ in TILES:
            if sides == "oneway":
                text = theme.oneway(extra)
            elif sides == "deco":
                text = theme.deco(extra)
            elif extra in ("tl", "tr", "bl", "br"):
                text = theme.inner(extra)
            else:
                text = theme.solid(sides, alt=(extra == "alt"))
            (folder / f"{name}.svg").write_text(text)
            frames.append(f"{theme.name}/{name}.svg")
        sprites[theme.sprite] = {"size": [T, T], "origin": [0, 0], "frames": frames}
        write_tileset(theme, frames)
    (HERE / "sheet.json").write_text(json.dumps({"sprites": sprites}, indent=2) + "\n")


def write_tileset(theme, frames):
    TILESETS.mkdir(parents=True, exist_ok=True)
    tiles = []
    for i, (name, _, _, collision) in enumerate(TILES):
        tile = {"id": i, "image": f"../../art/terrain/{frames[i]}", "imagewidth": T, "imageheight": T}
        props = [{"name": "name", "type": "string", "value": name}]
        if collision:
            props.append({"name": "collision", "type": "string", "value": collision})
        tile["properties"] = props
        tiles.append(tile)
    ts = {
        "type": "tileset", "version": "1.10", "tiledversion": "1.10.1",
        "name": theme.name, "tilewidth": T, "tileheight": T, "tilecount": len(TILES),
        "columns": 0, "margin": 0, "spacing": 0,
        "grid": {"orientation": "orthogonal", "width": T, "height": T},
        "properties": [{"name": "sprite", "type": "string", "value": theme.sprite}],
        "tiles": tiles,
    }
    (TILESETS / f"{theme.name}.tsj").write_text(json.dumps(ts, indent=1) + "\n")


if __name__ == "__main__":
    main()
