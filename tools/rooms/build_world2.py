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
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import themed_world  # noqa: E402

WALKERS = {"Q": "Mummy", "k": "Skeleton", "K": "Skeleton2", "z": "Scorpion", "e": "Beetle",
           "v": "Vulture"}

if __name__ == "__main__":
    themed_world.run(__doc__, WALKERS, "desert", "#f7dfae")
