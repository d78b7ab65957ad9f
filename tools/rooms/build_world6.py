#!/usr/bin/env python3
"""Builds the alien base levels (world 6) from text layouts.

    tools/rooms/build_world6.py [--rooms-dir data/rooms] ROOM ...

The layouts (tools/rooms/layouts/<Room>.txt) are drawn as for
build_levels.py, whose cutting of the ground into edge and corner tiles and
whose placing of blocks, pickups and markers this script reuses as it is.
On top of its characters the alien base uses:

    W  Warrior      Y  Warrior2 (the base's guards)
    a  AlienFireball centred in the cell (it flies at the player's start
       when the room begins, bouncing off the terrain)
    L  Laser: a column of L cells is one wall of light from its top cell
       down, solid until a switch clears it
    K  LaserCrash: a column of K cells is one deadly red beam
    k  DeactivateLaser, the floor switch, standing in the cell. Held, it
       clears the nearest laser and beam every frame for as long as the
       first remaining one lies less than 1800 units to its right: keep
       the next gate further on than that
    ^  Spike hanging in the cell, pointing down (placed without gravity,
       it stays where it is: a stinger stuck under a ceiling)
    I  Instadeath: a row of I cells is one invisible deadly zone
    j  a cell of a beam grill: a short red beam over a deadly zone (a row
       of j and I cells is one zone), so a pit lined with them kills all
       across, gaps between the beams included
    s  Spring (stands in the cell)
    H  MovingPlatformH (its left end; three cells wide, in the cell's top)
    V  MovingPlatformV (the same, starting downward)
    |  Turnaround marker filling the cell (platforms and saws reverse there)
    Z  MovingSawH centred in the cell      N  MovingSawV centred in the cell

and the room wears the alien tileset (glowing sprouts, beacons and striped
canisters on its floors), the alien backdrop and a deep violet sky.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import themed_world  # noqa: E402

TILE = themed_world.TILE
LASER_ART_HEIGHT = 256  # both laser sprites; a column is stretched to its cells
SPIKE_POINTING_DOWN = 3  # the last frame of its swing

WALKERS = {"W": "Warrior", "Y": "Warrior2"}
LETTERS = "aLKkIj^"


def columns(rows, letter, single=None):
    """(column, top row, length) of each vertical run of `letter`, and of each
    `single` cell on its own."""
    runs = []
    for c in range(len(rows[0])):
        r = 0
        while r < len(rows):
            if rows[r][c] == single:
                runs.append((c, r, 1))
                r += 1
                continue
            if rows[r][c] != letter:
                r += 1
                continue
            top = r
            while r < len(rows) and rows[r][c] == letter:
                r += 1
            runs.append((c, top, r - top))
    return sorted(runs, key=lambda run: (run[0], run[1]))


def base_objects(rows, room):
    """The lasers, beams, switches, fireballs, spikes and deadly zones, left
    to right (a switch finds the first laser by creation order)."""
    out = []
    for letter, single, type_ in (("L", None, "Laser"), ("K", "j", "LaserCrash")):
        for c, top, n in columns(rows, letter, single):
            out.append(room.obj(type_, c * TILE, top * TILE, TILE, n * TILE,
                                yscale=n * TILE / LASER_ART_HEIGHT))
    for r, row in enumerate(rows):
        c = 0
        while c < len(row):
            ch = row[c]
            x, y = c * TILE, r * TILE
            if ch == "k":
                out.append(room.obj("DeactivateLaser", x, y, TILE, TILE))
            elif ch == "a":
                out.append(room.obj("AlienFireball", x + TILE // 2, y + TILE // 2))
            elif ch == "^":
                out.append(room.obj("Spike", x + TILE // 2, y + TILE // 2, grav=0.0,
                                    frame=SPIKE_POINTING_DOWN))
            elif ch in "Ij":
                end = c
                while end < len(row) and row[end] in "Ij":
                    end += 1
                out.append(room.obj("Instadeath", x, y, (end - c) * TILE, TILE))
                c = end
                continue
            c += 1
    return out


if __name__ == "__main__":
    themed_world.run(__doc__, WALKERS, "alien", "#2a1846", own_letters=LETTERS,
                     own_objects=base_objects)
