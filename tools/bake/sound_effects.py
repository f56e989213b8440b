"""Bakes the recipes in audio/effects into one levelled WAV file each."""

import sys
import wave
from pathlib import Path

from sound import levels, recipes, synth

LOUDNESS_WINDOW_SECONDS = 0.15


def bake(recipe, folder):
    samples = synth.render(recipe)
    samples = levels.amplify(samples, recipe.level - levels.loudness(samples, LOUDNESS_WINDOW_SECONDS))
    with wave.open(str(folder / f"{recipe.name}.wav"), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(levels.RATE)
        file.writeframes(levels.to_pcm(samples))


def main(content, baked):
    folder = baked / "audio"
    folder.mkdir(parents=True, exist_ok=True)
    for stale in folder.glob("*.wav"):
        stale.unlink()
    for recipe in recipes.read_recipes(sorted((content / "audio/effects").glob("*.sfx"))):
        try:
            bake(recipe, folder)
        except (ValueError, KeyError) as error:
            raise SystemExit(f"{recipe.name}: {error}") from error


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
