"""Pitched instruments take (frequency, seconds held); drums take nothing."""
import numpy as np

from synth import RATE, SAW, SQUARE, TAU, TRIANGLE, decay, fade, glide, mix, noise, struck, times, tone


def _vibrato(frequency, seconds, depth):
    t = times(seconds)
    return frequency * (1 + depth * np.sin(TAU * 5.4 * t) * np.clip((t - 0.12) * 4, 0, 1))


def _blown(frequency, seconds, harmonics, attack, vibrato=0.005):
    seconds += 0.06
    signal = tone(_vibrato(frequency, seconds, vibrato), seconds, harmonics)
    return fade(signal * (0.72 + 0.28 * np.exp(-times(seconds) * 5)), attack, 0.08)


def _string(frequency, seconds, ring, place, slope):
    """A string plucked at a share of its length. High harmonics die first."""
    modes = [(n, np.sin(np.pi * n * place) / n ** slope, ring / n ** 0.8) for n in range(1, 13)]
    return fade(struck(frequency, seconds + 0.15, modes), 0.002, 0.15)


def marimba(f, seconds):
    return struck(f, 0.9, [(1, 1, 0.2), (3.97, 0.35, 0.05), (9.9, 0.1, 0.015)])


def xylophone(f, seconds):
    return struck(f, 0.6, [(1, 1, 0.13), (3, 0.45, 0.05), (6.1, 0.2, 0.02)])


def bell(f, seconds):
    return struck(f, 1.8, [(1, 1, 0.42), (2, 0.22, 0.25), (4, 0.16, 0.1), (5.43, 0.07, 0.05)])


def glass(f, seconds):
    return struck(f, 2.4, [(1, 0.6, 0.6), (1.003, 0.4, 0.6), (3, 0.12, 0.3), (6.3, 0.05, 0.08)])


def steel_pan(f, seconds):
    return fade(struck(f, 1.1, [(1, 1, 0.26), (2.004, 0.65, 0.22), (3.01, 0.28, 0.12), (4.03, 0.12, 0.08)]), 0.007)


def guitar(f, seconds):
    return _string(f, seconds, 0.55, 0.21, 1.25)


def harp(f, seconds):
    return _string(f, 1.3, 0.5, 0.38, 1.7)


def pizzicato(f, seconds):
    return _string(f, 0.3, 0.12, 0.3, 1.15)


def harpsichord(f, seconds):
    return _string(f, seconds, 0.8, 0.11, 0.95)


def electric_piano(f, seconds):
    t = times(seconds + 0.2)
    return fade(np.sin(TAU * f * t + 1.4 * np.exp(-t * 4) * np.sin(TAU * f * t)) * np.exp(-t * 1.8), 0.003, 0.2)


def flute(f, seconds):
    return _blown(f, seconds, (1, 0.3, 0.13, 0.04), 0.035)


def whistle(f, seconds):
    return _blown(f, seconds, (1, 0.05, 0.02), 0.03, 0.009)


def clarinet(f, seconds):
    return _blown(f, seconds, (1, 0.05, 0.5, 0.08, 0.22, 0.03, 0.07), 0.022, 0.002)


def chip(f, seconds):
    return _blown(f, seconds, SQUARE[:7], 0.005)


def organ(f, seconds):
    return _blown(f, seconds, (1, 0.7, 0.4, 0.3, 0, 0.15, 0, 0.1), 0.008, 0.003)


def brass(f, seconds):
    seconds += 0.07
    t = times(seconds)
    opening = 0.4 + 0.45 * (1 - np.exp(-t * 35)) * (0.75 + 0.25 * np.exp(-t * 4))
    phase = TAU * np.cumsum(_vibrato(f, seconds, 0.004)) / RATE
    return fade(sum(np.sin(n * phase) * opening ** n / n ** 0.6 for n in range(1, 12) if n * f < RATE * 0.45), 0.015, 0.08)


def strings(f, seconds):
    seconds += 0.12
    return fade(sum(tone(f * detune, seconds, SAW[:8]) * level for detune, level in ((0.996, 0.4), (1, 1), (1.005, 0.4))), 0.04, 0.14)


def pad(f, seconds):
    seconds += 0.5
    return fade(sum(tone(f * detune, seconds, (1, 0.35, 0.18, 0.07)) for detune in (0.997, 1, 1.004)), 0.35, 0.6)


def bass(f, seconds):
    return _string(f, seconds * 0.8, 0.6, 0.27, 1.3)


def tuba(f, seconds):
    return _blown(f, seconds * 0.7, (1, 0.8, 0.5, 0.25, 0.1), 0.018, 0)


def synth_bass(f, seconds):
    return fade(struck(f, seconds + 0.03, [(n, 1 / n, 0.9 / n) for n in range(1, 17)]), 0.003, 0.04)


def soft_bass(f, seconds):
    return decay(fade(tone(f, seconds + 0.1, (1, 0.4, *TRIANGLE[2:])), 0.01, 0.15), 1.4)


def kick():
    return decay(tone(48 + 110 * np.exp(-times(0.3) * 38), 0.3), 0.08)


def snare():
    return mix(0.8 * decay(noise(0.25, 900, 7000), 0.05), 0.35 * struck(195, 0.2, [(1, 1, 0.035), (1.7, 0.5, 0.03)]))


def clap():
    return 0.8 * mix(*[(i * 0.011, decay(noise(0.2, 900, 3500), ring)) for i, ring in enumerate((0.006, 0.006, 0.04))])


def hat():
    return 0.3 * decay(noise(0.1, 7000), 0.015)


def open_hat():
    return 0.25 * decay(noise(0.3, 6500), 0.07)


def shaker():
    return 0.28 * decay(noise(0.14, 4500, 10000), 0.028, 0.015)


def sleigh_bells():
    return 0.06 * mix(*[(i * 0.007, struck(5200 + 370 * i, 0.3, [(1, 1, 0.06), (1.37, 0.6, 0.04)])) for i in range(6)])


def woodblock():
    return 0.3 * struck(980, 0.12, [(1, 1, 0.018), (2.4, 0.4, 0.008)])


def conga():
    return 0.45 * decay(tone(glide(0.25, 290, 245, 240), 0.25, (1, 0.2)), 0.05)


def tom():
    return mix(0.8 * decay(tone(glide(0.5, 135, 92, 85), 0.5, (1, 0.25)), 0.12), 0.3 * decay(noise(0.1, 200, 1800), 0.02))


def cymbal():
    return 0.35 * decay(noise(1.6, 4000, 12000), 0.35)
