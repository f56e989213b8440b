"""Loudness measuring and levelling, so that sounds can be mixed without a volume for each."""

import numpy as np

RATE = 44100
CEILING = 0.84  # About -1.5 dB, which leaves room for resampling and for a lossy encoder's overshoot.
KNEE = 0.55
MOST_OVERDRIVE = 1.6  # How far past the ceiling a peak may be before it is rounded off; more would be heard.
WEIGHTING_CORNER_HZ = 140


def loudness(mono, window_seconds):
    """The power of the loudest window in dB, with the bass that small speakers lose discounted."""
    window = int(window_seconds * RATE)
    size = 1 << max(len(mono), window).bit_length()
    hertz = np.fft.rfftfreq(size, 1 / RATE)
    heard = np.fft.irfft(np.fft.rfft(mono, size) * hertz / np.hypot(hertz, WEIGHTING_CORNER_HZ))
    energy = np.concatenate(([0], np.cumsum(heard**2)))
    return 10 * np.log10(np.max(energy[window:] - energy[:-window]) / window + 1e-20)


def amplify(samples, decibels):
    """Changes the level as far as the ceiling allows, rounding off the few peaks above the knee."""
    peak = np.max(np.abs(samples))
    if not peak > 1e-6:
        raise ValueError("the sound is silent")
    samples = samples * min(10 ** (decibels / 20), MOST_OVERDRIVE * CEILING / peak)
    peaks = np.abs(samples) > KNEE
    headroom = CEILING - KNEE
    excess = np.abs(samples[peaks]) - KNEE
    samples[peaks] = np.sign(samples[peaks]) * (KNEE + headroom * np.tanh(excess / headroom))
    return samples


def to_pcm(samples):
    return np.round(samples * 32767).astype("<i2").tobytes()
