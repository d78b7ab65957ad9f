#!/usr/bin/env python3
"""Builds the mine levels (world 5) from text layouts.

    tools/rooms/build_world5.py [--rooms-dir data/rooms] ROOM ...

The layouts (tools/rooms/layouts/<Room>.txt) are drawn as for
build_levels.py, whose cutting of the ground into edge and corner tiles and
whose placing of blocks, pickups and markers this script reuses as it is,
but a mine is deeper: its rooms are 20 rows tall (a screen that lists fewer
rows gets air on top, as before). On top of its characters the mine uses:

    Q  Rat (the miner's lamp on its head)    X  Golem2
    K  Golem (strikes back a moment after it is touched)
    A  Bat     Y  Bat2, flying at the bottom of the cell (keep air below it,
               or it climbs to the ceiling)
    D  Miner, throwing dynamite from where it stands
    O  a mole surfacing here (it digs on within 400 units, so give it a
       long floor; ground must lie 160 units to the left of where it comes up)
    P  the plant, in its idle form     E  the Pet, a friend that follows
    I  Instadeath filling the cell (the deadly bottom of a shaft)
    i  Torch that starts on its second frame (t starts on its first), so
       that the torches along a gallery do not flicker in step
    s  Spring (stands in the cell)
    H  MovingPlatformH (its left end; three cells wide, in the cell's top)
    V  MovingPlatformV (the same, starting downward): the lifts in the shafts
    |  Turnaround marker filling the cell (platforms and saws reverse there)
    Z  MovingSawH centred in the cell      N  MovingSawV centred in the cell

and the room wears the mine tileset, the mine backdrop and a dark rock sky.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import themed_world  # noqa: E402

TILE = themed_world.TILE
ROWS = 20
WALKERS = {"Q": "Rat", "X": "Golem2", "K": "Golem", "A": "Bat", "Y": "Bat2", "D": "Miner",
           "O": "MoleAppear", "P": "PlantIdle", "E": "Pet"}


MINE_PLACERS = {
    "I": lambda room, x, y: room.obj("Instadeath", x, y, TILE, TILE),
    "i": lambda room, x, y: room.obj("Torch", x, y - TILE, TILE, 2 * TILE, frame=1),
}


def mine_objects(rows, room):
    return themed_world.cell_objects(rows, room, MINE_PLACERS)


if __name__ == "__main__":
    themed_world.run(__doc__, WALKERS, "mine", "#2a1f1a", rows=ROWS, own_letters="Ii",
                     own_objects=mine_objects)
