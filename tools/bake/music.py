"""Bakes the ABC scores in audio/music into levelled Ogg files that loop without a seam."""

import re
import subprocess
import sys
import tempfile
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from fractions import Fraction
from pathlib import Path

import numpy as np

from sound import levels, synth

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
LEVEL = -24  # Mean power in dB: below the effects, which must carry over it.
SYNTH_SETTINGS = ("synth.reverb.room-size=0.55", "synth.reverb.level=0.7", "synth.chorus.active=0")


def header(score, letter):
    return re.search(rf"^{letter}:\s*(\S+)", score, re.MULTILINE)[1]


def loop_seconds(score):
    """The written length of a score, from its tempo, its order of parts and the bars in each part."""
    bars = {}
    for name, body in re.findall(r"^P:([A-Z])$(.*?)(?=^P:|\Z)", score, re.MULTILINE | re.DOTALL):
        voices = Counter()
        for voice, line in re.findall(r"^V:(\d)$(.*?)(?=^V:|\Z)", body, re.MULTILINE | re.DOTALL):
            voices[voice] += line.count("|")
        if len(set(voices.values())) != 1:
            raise ValueError(f"the voices of part {name} differ in length: {dict(voices)}")
        bars[name] = voices["1"]
    beat, per_minute = header(score, "Q").split("=")
    beats = sum(bars[name] for name in header(score, "P")) * Fraction(header(score, "M")) / Fraction(beat)
    return float(beats * 60 / int(per_minute))


def perform(path):
    """The score as stereo samples, with the ringing of its last notes."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
        report = subprocess.run(["abc2midi", path, "-o", midi], check=True, capture_output=True, text=True).stdout
        if re.search("Error|Warning", report):
            raise ValueError(report)
        settings = [word for setting in SYNTH_SETTINGS for word in ("-o", setting)]
        output = ["-r", str(levels.RATE), "-T", "raw", "-O", "float", "-F", raw]
        subprocess.run(["fluidsynth", "-niq", *settings, *output, SOUND_FONT, midi], check=True, capture_output=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2)


def bake(path, folder):
    try:
        samples = synth.wrap_around(perform(path), round(loop_seconds(path.read_text()) * levels.RATE))
        samples = levels.amplify(samples, LEVEL - 10 * np.log10(np.mean(samples**2) + 1e-20))
    except ValueError as error:
        raise SystemExit(f"{path}: {error}") from error
    pcm = ["-t", "s16", "-r", str(levels.RATE), "-c", "2", "-"]
    subprocess.run(["sox", "-R", *pcm, "-C", "2", folder / f"{path.stem}.ogg"], input=levels.to_pcm(samples), check=True)


def main(content, baked):
    folder = baked / "audio"
    folder.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor() as pool:
        list(pool.map(lambda path: bake(path, folder), sorted((content / "audio/music").glob("*.abc"))))


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
