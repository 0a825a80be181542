"""Turns a written tune into a seamless loop.

Notation: bars are separated by '|' and steps by spaces; a bar's steps share its length evenly, and 'x/y' halves a step.
'-' holds the note before and '.' rests. In a melody, 1 to 7 are degrees of the scale, followed by ' (octave up), a comma
(octave down), # or b. A chord is a degree, followed by M (major), m (minor) or 7. In an accompaniment, 1, 3, 5 and 8 are
tones of the current chord and c is all of it. In a drum line, x is a hit and o a soft one.
"""
from dataclasses import dataclass
from functools import lru_cache

import numpy as np

import instruments
from synth import RATE, band, hertz, reverb, rms, uniform, wrap

LEVEL = 0.07  # Mean level of every tune; low enough for the effects to stand out over it.

MAJOR = (0, 2, 4, 5, 7, 9, 11)
MINOR = (0, 2, 3, 5, 7, 8, 10)
DORIAN = (0, 2, 3, 5, 7, 9, 10)
LYDIAN = (0, 2, 4, 6, 7, 9, 11)


@dataclass
class Tune:
    tempo: float  # Beats a minute.
    key: int  # MIDI note of the melody's first degree.
    scale: tuple
    a: tuple  # (chords, melody)
    b: tuple
    form: str  # Sections in order. A repeat is doubled by the other lead instrument.
    leads: tuple  # The instruments of A and B.
    comping: tuple  # (instrument, pattern in A, pattern in B)
    bass: tuple
    drums: dict  # Drum -> pattern, or (pattern in A, pattern in B).
    beats: int = 4
    swing: float = 0.0  # Delay of each off-beat, in beats.
    room: float = 0.25
    drum_level: float = 0.5

    def pitch(self, degree):
        return self.scale[degree % 7] + 12 * (degree // 7)

    def melody_note(self, token):
        shifts = {"'": 12, ",": -12, "#": 1, "b": -1}
        return self.key + self.pitch(int(token[0]) - 1) + sum(shifts[mark] for mark in token[1:])

    def chord(self, token):
        degree = int(token[0]) - 1
        tones = [self.key + self.pitch(degree + step) for step in (0, 2, 4, 6)]
        if "M" in token or "m" in token:
            tones[1:3] = tones[0] + (4 if "M" in token else 3), tones[0] + 7
        return tones if token[1:].endswith("7") else tones[:3]


def _notes(line, beats):
    """[start in beats, length in beats, token] for each sounding step."""
    notes = []
    for bar, text in enumerate(line.split("|")):
        steps = text.split()
        if len(steps) not in (1, 2, beats, beats * 2, beats * 4):
            raise ValueError(f"bar '{text}' does not fit {beats} beats")
        for index, step in enumerate(steps):
            tokens = step.split("/")
            length = beats / len(steps) / len(tokens)
            for part, token in enumerate(tokens):
                if token == "-":
                    notes[-1][1] += length
                else:
                    notes.append([bar * beats + (index * len(tokens) + part) * length, length, token])
    return [note for note in notes if note[2] != "."]


def _fold(note, lowest):
    """The same note within the octave above `lowest`, which keeps chord changes smooth."""
    return lowest + (note - lowest) % 12


def _chord_tones(token, chord, lowest):
    if token == "c":
        return sorted(_fold(note, lowest) for note in chord)
    root = _fold(chord[0], lowest)
    interval = {"1": 0, "3": chord[1] - chord[0], "5": chord[2] - chord[0], "8": 12}[token[0]]
    return [root + interval + 12 * (token.count("'") - token.count(","))]


@lru_cache(maxsize=512)
def _play(instrument, note, seconds):
    return instrument(hertz(note), seconds)


class _Track:
    """One voice of the tune, to be scaled to its place in the mix."""

    def __init__(self, tune, seconds):
        self.tune = tune
        self.samples = np.zeros(int((seconds + 6) * RATE))

    def add(self, beat, signal, level=1.0, late=0.0):
        swung = beat + (self.tune.swing if beat % 1 == 0.5 else 0)
        accent = (1.0 if beat % 1 == 0 else 0.85) * uniform(0.9, 1.0)
        self.samples[int((swung * 60 / self.tune.tempo + late) * RATE):][:len(signal)] += signal * level * accent

    def play(self, instrument, beat, length, notes, level=1.0):
        for index, note in enumerate(notes):
            self.add(beat, _play(instrument, note, 0.88 * length * 60 / self.tune.tempo), level, late=0.007 * index)

    def at_level(self, level):
        sounding = self.samples[np.abs(self.samples) > 1e-3]
        return self.samples * level / rms(sounding) if len(sounding) else self.samples


def render(tune):
    sections = [tune.a if letter == "A" else tune.b for letter in tune.form]
    seconds = sum(chords.count("|") + 1 for chords, _ in sections) * tune.beats * 60 / tune.tempo
    lead_a, lead_b, double, comping, pad, bass, drums = (_Track(tune, seconds) for _ in range(7))
    start = 0
    for index, (chord_line, melody) in enumerate(sections):
        if chord_line.count("|") != melody.count("|"):
            raise ValueError(f"chords and melody differ in length: {melody}")
        side = "AB".index(tune.form[index])
        bars = chord_line.count("|") + 1
        chords = [(beat, length, tune.chord(token)) for beat, length, token in _notes(chord_line, tune.beats)]

        def repeated(pattern):
            return _notes("|".join([pattern] * (bars // (pattern.count("|") + 1))), tune.beats)

        for beat, length, token in _notes(melody, tune.beats):
            note = [tune.melody_note(token)]
            (lead_a, lead_b)[side].play(tune.leads[side], start + beat, length, note)
            if tune.form[index] in tune.form[:index]:
                double.play(tune.leads[1 - side], start + beat, length, [note[0] - 12])
        for track, (instrument, *patterns), lowest in ((comping, tune.comping, 55), (bass, tune.bass, 36)):
            for beat, length, token in repeated(patterns[side]):
                chord = [tones for begins, _, tones in chords if begins <= beat][-1]
                track.play(instrument, start + beat, length, _chord_tones(token, chord, lowest))
        for beat, length, chord in chords:
            pad.play(instruments.pad, start + beat, length, _chord_tones("c", chord, 57), (0.4, 1.0)[side])
        for drum, patterns in tune.drums.items():
            for beat, _, token in repeated(patterns if isinstance(patterns, str) else patterns[side]):
                drums.add(start + beat, drum(), 1.0 if token == "x" else 0.5)
        drums.add(start, instruments.cymbal(), 0.5, late=0.005)
        start += bars * tune.beats
        if instruments.snare in tune.drums:
            for step in range(1, 4):
                drums.add(start - 1 + step / 4, instruments.snare(), 0.2 + 0.15 * step)

    roomy = lead_a.at_level(1) + lead_b.at_level(1) + double.at_level(0.45) + comping.at_level(0.5) + pad.at_level(0.27)
    loop = wrap(reverb(roomy, tune.room, 1 + 3 * tune.room), seconds) + wrap(bass.at_level(0.72), seconds)
    loop = band(loop + wrap(reverb(drums.at_level(tune.drum_level), 0.1), seconds), 35, 12000)
    return loop * LEVEL / rms(loop)
