#!/usr/bin/env python3
"""Turns the SVG sources in ASSETS_DIR/art into PNG sprites and an index. See assets/art/README.md.

Other asset scripts can make their own `Picture`s and hand them to `build_pictures`.
"""

import argparse
import hashlib
import json
import re
import subprocess
import sys
from dataclasses import dataclass
from pathlib import Path

from remake import remake, write_json

DEFS_FILES = "_*.svg"
ROOT_TAG = re.compile(r"<svg\b[^>]*>")
PLACEHOLDER = re.compile(r"\{\{(\w+)\}\}")


class ArtError(Exception):
    """A fault in a source, worded for the artist."""


@dataclass(frozen=True)
class Picture:
    """A self-contained SVG document and the asset path that it is drawn to."""

    path: str
    svg: str

    def attribute(self, name, default=None):
        root = ROOT_TAG.search(self.svg)
        found = root and re.search(rf'\s{name}="([^"]*)"', root.group())
        if not found and default is None:
            raise ArtError(f"{self.path}: the <svg> element has no {name}")
        return found.group(1) if found else default

    def index_entry(self):
        """Size and nine-slice border, in canvas units."""
        border = [number(side) for side in self.attribute("data-border", "0 0 0 0").split()]
        if len(border) != 4:
            raise ArtError(f'{self.path}: data-border must be "left bottom right top"')
        return {"w": number(self.attribute("width")), "h": number(self.attribute("height")), "border": border}


def number(text):
    value = float(text)
    return int(value) if value.is_integer() else value


def with_defs(svg, art_dir, folder):
    """Adds the shared definitions of `folder` and of each folder above it, up to `art_dir`."""
    shared = ""
    for directory in (folder, *folder.parents):
        for defs in sorted(directory.glob(DEFS_FILES)):
            text = defs.read_text(encoding="utf-8")
            shared += text[ROOT_TAG.search(text).end() : text.rindex("</svg>")]
        if directory == art_dir:
            break
    # The first element with an id wins, so appending lets a picture override its folder, and a folder the root.
    end = svg.rindex("</svg>")
    return f"{svg[:end]}<defs>{shared}</defs></svg>"


def fill_placeholders(svg, values, path):
    def value_of(match):
        if match.group(1) not in values:
            raise ArtError(f"{path}: no value for {match.group()}")
        return str(values[match.group(1)])

    return PLACEHOLDER.sub(value_of, svg)


def load_pictures(art_dir):
    """Yields one picture for each source, or for each variant where a palette lies beside it."""
    for source in sorted(art_dir.rglob("[!_]*.svg")):
        svg = with_defs(source.read_text(encoding="utf-8"), art_dir, source.parent)
        palette = {"variants": {"Sprites/" + source.relative_to(art_dir).with_suffix("").as_posix(): {}}}
        if source.with_suffix(".json").exists():
            palette = json.loads(source.with_suffix(".json").read_text(encoding="utf-8"))
        for entry in palette.get("each", [{}]):
            for pattern, own in palette["variants"].items():
                values = palette.get("defaults", {}) | entry | own
                path = fill_placeholders(pattern, values, pattern)
                yield Picture(path, fill_placeholders(svg, values, path))


def render(picture, target):
    """Draws one picture to the PNG file `target`."""
    command = ["rsvg-convert", "--zoom", picture.attribute("data-density", "1")]
    result = subprocess.run(command, input=picture.svg.encode(), capture_output=True, check=False)
    if result.returncode != 0:
        raise ArtError(f"{picture.path}: {result.stderr.decode().strip()}")
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(result.stdout)


def build_pictures(pictures, out_dir, name):
    """Draws the pictures that changed, removes those that `name` no longer has, and writes Index/<name>.json.

    Returns how many were drawn.
    """
    pictures = list(pictures)
    index = {}
    for picture in pictures:
        if picture.path in index:
            raise ArtError(f"{picture.path}: made by two sources")
        index[picture.path] = picture.index_entry()

    by_path = {picture.path: picture for picture in pictures}

    def png(path):
        return out_dir / f"{path}.png"

    drawn = remake(
        out_dir / ".cache" / f"{name}.json",
        {picture.path: hashlib.sha256(picture.svg.encode()).hexdigest() for picture in pictures},
        png,
        lambda path: render(by_path[path], png(path)),
    )
    write_json(out_dir / "Index" / f"{name}.json", index)
    return drawn


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets_dir", type=Path)
    parser.add_argument("out_dir", type=Path)
    args = parser.parse_args()
    try:
        drawn = build_pictures(load_pictures(args.assets_dir / "art"), args.out_dir, "art")
    except ArtError as error:
        sys.exit(f"art: {error}")
    if drawn:
        print(f"art: drew {drawn} pictures")


if __name__ == "__main__":
    main()
