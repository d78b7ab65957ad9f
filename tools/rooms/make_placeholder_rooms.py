#!/usr/bin/env python3
"""Writes the placeholder room layouts of the whole room catalogue.

    tools/rooms/make_placeholder_rooms.py [--rooms-dir data/rooms] [--force] [ROOM ...]

Every room of the catalogue gets a Tiled map (data/rooms/<Room>.tmj) that
already plays its part in the room flow: a backdrop, its name, its music
object, ground to stand on, and in the menu rooms plain links onwards, so
every room change of the game works before the real content exists.

A map is rewritten only while it still carries the map property
"placeholder" = true (or does not exist yet): once someone has laid a room
out for real and dropped that property, the script leaves it alone, unless
--force is given. data/rooms/rooms.json is rewritten from the files found,
listing every room with its role and whether it is still a placeholder.

The generated .tmj files are committed: from now on they are the editable
source, opened and changed in Tiled.
"""
import argparse
import json
import os
import re
import sys

import object_pictures

TILE = 64

# Theme of each world: its tileset, its backdrop art and its sky colour.
THEMES = {
    "grass": ("#9ad8f5",),
    "desert": ("#ffd9a0",),
    "snow": ("#dff3ff",),
    "prehistoric": ("#ffc48a",),
    "mine": ("#2e2438",),
    "alien": ("#1c1a3a",),
}
WORLD_THEME = {1: "grass", 2: "desert", 3: "snow", 4: "prehistoric", 5: "mine", 6: "alien"}

# Frames of the terrain tilesets (the same 28 frames in every theme).
T_TOP_LEFT, T_TOP, T_TOP_RIGHT = 0, 1, 2
T_LEFT, T_FILL, T_RIGHT = 4, 5, 6
T_ONEWAY_LEFT, T_ONEWAY, T_ONEWAY_RIGHT = 20, 21, 22


def catalogue():
    rooms = ["StartRoom", "MenuRoom", "SettingsRoom", "ShopRoom", "LevelSelectRoom"]
    rooms += ["World%dMenuRoom" % w for w in range(1, 7)]
    rooms += ["Tutorial%d" % t for t in range(1, 6)]
    rooms += ["Level%d" % k for k in range(1, 31)]
    return rooms


def level_rooms():
    return ["Tutorial%d" % t for t in range(1, 6)] + ["Level%d" % k for k in range(1, 31)]


def world_of(room):
    """World whose theme a room wears: Level k's, a world menu's, else world 1."""
    level = re.fullmatch(r"Level(\d+)", room)
    if level:
        return (int(level.group(1)) + 4) // 5
    menu = re.fullmatch(r"World(\d)MenuRoom", room)
    if menu:
        return int(menu.group(1))
    return 1


def role_of(room):
    if room == "StartRoom":
        return "start-up"
    if room in level_rooms():
        return "level"
    return "menu"


def prop(name, value):
    kind = {bool: "bool", int: "int", float: "float", str: "string"}[type(value)]
    return {"name": name, "type": kind, "value": value}


class Map:
    def __init__(self, room, cols, rows, theme):
        self.room = room
        self.cols, self.rows = cols, rows
        self.theme = theme
        self.layers = []
        self.next_object = 1

    @property
    def width(self):
        return self.cols * TILE

    @property
    def height(self):
        return self.rows * TILE

    def obj(self, type_, x, y, w=0, h=0, name="", **props):
        o = {"id": self.next_object, "name": name, "type": type_, "x": x, "y": y,
             "width": w, "height": h, "rotation": 0, "visible": True}
        if w == 0 and h == 0:
            o["point"] = True
        if props:
            o["properties"] = [prop(k, v) for k, v in sorted(props.items())]
        self.next_object += 1
        return o

    def object_layer(self, name, objects):
        self.layers.append({"type": "objectgroup", "name": name, "objects": objects,
                            "draworder": "index", "opacity": 1, "visible": True, "x": 0, "y": 0})

    def ground_layer(self, platform=None):
        data = [0] * (self.cols * self.rows)

        def put(c, r, frame):
            data[r * self.cols + c] = frame + 1  # the tileset's firstgid is 1

        top = self.rows - 2
        for c in range(self.cols):
            edge = 0 if c == 0 else 2 if c == self.cols - 1 else 1
            put(c, top, (T_TOP_LEFT, T_TOP, T_TOP_RIGHT)[edge])
            put(c, top + 1, (T_LEFT, T_FILL, T_RIGHT)[edge])
        if platform:
            c0, c1, r = platform
            for c in range(c0, c1 + 1):
                put(c, r, T_ONEWAY_LEFT if c == c0 else T_ONEWAY_RIGHT if c == c1 else T_ONEWAY)
        self.layers.append({"type": "tilelayer", "name": "ground", "width": self.cols,
                            "height": self.rows, "data": data, "opacity": 1, "visible": True,
                            "x": 0, "y": 0})

    def backdrop_layer(self):
        # The backdrop passes through the shader (a cool haze) so it sits
        # behind the play field; the markers' order in the layer decides that.
        self.object_layer("backdrop", [self.obj("ShaderBegin", 0, 0),
                                       self.obj("ScrollingBackdrop", 0, 0),
                                       self.obj("ShaderEnd", 0, 0)])

    def json(self):
        view_h = 360
        props = [prop("placeholder", True), prop("speed", 60), prop("view_w", 640),
                 prop("view_h", view_h), prop("view_x", 0), prop("view_y", self.height - view_h),
                 prop("port_w", 1280), prop("port_h", 720)]
        if self.theme:
            props.append(prop("backdrop", "backdrop_" + self.theme))
        layers = []
        for i, layer in enumerate(self.layers, start=1):
            layer = dict(layer)
            layer["id"] = i
            layers.append(layer)
        m = {"type": "map", "version": "1.10", "tiledversion": "1.10.1",
             "orientation": "orthogonal", "renderorder": "right-down", "infinite": False,
             "width": self.cols, "height": self.rows, "tilewidth": TILE, "tileheight": TILE,
             "nextlayerid": len(layers) + 1, "nextobjectid": self.next_object,
             "properties": props, "layers": layers,
             "tilesets": [{"firstgid": 1, "source": "tilesets/%s.tsj" % self.theme}]
             if self.theme else []}
        if self.theme:
            m["backgroundcolor"] = THEMES[self.theme][0]
        return m


# Menu rooms: 640 x 384, seen through a 640 x 360 view resting on the bottom.
MENU_COLS, MENU_ROWS = 10, 6
VIEW_TOP_MENU = MENU_ROWS * TILE - 360


def menu_links(room):
    """The plain links of a menu room, as (label, target) in reading order."""
    if room == "MenuRoom":
        return [("LEVELS", "LevelSelectRoom"), ("CLASSIC", "World1MenuRoom"),
                ("SHOP", "ShopRoom"), ("SETTINGS", "SettingsRoom")]
    if room.startswith("World"):
        w = world_of(room)
        links = [("PLAY", "Level%d" % (5 * w - 4))]
        if w < 6:
            links.append(("WORLD %d" % (w + 1), "World%dMenuRoom" % (w + 1)))
        return links
    return []


def make_start_room():
    m = Map("StartRoom", MENU_COLS, MENU_ROWS, None)
    m.object_layer("controllers", [m.obj("DisplayInit", 0, 0), m.obj("GameStart", 0, 0)])
    return m


def make_menu_room(room):
    m = Map(room, MENU_COLS, MENU_ROWS, WORLD_THEME[world_of(room)])
    m.backdrop_layer()
    m.ground_layer()
    top = VIEW_TOP_MENU
    objects = [m.obj("RoomTitle", 320, top + 40, text=room)]
    if room != "MenuRoom":
        objects.append(m.obj("DevRoomLink", 10, top + 10, 90, 32, rm="MenuRoom", text="MENU"))
    if room == "LevelSelectRoom":
        # one box per level room, seven to a row
        for i, target in enumerate(level_rooms()):
            c, r = i % 7, i // 7
            label = target.replace("Tutorial", "T").replace("Level", "L")
            objects.append(m.obj("DevRoomLink", 20 + 88 * c, top + 80 + 44 * r, 80, 36,
                                 rm=target, text=label))
    else:
        for i, (label, target) in enumerate(menu_links(room)):
            objects.append(m.obj("DevRoomLink", 200, top + 80 + 52 * i, 240, 40,
                                 rm=target, text=label))
    if room == "SettingsRoom":
        objects.append(m.obj("MuteSettings", 320, top + 130))
    m.object_layer("objects", objects)
    controllers = [m.obj("DisplayInit", 0, 0), m.obj("MenuMusic", 0, 0)]
    # the main menu prepares the advertising service each time it starts;
    # every menu has its LevelControl, which keeps the advertisement flags
    # (and in the main menu and the settings asks the consent question)
    if room == "MenuRoom":
        controllers.append(m.obj("MenuStartup", 0, 0))
    controllers.append(m.obj("LevelControl", 0, 0))
    m.object_layer("controllers", controllers)
    return m


# Level rooms: 1280 x 768 with ground along the bottom and a one-way ledge.
LEVEL_COLS, LEVEL_ROWS = 20, 12
VIEW_TOP_LEVEL = LEVEL_ROWS * TILE - 360


def next_room(room):
    levels = level_rooms()
    i = levels.index(room)
    return levels[i + 1] if i + 1 < len(levels) else "MenuRoom"


def make_level_room(room):
    m = Map(room, LEVEL_COLS, LEVEL_ROWS, WORLD_THEME[world_of(room)])
    m.backdrop_layer()
    m.ground_layer(platform=(3, 6, LEVEL_ROWS - 4))
    top = VIEW_TOP_LEVEL
    nxt = next_room(room)
    m.object_layer("objects", [
        # below the heads-up display's top line
        m.obj("RoomTitle", 320, top + 64, text=room),
        m.obj("DevRoomLink", 10, top + 50, 90, 32, rm="MenuRoom", text="MENU"),
        m.obj("DevRoomLink", 480, top + 50, 150, 32, rm=nxt, text="NEXT: " + nxt),
    ])
    m.object_layer("controllers", [m.obj("DisplayInit", 0, 0), m.obj("LevelMusic", 0, 0)])
    return m


def make(room):
    if room == "StartRoom":
        return make_start_room()
    if role_of(room) == "level":
        return make_level_room(room)
    return make_menu_room(room)


def is_placeholder(path):
    try:
        with open(path) as f:
            m = json.load(f)
    except (OSError, ValueError):
        return False
    return any(p.get("name") == "placeholder" and p.get("value") is True
               for p in m.get("properties", []))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[1])
    ap.add_argument("--rooms-dir", default=os.path.join(here, "..", "..", "data", "rooms"))
    ap.add_argument("--force", action="store_true", help="rewrite rooms laid out for real too")
    ap.add_argument("rooms", nargs="*", help="only these rooms (default: the whole catalogue)")
    args = ap.parse_args()
    known = catalogue()
    for r in args.rooms:
        if r not in known:
            sys.exit("error: %s is not a room of the catalogue" % r)
    wanted = args.rooms or known
    written, kept = 0, []
    for room in wanted:
        path = os.path.join(args.rooms_dir, room + ".tmj")
        if os.path.exists(path) and not is_placeholder(path) and not args.force:
            kept.append(room)
            continue
        m = object_pictures.add_pictures(make(room).json(), args.rooms_dir)
        text = json.dumps(m, indent=1) + "\n"
        with open(path, "w") as f:
            f.write(text)
        written += 1
    listing = {"rooms": [{"name": r, "role": role_of(r),
                          "file": r + ".tmj" if os.path.exists(os.path.join(args.rooms_dir, r + ".tmj")) else None,
                          "placeholder": is_placeholder(os.path.join(args.rooms_dir, r + ".tmj"))}
                         for r in known]}
    with open(os.path.join(args.rooms_dir, "rooms.json"), "w") as f:
        json.dump(listing, f, indent=1)
        f.write("\n")
    print("wrote %d room(s)%s" % (written, "; kept laid-out rooms: " + ", ".join(kept) if kept else ""))


if __name__ == "__main__":
    main()
