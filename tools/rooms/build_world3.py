#!/usr/bin/env python3
"""Builds the snow levels (world 3) from text layouts.

    tools/rooms/build_world3.py [--rooms-dir data/rooms] ROOM ...

The layouts (tools/rooms/layouts/<Room>.txt) are drawn as for
build_levels.py, whose cutting of the ground into edge and corner tiles and
whose placing of blocks, pickups and markers this script reuses as it is.
On top of its characters the snow levels use:

    P  Penguin      K  PinkPenguin      W  Boar        Y  Yeti
    s  Spring (stands in the cell)
    H  MovingPlatformH (its left end; three cells wide, in the cell's top)
    V  MovingPlatformV (the same, starting downward)
    |  Turnaround marker filling the cell (platforms and saws reverse there)
    Z  MovingSawH centred in the cell      N  MovingSawV centred in the cell

and the room wears the snow tileset, the snow backdrop and a pale winter sky.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import themed_world  # noqa: E402

WALKERS = {"P": "Penguin", "K": "PinkPenguin", "W": "Boar", "Y": "Yeti"}

if __name__ == "__main__":
    themed_world.run(__doc__, WALKERS, "snow", "#dff3ff")
