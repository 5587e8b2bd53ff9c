"""Checks of the art build. Run with: python3 -m unittest discover -s tests/assets"""

import json
import struct
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "assets"))
from build_art import ArtError, build_pictures, load_pictures


def svg(body, attributes=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4" {attributes}>{body}</svg>'


class BuildArtTest(unittest.TestCase):
    def setUp(self):
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.art, self.out = root / "art", root / "out"
        self.art.mkdir()

    def write(self, name, text):
        (self.art / name).write_text(text, encoding="utf-8")

    def build(self):
        return build_pictures(load_pictures(self.art), self.out, "art")

    def test_variants_are_drawn_at_their_density_and_indexed_in_units(self):
        self.write("a.svg", svg('<circle r="4" fill="{{ink}}"/>', 'data-density="2" data-border="1 2 3 1"'))
        self.write("a.json", json.dumps({"defaults": {"ink": "red"}, "variants": {"螺丝 (1)": {}, "b": {"ink": "tan"}}}))
        self.build()
        png = (self.out / "螺丝 (1).png").read_bytes()
        self.assertEqual(struct.unpack(">II", png[16:24]), (16, 8))
        self.assertNotEqual(png, (self.out / "b.png").read_bytes())
        index = json.loads((self.out / "Index/art.json").read_text(encoding="utf-8"))
        self.assertEqual(index["b"], {"w": 8, "h": 4, "border": [1, 2, 3, 1]})

    def test_each_entry_gets_every_variant_whose_own_values_win(self):
        self.write("_shapes.svg", svg('<circle r="{{r}}"/>'))
        self.write("a.svg", svg(""))
        each = [{"n": 1, "r": 2}, {"n": 2, "r": 3}]
        variants = {"a{{n}}": {}, "b{{n}}": {"r": 4}}
        self.write("a.json", json.dumps({"defaults": {"r": 1}, "each": each, "variants": variants}))
        radii = {picture.path: picture.svg.split(' r="')[1][0] for picture in load_pictures(self.art)}
        self.assertEqual(radii, {"a1": "2", "a2": "3", "b1": "4", "b2": "4"})

    def test_output_follows_sources_and_shared_definitions(self):
        self.write("_defs.svg", svg('<circle id="dot" r="2"/>'))
        self.write("a.svg", svg('<use href="#dot"/>'))
        self.assertEqual([self.build(), self.build()], [1, 0])
        png = self.out / "Sprites/a.png"
        before = png.read_bytes()
        self.write("_defs.svg", svg('<circle id="dot" r="4"/>'))
        self.build()
        self.assertNotEqual(png.read_bytes(), before)
        (self.art / "a.svg").unlink()
        self.build()
        self.assertFalse(png.exists())

    def test_a_faulty_source_fails_every_run_and_is_named(self):
        for body in ("<g>", '<g fill="{{unset}}"/>'):
            self.write("a.svg", svg(""))
            self.build()
            self.write("a.svg", svg(body))
            for _ in range(2):
                self.assertRaisesRegex(ArtError, "Sprites/a", self.build)


if __name__ == "__main__":
    unittest.main()
