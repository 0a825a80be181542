"""Building blocks of every sound: oscillators, envelopes, filters and reverb. A signal is a numpy array."""
import numpy as np

RATE = 32000
TAU = 2 * np.pi
_random = np.random.default_rng(0)


def reseed(name):
    """Makes a sound's noise depend on its name alone, so that remaking it gives the same file."""
    global _random
    _random = np.random.default_rng(list(name.encode()))


def uniform(low, high):
    return _random.uniform(low, high)


def hertz(midi):
    return 440 * 2 ** ((midi - 69) / 12)


def times(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def glide(seconds, *points):
    """Passes through evenly spaced positive values, by ratios as the ear hears them."""
    t = times(seconds)
    return np.exp(np.interp(t, np.linspace(0, seconds, len(points)), np.log(points)))


def tone(frequency, seconds, harmonics=(1,)):
    """Harmonics of a fixed or changing frequency. Those above the audible limit are left out."""
    frequency = frequency * np.ones_like(times(seconds))
    phase = TAU * np.cumsum(frequency) / RATE
    return sum(level * np.sin(n * phase) * (n * frequency < RATE * 0.45)
               for n, level in enumerate(harmonics, 1) if level)


SAW = [1 / n for n in range(1, 17)]
SQUARE = [n % 2 / n for n in range(1, 12)]
TRIANGLE = (1, 0, -1 / 9, 0, 1 / 25)


def struck(frequency, seconds, modes):
    """A struck body. Each mode is (frequency ratio, level, seconds to fall to a third)."""
    t = times(seconds)
    return fade(sum(level * np.sin(TAU * frequency * ratio * t) * np.exp(-t / ring)
                    for ratio, level, ring in modes if frequency * ratio < RATE * 0.45), 0.001, 0.02)


def fade(signal, attack=0.003, release=0.02):
    t = np.arange(len(signal)) / RATE
    return signal * np.minimum(1, t / attack) * np.minimum(1, t[::-1] / release)


def decay(signal, ring, attack=0.002):
    return fade(signal * np.exp(-np.arange(len(signal)) / RATE / ring), attack, 0.01)


def swell(signal, peak=0.5):
    """Rises smoothly to full level at the given share of the length, then falls."""
    return signal * np.sin(np.interp(np.linspace(0, 1, len(signal)), [0, peak, 1], [0, np.pi / 2, np.pi])) ** 2


def band(signal, low, high):
    """Keeps a band of frequencies. Circular, so a loop stays seamless."""
    f = np.fft.rfftfreq(len(signal), 1 / RATE) + 1e-6
    return np.fft.irfft(np.fft.rfft(signal) / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 4)), len(signal))


def noise(seconds, low=20, high=RATE):
    signal = band(_random.standard_normal(int(seconds * RATE)), low, high)
    return signal / signal.std() / 3


def wind(seconds, *centres, damping=0.5):
    """Noise through a resonant filter whose centre glides."""
    source = noise(seconds)
    out = np.empty_like(source)
    low = middle = 0.0
    for i, f in enumerate(2 * np.sin(np.pi * glide(seconds, *centres) / RATE)):
        low += f * middle
        middle += f * (source[i] - low - damping * middle)
        out[i] = middle
    return out / out.std() / 3


def mix(*parts):
    """Adds signals. A part is a signal, or (start in seconds, signal)."""
    parts = [part if isinstance(part, tuple) else (0, part) for part in parts]
    out = np.zeros(max(int(start * RATE) + len(signal) for start, signal in parts))
    for start, signal in parts:
        out[int(start * RATE):][:len(signal)] += signal
    return out


def wrap(signal, seconds):
    """Folds whatever rings past the end of a loop onto its start."""
    length = round(seconds * RATE)
    return np.pad(signal, (0, -len(signal) % length)).reshape(-1, length).sum(0)


def reverb(signal, wet, seconds=1.0):
    response = fade(noise(seconds, 250, 4500) * np.exp(-6 * times(seconds) / seconds), 0.025, 0.05)
    response /= np.sqrt((response ** 2).sum())
    length = len(signal) + len(response)
    size = 1 << length.bit_length()
    return mix(signal, wet * np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(response, size))[:length])


def rms(signal):
    return np.sqrt(np.mean(signal ** 2))


def loudest(signal, seconds=0.1):
    """Level of the loudest stretch, which is how the ear compares short sounds."""
    window = int(seconds * RATE)
    energy = np.cumsum(np.pad(signal, window) ** 2)
    return np.sqrt((energy[window:] - energy[:-window]).max() / window)


def limit(signal, knee=0.55, ceiling=0.8):
    """Rounds off peaks above the knee. The ceiling leaves room for the encoder's overshoot."""
    over = np.maximum(np.abs(signal) - knee, 0)
    return np.clip(signal, -knee, knee) + np.sign(signal) * (ceiling - knee) * np.tanh(over / (ceiling - knee))
