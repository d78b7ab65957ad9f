#!/usr/bin/env python3
"""Builds the prehistoric levels (world 4) from text layouts.

    tools/rooms/build_world4.py [--rooms-dir data/rooms] ROOM ...

The layouts (tools/rooms/layouts/<Room>.txt) are drawn as for
build_levels.py, whose cutting of the ground into edge and corner tiles and
whose placing of blocks, pickups and markers this script reuses as it is.
On top of its characters the prehistoric levels use:

    P  PrehistoricMan    Q  PrehistoricMan2    D  Triceratops
    K  Kong              X  TRex
    A  Pterosaur, flying at the bottom of the cell (keep air below it, or it
       climbs)
    s  Spring (stands in the cell)
    H  MovingPlatformH (its left end; three cells wide, in the cell's top)
    V  MovingPlatformV (the same, starting downward)
    |  Turnaround marker filling the cell (platforms and saws reverse there)
    Z  MovingSawH centred in the cell      N  MovingSawV centred in the cell

and the room wears the prehistoric tileset (ferns, bones and eggs grow on
its surfaces), the volcano backdrop and a warm dusk sky.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import themed_world  # noqa: E402

WALKERS = {"P": "PrehistoricMan", "Q": "PrehistoricMan2", "D": "Triceratops", "K": "Kong",
           "X": "TRex", "A": "Pterosaur"}

if __name__ == "__main__":
    themed_world.run(__doc__, WALKERS, "prehistoric", "#ffc48a")
