#!/usr/bin/env python3
"""Builds level rooms from text layouts.

    tools/rooms/build_levels.py [--rooms-dir data/rooms] ROOM ...

Each room has a text layout, tools/rooms/layouts/<Room>.txt: the level drawn
with one character per 64-unit tile. The layout is written in screens
(blocks of lines separated by a blank line) that are joined left to right;
the lines of a screen are bottom-aligned, so a screen only needs the rows
that hold something, and a short line is padded with air. ";" starts a
comment line; "!" starts the text of a hint (the hint spots take the
texts in order, left to right; "#" breaks the line in the game).

The script writes data/rooms/<Room>.tmj, a finished Tiled map: the ground is
cut into the grass tileset's edge, corner, ledge and inner-corner tiles from
the shape alone, the ground's inside gets an occasional stone, flowers,
bushes and toadstools grow on some of the surfaces, and the objects are
placed where their art wants them (a walker by its feet, a block by its
top-left corner). From then on the map is the source: open it in Tiled to
touch it up, and rerun this script only to rebuild a room from its layout.

Characters:
    #  ground                       =  one-way platform
    o  Coin                         ?  CoinBlock
    b  Brick                        h  HardBrick
    u  PowerUpBrick                 U  PowerUpCoinBlock
    g  ShootBrick                   *  StarBrick
    f  FallingBrick                 c  PowerUp (candy)             s  Spring
    l  ExtraLife                    t  Torch       x  Tomb
    S  Snail    B  BlueSnail        m  Slime       M  Slime2
    r  Shroom   R  Shroom2          T  Turtle
    F  Piranha: its pool lies below the room under this column
    @  Player (and the first Checkpoint)           C  Checkpoint
    G  Goal (the cell is the foot of its pole's left side)
    i  HintSpot: the next hint text comes in when the player reaches it
    d  DoubleJumpHint, the blinking sign, centred in the cell
    ,  air where no decoration may grow
"""
import argparse
import json
import os
import sys

import object_pictures

TILE = 64
ROWS = 15
HEIGHT = ROWS * TILE

# Tile frames of the world tilesets (data/rooms/tilesets/README.md).
TOP_LEFT, TOP, TOP_RIGHT, TOP_SINGLE = 0, 1, 2, 3
LEFT, FILL, RIGHT, SINGLE = 4, 5, 6, 7
BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT, SINGLE_BOTTOM = 8, 9, 10, 11
LEDGE_LEFT, LEDGE, LEDGE_RIGHT, LEDGE_SINGLE = 12, 13, 14, 15
INNER_TOP_LEFT, INNER_TOP_RIGHT, INNER_BOTTOM_LEFT, INNER_BOTTOM_RIGHT = 16, 17, 18, 19
ONEWAY_LEFT, ONEWAY, ONEWAY_RIGHT, ONEWAY_SINGLE = 20, 21, 22, 23
FILL_ALT = 24
DECOS = (25, 26, 27)

# Objects whose art has its origin at the top-left corner of a tile.
CORNER_OBJECTS = {
    "o": "Coin", "?": "CoinBlock", "b": "Brick", "h": "HardBrick", "u": "PowerUpBrick",
    "U": "PowerUpCoinBlock", "g": "ShootBrick", "*": "StarBrick", "f": "FallingBrick",
    "c": "PowerUp", "l": "ExtraLife", "x": "Tomb", "s": "Spring",
}
# Objects placed by the middle of their feet.
FOOT_OBJECTS = {
    "S": "Snail", "B": "BlueSnail", "m": "Slime", "M": "Slime2", "r": "Shroom",
    "R": "Shroom2", "T": "Turtle", "@": "Player", "C": "Checkpoint",
}
ENEMIES = set("SBmMrRT")
KNOWN = set("#=.,FGtid") | set(CORNER_OBJECTS) | set(FOOT_OBJECTS)
# No flower grows under these.
NO_DECO_UNDER = set("?bhuUg*fxtG,Fds")
# Letters a world's own builder places itself (the mine's "i" is a torch,
# not a hint spot).
WORLD_LETTERS = set()


def fail(path, msg):
    sys.exit("%s: %s" % (path, msg))


def read_layout(path, rows_in_room=ROWS):
    """The layout's rows (rows_in_room strings of one width), screens joined."""
    screens, current = [], []
    with open(path) as f:
        lines = [l.rstrip("\n") for l in f]
    for n, line in enumerate(lines + [""], start=1):
        if line.startswith(";") or line.startswith("!"):
            continue
        if line.strip() == "":
            if current:
                screens.append(current)
                current = []
            continue
        current.append((n, line.rstrip()))
    rows = [""] * rows_in_room
    for screen in screens:
        if len(screen) > rows_in_room:
            fail(path, "line %d: a screen has more than %d rows" % (screen[0][0], rows_in_room))
        width = max(len(l) for _, l in screen)
        padded = [("." * width)] * (rows_in_room - len(screen)) + [l.ljust(width, ".") for _, l in screen]
        for r in range(rows_in_room):
            rows[r] += padded[r]
        for n, l in screen:
            for ch in l:
                if ch not in KNOWN:
                    fail(path, "line %d: unknown character %r" % (n, ch))
    return rows


def read_hints(path):
    """The layout's hint texts, in order."""
    with open(path) as f:
        return [l[1:].strip() for l in f if l.startswith("!")]


def hash01(c, r, salt):
    """A fixed pseudo-random number in [0, 1) for a tile, so rebuilds agree."""
    h = (c * 73856093) ^ (r * 19349663) ^ (salt * 83492791)
    h = (h ^ (h >> 13)) * 1274126177 & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65536.0


def ground_tile(solid, c, r, cols):
    def s(cc, rr):
        if rr >= len(solid):
            return True  # the ground goes on below the room
        if rr < 0:
            return False
        if cc < 0 or cc >= cols:
            return s(min(max(cc, 0), cols - 1), rr)  # and beyond its sides
        return solid[rr][cc]

    up, down, left, right = s(c, r - 1), s(c, r + 1), s(c - 1, r), s(c + 1, r)
    if not up:
        if down:
            return {(True, True): TOP, (False, True): TOP_LEFT, (True, False): TOP_RIGHT,
                    (False, False): TOP_SINGLE}[(left, right)]
        return {(True, True): LEDGE, (False, True): LEDGE_LEFT, (True, False): LEDGE_RIGHT,
                (False, False): LEDGE_SINGLE}[(left, right)]
    if not down:
        return {(True, True): BOTTOM, (False, True): BOTTOM_LEFT, (True, False): BOTTOM_RIGHT,
                (False, False): SINGLE_BOTTOM}[(left, right)]
    if left and right:
        # Where a surface meets a wall that rises from it, or an underside
        # meets a wall that goes down, the corner between them is rounded.
        if not s(c - 1, r - 1):
            return INNER_TOP_LEFT
        if not s(c + 1, r - 1):
            return INNER_TOP_RIGHT
        if not s(c - 1, r + 1):
            return INNER_BOTTOM_LEFT
        if not s(c + 1, r + 1):
            return INNER_BOTTOM_RIGHT
        return FILL_ALT if hash01(c, r, 1) < 0.11 else FILL
    return {(False, True): LEFT, (True, False): RIGHT, (False, False): SINGLE}[(left, right)]


def kind_of(value):
    return "string" if isinstance(value, str) else "float" if isinstance(value, float) else "int"


class Room:
    def __init__(self, name):
        self.name = name
        self.next_id = 1
        self.layers = []

    def obj(self, type_, x, y, w=0, h=0, **props):
        o = {"id": self.next_id, "name": "", "type": type_, "x": x, "y": y, "width": w,
             "height": h, "rotation": 0, "visible": True}
        if w == 0 and h == 0:
            o["point"] = True
        if props:
            o["properties"] = [{"name": k, "type": kind_of(v), "value": v}
                               for k, v in sorted(props.items())]
        self.next_id += 1
        return o


def build(room_name, rows, path):
    """The map of a room whose layout rows are `rows` (a room is as tall as
    its layout: ROWS rows unless a world builder reads more)."""
    cols = len(rows[0])
    nrows = len(rows)
    height = nrows * TILE
    solid = [[ch == "#" for ch in row] for row in rows]
    ground = [0] * (cols * nrows)
    deco = [0] * (cols * nrows)
    for r in range(nrows):
        for c in range(cols):
            ch = rows[r][c]
            if ch == "#":
                ground[r * cols + c] = ground_tile(solid, c, r, cols) + 1
            elif ch == "=":
                left = c > 0 and rows[r][c - 1] == "="
                right = c + 1 < cols and rows[r][c + 1] == "="
                ground[r * cols + c] = {(False, True): ONEWAY_LEFT, (True, True): ONEWAY,
                                        (True, False): ONEWAY_RIGHT,
                                        (False, False): ONEWAY_SINGLE}[(left, right)] + 1
    # Flowers, bushes and toadstools on some surfaces, never two side by side.
    last = -10
    for c in range(cols):
        for r in range(1, nrows):
            if not solid[r][c] or solid[r - 1][c]:
                continue
            if rows[r - 1][c] in NO_DECO_UNDER or rows[r - 1][c] in ENEMIES:
                continue
            if ground[r * cols + c] - 1 not in (TOP, TOP_LEFT, TOP_RIGHT, LEDGE) or c - last < 3:
                continue
            if hash01(c, r, 2) < 0.3:
                deco[(r - 1) * cols + c] = DECOS[int(hash01(c, r, 3) * 3)] + 1
                last = c

    room = Room(room_name)
    blocks, enemies, markers = [], [], []
    player = None
    hints = read_hints(path)
    spots = sorted((c, r) for r in range(ROWS) for c in range(cols) if rows[r][c] == "i" and "i" not in WORLD_LETTERS)
    if len(spots) != len(hints):
        fail(path, "%d hint spots (i) but %d hint texts (!)" % (len(spots), len(hints)))
    hint_text = dict(zip(spots, hints))
    for r in range(nrows):
        for c in range(cols):
            ch = rows[r][c]
            x, y = c * TILE, r * TILE
            feet = (x + TILE // 2, y + TILE)
            if ch in CORNER_OBJECTS:
                blocks.append(room.obj(CORNER_OBJECTS[ch], x, y, TILE, TILE))
            elif ch == "t":
                blocks.append(room.obj("Torch", x, y - TILE, TILE, 2 * TILE))
            elif ch == "i" and "i" not in WORLD_LETTERS:
                markers.append(room.obj("HintSpot", *feet, text=hint_text[(c, r)]))
            elif ch == "d":
                markers.append(room.obj("DoubleJumpHint", x + TILE // 2, y + TILE // 2))
            elif ch == "G":
                blocks.append(room.obj("Goal", x, y + TILE - 256, 128, 256))
            elif ch == "F":
                # The pool: a block below the room for the fish to stand on,
                # and beside it a second one a little lower, which its ledge
                # rule sees as a hop down and answers with a leap. Blocks,
                # because the activity window keeps them switched on down
                # there, where it switches plain ground off.
                pool_y = height + 2 * TILE
                blocks.append(room.obj("EmptyBlock", x, pool_y, TILE, TILE))
                blocks.append(room.obj("EmptyBlock", x - TILE, pool_y + 16, TILE, TILE))
                enemies.append(room.obj("Piranha", x + 4, pool_y))
            elif ch == "@":
                if player is not None:
                    fail(path, "more than one player")
                player = room.obj("Player", *feet)
                markers.append(room.obj("Checkpoint", *feet))
            elif ch in FOOT_OBJECTS:
                (enemies if ch in ENEMIES else markers).append(
                    room.obj(FOOT_OBJECTS[ch], *feet))
    if player is None:
        fail(path, "no player (@)")
    if not any(o["type"] == "Goal" for o in blocks):
        fail(path, "no goal (G)")
    markers.insert(0, player)

    layers = [
        ("objectgroup", "backdrop", [room.obj("ShaderBegin", 0, 0), room.obj("ScrollingBackdrop", 0, 0),
                                     room.obj("ShaderEnd", 0, 0)]),
        ("tilelayer", "decoration", deco),
        ("tilelayer", "ground", ground),
        ("objectgroup", "blocks and pickups", blocks),
        ("objectgroup", "enemies", enemies),
        ("objectgroup", "player and markers", markers),
        ("objectgroup", "controllers", [room.obj("DisplayInit", 0, 0), room.obj("LevelMusic", 0, 0)]),
    ]
    out_layers = []
    for i, (kind, name, content) in enumerate(layers, start=1):
        layer = {"id": i, "name": name, "type": kind, "opacity": 1, "visible": True, "x": 0, "y": 0}
        if kind == "tilelayer":
            layer.update({"width": cols, "height": nrows, "data": content})
        else:
            layer.update({"draworder": "index", "objects": content})
        out_layers.append(layer)

    def prop(name, value):
        return {"name": name, "type": "string" if isinstance(value, str) else "int", "value": value}

    view_h = 720
    return {
        "type": "map", "version": "1.10", "tiledversion": "1.10.1", "orientation": "orthogonal",
        "renderorder": "right-down", "infinite": False, "compressionlevel": -1,
        "width": cols, "height": nrows, "tilewidth": TILE, "tileheight": TILE,
        "backgroundcolor": "#9ad8f5",
        "properties": [prop("speed", 60), prop("view_w", 1280), prop("view_h", view_h),
                       prop("view_x", 0), prop("view_y", height - view_h), prop("port_w", 1280),
                       prop("port_h", 720), prop("view_follow", "Player"),
                       prop("backdrop", "backdrop_grass")],
        "tilesets": [{"firstgid": 1, "source": "tilesets/grass.tsj"}],
        "nextlayerid": len(out_layers) + 1, "nextobjectid": room.next_id,
        "layers": out_layers,
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[1])
    ap.add_argument("--rooms-dir", default=os.path.join(here, "..", "..", "data", "rooms"))
    ap.add_argument("rooms", nargs="+")
    args = ap.parse_args()
    for name in args.rooms:
        path = os.path.join(here, "layouts", name + ".txt")
        rows = read_layout(path)
        m = object_pictures.add_pictures(build(name, rows, path), args.rooms_dir)
        with open(os.path.join(args.rooms_dir, name + ".tmj"), "w") as f:
            json.dump(m, f, indent=1)
            f.write("\n")
        print("%s: %d tiles wide" % (name, m["width"]))


if __name__ == "__main__":
    main()
