#!/usr/bin/env python3
"""Turns the recipes in ASSETS_DIR/sound into OUT_DIR/AudioClip/<name>.ogg. See assets/sound/README.md."""

import argparse
import array
import configparser
import hashlib
import math
import os
import re
import subprocess
import sys
import tempfile
from dataclasses import dataclass
from pathlib import Path

from remake import remake

RATE = 44100
SOUNDFONT = os.environ.get("QUILLON_SOUNDFONT", "/usr/share/sounds/sf2/TimGM6mb.sf2")
WORKING_FORMAT = ["-r", RATE, "-c", 2, "-e", "floating-point", "-b", 32]
SILENCE_DB = -60.0
CEILING_DB = -1.0
TAIL_SECONDS = 4
FADE_OUT_SHARE = 0.2
# The balance of the mix, against the music's RMS level over its whole loop. No clip's loudest half second stands
# more than MOST_OVER_MUSIC_DB over it, which leaves a little room for clips that sound together; and the sounds of
# play, which come all the time, stand at least LEAST_OVER_MUSIC_DB over it in their loudest 50 ms.
MUSIC = "BGM"
SOUNDS_OF_PLAY = ("ScrewUp", "ScrewDown", "woodBlock", "BlockFall", "CoinCollect")
MOST_OVER_MUSIC_DB = 10.0
LEAST_OVER_MUSIC_DB = 8.0


class SoundError(Exception):
    """A fault in a recipe, worded for its author."""


@dataclass(frozen=True)
class Recipe:
    """All that decides how one clip sounds. `tune` is the ABC text itself."""

    name: str
    length: float
    loudness: float
    loop: bool
    layers: str
    tune: str
    transpose: int
    finish: str


def load_recipes(folder):
    sections = configparser.ConfigParser(interpolation=None)
    sections.read_string((folder / "clips.ini").read_text(encoding="utf-8"), "clips.ini")
    recipes = []
    for name in sections.sections():
        keys = sections[name]
        unknown = set(keys) - set(Recipe.__annotations__)
        if unknown:
            raise SoundError(f"{name}: unknown keys {sorted(unknown)}")
        if "layers" not in keys and "tune" not in keys:
            raise SoundError(f"{name}: needs layers or a tune")
        recipes.append(
            Recipe(
                name=name,
                length=sections.getfloat(name, "length"),
                loudness=sections.getfloat(name, "loudness"),
                loop=keys.getboolean("loop", False),
                layers=keys.get("layers", ""),
                tune=(folder / "tunes" / keys["tune"]).read_text(encoding="utf-8") if "tune" in keys else "",
                transpose=keys.getint("transpose", 0),
                finish=keys.get("finish", ""),
            )
        )
    return recipes


def run(*command, fatal_words):
    """Returns what the command printed. These tools report some faults only in words, and still exit with 0."""
    done = subprocess.run([str(part) for part in command], capture_output=True, text=True, check=False)
    printed = done.stdout + done.stderr
    if done.returncode != 0 or re.search(fatal_words, printed, re.IGNORECASE):
        raise SoundError(f"{command[0]}: {printed.strip()}")
    return printed


def sox(*arguments):
    # -R fixes the seeds of the noise and of the Ogg stream, so that a recipe always gives the same bytes.
    return run("sox", "-R", *arguments, fatal_words="clipped")


def mix(tracks, target, *effects):
    inputs = [part for track in tracks for part in ("-v", 1, track)]
    sox(*(["-m"] if len(tracks) > 1 else []), *inputs, *WORKING_FORMAT, target, *effects)
    return target


def measure(track):
    """The peak and the RMS level of the loudest 50 ms, in dBFS."""
    # The meter ignores its first few windows, which would be the whole of a click.
    table = sox(track, "-n", "pad", 0.5, 0.5, "stats", "-w", 0.05)
    return tuple(float(re.search(rf"{row} dB\s+(\S+)", table).group(1)) for row in ("Pk lev", "RMS Pk"))


def rms_level(track):
    """The RMS level of the whole track, in dBFS."""
    return float(re.search(r"RMS lev dB\s+(\S+)", sox(track, "-n", "stats")).group(1))


def loudest_half_second(track):
    """The RMS level of the loudest half second, in dBFS, the track's channels taken together."""
    done = subprocess.run(["sox", track, "-t", "f32", "-c", "1", "-"], capture_output=True, check=True)
    samples = array.array("f", done.stdout)
    window = RATE // 2
    squares = [0.0] * max(len(samples), window)
    for index, sample in enumerate(samples):
        squares[index] = sample * sample
    total = sum(squares[:window])
    loudest = total
    for index in range(window, len(squares)):
        total += squares[index] - squares[index - window]
        loudest = max(loudest, total)
    return 10 * math.log10(max(loudest / window, 1e-12))


def check_balance(recipes, clips):
    """Fails, naming each clip, if the clips do not stand to the music as the constants above ask."""
    music = rms_level(clips / f"{MUSIC}.ogg")
    faults = []
    for recipe in recipes:
        if recipe.name == MUSIC:
            continue
        clip = clips / f"{recipe.name}.ogg"
        over = loudest_half_second(clip) - music
        if over > MOST_OVER_MUSIC_DB:
            faults.append(f"{recipe.name} stands {over:.1f} dB over the music, more than {MOST_OVER_MUSIC_DB}")
        if recipe.name in SOUNDS_OF_PLAY:
            over = measure(clip)[1] - music
            if over < LEAST_OVER_MUSIC_DB:
                faults.append(f"{recipe.name} stands {over:.1f} dB over the music, less than {LEAST_OVER_MUSIC_DB}")
    if faults:
        raise SoundError("; ".join(faults))


def synthesise_layers(recipe, scratch):
    tracks = []
    for layer in recipe.layers.strip().splitlines():
        starts, _, effects = layer.partition("|")
        for start in starts.split():
            tracks.append(scratch / f"layer{len(tracks)}.wav")
            sox("-r", RATE, "-c", 1, "-n", *WORKING_FORMAT, tracks[-1], *effects.split(), "pad", start)
    return tracks


def play_tune(recipe, scratch):
    score, midi, track = (scratch / f"tune.{extension}" for extension in ("abc", "mid", "wav"))
    # Ahead of the key, which ends the tune's header, the directive holds for every voice.
    score.write_text(recipe.tune.replace("\nK:", f"\n%%MIDI transpose {recipe.transpose}\nK:", 1), encoding="utf-8")
    run("abc2midi", score, "-o", midi, fatal_words="error|warning")
    dry = ["--reverb=0", "--chorus=0", "--gain=0.3"]
    run("fluidsynth", "-niq", *dry, "-r", RATE, "-O", "float", "-F", track, SOUNDFONT, midi, fatal_words="error")
    return track


def fold_into_loop(track, length, scratch):
    """Lays what rings on past the end over the beginning, just as it would sound on the second time round."""
    samples = f"{round(length * RATE)}s"
    tail = mix([track], scratch / "tail.wav", "trim", samples)
    return mix([track, tail], scratch / "loop.wav", "trim", 0, samples)


def render(recipe, target, scratch):
    tracks = synthesise_layers(recipe, scratch) + ([play_tune(recipe, scratch)] if recipe.tune else [])
    track = mix(tracks, scratch / "mix.wav", "pad", 0, TAIL_SECONDS, *recipe.finish.split())
    if recipe.loop:
        track = fold_into_loop(track, recipe.length, scratch)
    else:
        track = mix([track], scratch / "cut.wav", "fade", "h", 0, recipe.length, recipe.length * FADE_OUT_SHARE)

    _, loudness = measure(track)
    if loudness < SILENCE_DB:
        raise SoundError("is silent")
    sox(track, "-C", 5, "--comment", "", target, "gain", recipe.loudness - loudness)
    # Encoding moves the peaks, so it is the finished file that counts.
    peak, _ = measure(target)
    if peak > CEILING_DB:
        raise SoundError(f"peaks at {peak} dB, above the ceiling of {CEILING_DB} dB")


def build_clips(recipes, out_dir):
    """Renders the clips whose recipe has changed, and returns how many those were."""
    clips, stamps = out_dir / "AudioClip", out_dir / ".cache" / "sound.json"
    for folder in (clips, stamps.parent):
        folder.mkdir(parents=True, exist_ok=True)

    def ogg(name):
        return clips / f"{name}.ogg"

    by_name = {recipe.name: recipe for recipe in recipes}

    def build(name):
        recipe = by_name[name]
        try:
            with tempfile.TemporaryDirectory() as scratch:
                render(recipe, ogg(recipe.name), Path(scratch))
        except SoundError as error:
            raise SoundError(f"{recipe.name}: {error}") from None

    method = Path(__file__).read_bytes() + SOUNDFONT.encode()
    hashes = {recipe.name: hashlib.sha256(method + repr(recipe).encode()).hexdigest() for recipe in recipes}
    return remake(stamps, hashes, ogg, build, first=lambda name: -by_name[name].length)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets_dir", type=Path)
    parser.add_argument("out_dir", type=Path)
    args = parser.parse_args()
    try:
        recipes = load_recipes(args.assets_dir / "sound")
        made = build_clips(recipes, args.out_dir)
        check_balance(recipes, args.out_dir / "AudioClip")
    except (SoundError, configparser.Error, OSError, ValueError) as error:
        sys.exit(f"sound: {error}")
    if made:
        print(f"sound: made {made} clips")


if __name__ == "__main__":
    main()
