#!/usr/bin/env python3
"""Draws the pale base picture of every board in ASSETS_DIR/boards.json, and the wood grain that tints them.

The grain is grey: the game paints its light in each stacking layer's colour and its dark in the grain's colour, both
from ASSETS_DIR/tints.json, and multiplies that tint into every pixel of a base picture that is light and opaque, so
the face is near white and the edge is dark enough to keep its own colour.
"""

import argparse
import json
import math
import sys
from pathlib import Path

from build_art import ArtError, Picture, build_pictures

PIXELS_PER_UNIT = 100
EDGE = "#4d2a14"
GRAIN_SIZE = 512


def smooth_path(outline):
    """The outline in pixels. Physics wants few points, so the picture rounds off the facets between them."""
    points = [(x * PIXELS_PER_UNIT, -y * PIXELS_PER_UNIT) for x, y in outline]
    steps = []
    for before, corner, after in zip(points[-1:] + points, points, points[1:] + points[:1]):
        turn = math.atan2(after[1] - corner[1], after[0] - corner[0])
        turn -= math.atan2(corner[1] - before[1], corner[0] - before[0])
        reach = min(math.dist(before, corner), math.dist(corner, after)) / 2
        if math.cos(turn) < 0.6:
            reach = min(reach, 5)

        def towards(other):
            share = reach / math.dist(corner, other)
            return " ".join(f"{a + (b - a) * share:.1f}" for a, b in zip(corner, other))

        steps.append(f"{towards(before)}Q{corner[0]:.1f} {corner[1]:.1f} {towards(after)}")
    return "M" + "L".join(steps) + "Z"


def base_picture(name, board):
    width, height = (round(side * PIXELS_PER_UNIT) for side in board["size"])
    path = smooth_path(board["outline"])
    if "cutOut" in board:
        r = board["cutOut"] * PIXELS_PER_UNIT
        path += f"M{r} 0A{r} {r} 0 0 0 {-r} 0A{r} {r} 0 0 0 {r} 0Z"
    return Picture(
        f"Sprites/Block/{name}",
        f"""<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"
  viewBox="{-width / 2} {-height / 2} {width} {height}" fill="none" stroke-linejoin="round">
<defs>
  <path id="shape" d="{path}" fill-rule="evenodd" clip-rule="evenodd"/>
  <clipPath id="inside"><use href="#shape"/></clipPath>
  <filter id="soft" x="-.2" y="-.5" width="1.4" height="2"><feGaussianBlur stdDeviation="2"/></filter>
</defs>
<g clip-path="url(#inside)">
  <rect x="{-width}" y="{-height}" width="{2 * width}" height="{2 * height}" fill="#ededed"/>
  <use href="#shape" y="4" stroke="#fff" stroke-width="24" filter="url(#soft)"/>
  <use href="#shape" y="-6" stroke="#b8b0b0" stroke-width="15" filter="url(#soft)"/>
  <use href="#shape" stroke="{EDGE}" stroke-width="8"/>
</g>
</svg>""",
    )


def grain_picture():
    area = f'x="0" y="0" width="{GRAIN_SIZE}" height="{GRAIN_SIZE}"'
    return Picture(
        "Sprites/Block/grain",
        f"""<svg xmlns="http://www.w3.org/2000/svg" width="{GRAIN_SIZE}" height="{GRAIN_SIZE}">
<filter id="grain" filterUnits="userSpaceOnUse" {area} color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.002 0.025" numOctaves="3" seed="3" stitchTiles="stitch"/>
  <feColorMatrix values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  1 0 0 0 0"/>
  <feComponentTransfer><feFuncA type="table" tableValues="0 0 .15 0 .09 0 .15 0 .11 0 .15 0 0"/></feComponentTransfer>
  <feComposite in2="SourceGraphic" operator="atop"/>
</filter>
<rect {area} fill="#fff" filter="url(#grain)"/>
</svg>""",
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets_dir", type=Path)
    parser.add_argument("out_dir", type=Path)
    args = parser.parse_args()
    boards = json.loads((args.assets_dir / "boards.json").read_text(encoding="utf-8"))
    pictures = [base_picture(name, board) for name, board in boards.items()]
    pictures.append(grain_picture())
    try:
        drawn = build_pictures(pictures, args.out_dir, "boards")
    except ArtError as error:
        sys.exit(f"boards: {error}")
    if drawn:
        print(f"boards: drew {drawn} pictures")


if __name__ == "__main__":
    main()
