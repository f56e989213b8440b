"""Turns a recipe into samples."""

import zlib

import numpy as np

from .levels import RATE

FRAME = 512
HOP = FRAME // 2
BAND_OCTAVES = 0.45
ROUGHNESS_HZ = 70
RELEASE_SECONDS = 0.012
ROOM_MIX = 0.3
CRACKLES_PER_SECOND = 260

# The first three resonances of each vowel, in Hz.
FORMANTS = {
    "a": (730, 1090, 2440), "e": (530, 1840, 2480), "i": (290, 2250, 3000),
    "o": (480, 800, 2400), "u": (310, 750, 2240), "r": (490, 1350, 1690),
}

# The frequency ratios at which struck things ring.
MODES = {
    "bell": (1, 2.0, 3.01, 4.17, 5.43),
    "metal": (1, 1.47, 2.09, 2.56, 3.39, 4.22, 5.61, 6.83),
    "wood": (1, 1.58, 2.57, 4.1),
    "glass": (1, 2.76, 5.4),
}


def follow(path, count):
    """A path's values at `count` even steps, moving evenly in pitch."""
    return np.exp(np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(path)), np.log(path)))


def wander(count, hertz, random):
    points = int(count / RATE * hertz) + 2
    return np.interp(np.linspace(0, points - 1, count), np.arange(points), random.uniform(-1, 1, points))


def sawtooth(cycles, hertz):
    """A sawtooth whose jump is spread over two samples, which keeps aliasing down."""
    phase, step = cycles % 1, hertz / RATE
    after = np.clip(1 - phase / step, 0, None)
    before = np.clip(1 - (1 - phase) / step, 0, None)
    return 2 * phase - 1 + after**2 - before**2


def ring(ratios, cycles, hertz):
    progress = np.linspace(0, 1, len(cycles))
    audible = [ratio for ratio in ratios if ratio * hertz.max() < RATE / 2]
    return sum(np.sin(2 * np.pi * ratio * cycles) * np.exp(-(ratio - 1) * progress) / ratio**0.7 for ratio in audible)


def oscillate(source, hertz, random):
    count = len(hertz)
    cycles = np.cumsum(hertz) / RATE
    if source in MODES:
        return ring(MODES[source], cycles, hertz)
    match source:
        case "sine":
            return np.sin(2 * np.pi * cycles)
        case "triangle":
            return np.arcsin(np.sin(2 * np.pi * cycles))
        case "saw":
            return sawtooth(cycles, hertz)
        case "square":
            return sawtooth(cycles, hertz) - sawtooth(cycles + 0.5, hertz)
        case "noise":
            return random.standard_normal(count)
        case "crackle":
            grains = random.standard_normal(count) * (random.random(count) < CRACKLES_PER_SECOND / RATE)
            grains[0] = 1
            return np.convolve(grains, random.standard_normal(48) * np.linspace(1, 0, 48))[:count]
    raise ValueError(f"unknown source '{source}'")


def filter_response(layer, pitch, frames):
    """The gain of each frequency (columns) in each frame (rows)."""
    hertz = np.maximum(np.fft.rfftfreq(FRAME, 1 / RATE), 10) / pitch
    response = np.ones((frames, len(hertz)))

    def relative_to(path):
        return hertz / follow(path, frames)[:, None]

    if layer.low:
        response /= np.sqrt(1 + relative_to(layer.low) ** 4)
    if layer.high:
        response /= np.sqrt(1 + relative_to(layer.high) ** -4)
    if layer.band:
        response /= 1 + (np.log2(relative_to(layer.band)) / BAND_OCTAVES) ** 4
    if layer.vowels:
        resonances = zip(*(FORMANTS[vowel] for vowel in layer.vowels))
        response *= 0.04 + sum(1 / (1 + ((relative_to(path) - 1) * 9) ** 2) for path in resonances)
    return response


def apply_filters(samples, layer, pitch):
    """Filters overlapping frames one by one, so that every cut-off can move."""
    if not (layer.low or layer.high or layer.band or layer.vowels):
        return samples
    padded = np.pad(samples, (HOP, FRAME - len(samples) % HOP))
    window = np.sin(np.pi * (np.arange(FRAME) + 0.5) / FRAME)
    frames = np.lib.stride_tricks.sliding_window_view(padded, FRAME)[::HOP] * window
    frames = np.fft.irfft(np.fft.rfft(frames) * filter_response(layer, pitch, len(frames))) * window
    return (frames[:-1, HOP:] + frames[1:, :HOP]).ravel()[: len(samples)]


def envelope(layer, seconds):
    falling = np.clip((seconds - layer.attack) / (layer.length - layer.attack), 0, 1)
    release = max(RELEASE_SECONDS, layer.length * 0.15)
    shape = np.minimum(seconds / layer.attack, 1) * np.exp(-layer.decay * falling)
    shape *= np.minimum((layer.length - seconds) / release, 1)
    if layer.tremolo:
        rate, depth = layer.tremolo
        shape *= 1 - depth * (0.5 - 0.5 * np.cos(2 * np.pi * rate * seconds))
    return shape


def normalized(samples):
    return samples / np.max(np.abs(samples))


def strike(layer, path, pitch, random):
    """One sounding of a layer."""
    count = int(layer.length * RATE)
    seconds = np.arange(count) / RATE
    hertz = follow(path, count) * pitch
    if layer.vibrato:
        rate, depth = layer.vibrato
        hertz *= 1 + depth * np.sin(2 * np.pi * rate * seconds)
    hertz *= 1 + 0.25 * layer.rough * wander(count, ROUGHNESS_HZ * 2, random)
    samples = oscillate(layer.source, hertz, random)
    samples *= 1 + layer.rough * wander(count, ROUGHNESS_HZ, random)
    samples = normalized(apply_filters(samples, layer, pitch) * envelope(layer, seconds))
    return normalized(np.tanh(samples * layer.drive)) if layer.drive else samples


def strikes(layer, pitch, random):
    """Each sounding of a layer, with the sample at which it starts."""
    paths = [(note,) for note in layer.notes] or [layer.hz] * layer.times
    for index, path in enumerate(paths):
        late, detune, softer = layer.scatter * random.uniform((0, -0.5, 0), (1, 0.5, 0.6))
        start = layer.at + layer.every * (index + (late if index else 0))
        gain = layer.gain * layer.fade**index * (1 - softer)
        yield int(start * RATE), gain * strike(layer, path, pitch * 2**detune, random)


def add_room(dry, seconds, random):
    count = int(seconds * RATE)
    noise = np.convolve(random.standard_normal(count), np.hanning(9), "same")
    impulse = noise * np.exp(-6.5 * np.arange(count) / count)
    impulse *= ROOM_MIX / np.sqrt(np.sum(impulse**2)) / 2
    impulse[0] = 1
    size = 1 << (len(dry) + count).bit_length()
    return np.fft.irfft(np.fft.rfft(dry, size) * np.fft.rfft(impulse, size))[: len(dry) + count]


def wrap_around(samples, count):
    """Cuts a loop to `count` samples; what rings on past its end is heard over its start."""
    looped = np.zeros((count, *samples.shape[1:]), samples.dtype)
    for start in range(0, len(samples), count):
        lap = samples[start : start + count]
        looped[: len(lap)] += lap
    return looped


def trim_silence(samples):
    """A silent tail would hold one of the battle's few voices for nothing."""
    end = np.flatnonzero(np.abs(normalized(samples)) > 0.002)[-1] + 1
    return samples[:end] * np.minimum(np.arange(end)[::-1] / (0.003 * RATE), 1)


def render(recipe):
    # The name is the seed, so that a bake is repeatable and variants of one recipe differ.
    random = np.random.default_rng(zlib.crc32(recipe.name.encode()))
    parts = [part for layer in recipe.layers for part in strikes(layer, recipe.pitch, random)]
    mix = np.zeros(max(start + len(samples) for start, samples in parts))
    for start, samples in parts:
        mix[start : start + len(samples)] += samples
    if recipe.room:
        mix = add_room(mix, recipe.room, random)
    return wrap_around(mix, int(recipe.loop * RATE)) if recipe.loop else trim_silence(mix)
