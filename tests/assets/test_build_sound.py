"""Checks of the sound build's balance. Run with: python3 -m unittest discover -s tests/assets"""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "assets"))
from build_sound import SoundError, build_clips, check_balance, load_recipes


def steady(name, length, loudness, loop=False):
    """A recipe for a plain tone, whose every 50 ms is as loud as the whole."""
    return (
        f"[{name}]\nlength = {length}\nloudness = {loudness}\nloop = {'yes' if loop else 'no'}\n"
        f"layers =\n    0 | synth {length} sine 440\n"
    )


class BalanceTest(unittest.TestCase):
    def test_a_clip_too_loud_for_the_music_or_a_sound_of_play_lost_under_it_fails_by_name(self):
        cases = [
            # The screw's 50 ms at 11 dB over the music, the fanfare's half second at 8: both as asked.
            (-19, -22, None),
            (-19, -18, "compelte stands 12.0 dB over the music, more than"),
            (-23, -22, "ScrewUp stands 7.0 dB over the music, less than"),
        ]
        for screw, fanfare, fault in cases:
            with self.subTest(screw=screw, fanfare=fanfare), tempfile.TemporaryDirectory() as root:
                folder, out = Path(root) / "sound", Path(root) / "out"
                folder.mkdir()
                (folder / "clips.ini").write_text(
                    steady("BGM", 2, -30, loop=True) + steady("ScrewUp", 0.3, screw) + steady("compelte", 1, fanfare),
                    encoding="utf-8",
                )
                recipes = load_recipes(folder)
                build_clips(recipes, out)
                if fault is None:
                    check_balance(recipes, out / "AudioClip")
                else:
                    self.assertRaisesRegex(SoundError, fault, check_balance, recipes, out / "AudioClip")


if __name__ == "__main__":
    unittest.main()
