"""The game's sound effects: name -> (loudness in dB against the common level, recipe). Names ending in _loop are seamless."""
import numpy as np

from instruments import bell, brass, chip, clarinet, cymbal, glass, harp, marimba, snare, xylophone
from synth import (SAW, SQUARE, TAU, TRIANGLE, band, decay, fade, glide, hertz, mix, noise, reverb, struck, swell, times,
                   tone, uniform, wind, wrap)


def sweep(seconds, *frequencies, ring=None, harmonics=TRIANGLE):
    return decay(tone(glide(seconds, *frequencies), seconds, harmonics), ring or seconds / 2.5, 0.004)


def wobble(seconds, rate, depth, *frequencies, harmonics=TRIANGLE):
    return tone(glide(seconds, *frequencies) * (1 + depth * np.sin(TAU * rate * times(seconds))), seconds, harmonics)


def hiss(ring, low, high):
    return decay(noise(ring * 6, low, high), ring)


def thud(frequency, ring):
    return sweep(ring * 5, frequency * 1.6, frequency, frequency * 0.8, frequency * 0.7, ring=ring, harmonics=(1, 0.3))


def knock(frequency, ring=0.03):
    return mix(struck(frequency, ring * 6, [(1, 1, ring), (2.3, 0.6, ring * 0.6), (3.9, 0.3, ring * 0.3)]), 0.4 * hiss(0.005, 800, 5000))


def clang(frequency, ring):
    modes = [(1, 1, ring), (1.59, 0.7, ring * 0.8), (2.76, 0.6, ring * 0.6), (4.1, 0.4, ring * 0.4), (5.4, 0.3, ring * 0.3)]
    return mix(0.5 * struck(frequency, ring * 6, modes), 0.5 * hiss(0.008, 1500, 8000))


def scatter(count, seconds, grain):
    """Grains that thin out and grow fainter."""
    shares = [uniform(0, 1) ** 1.5 for _ in range(count)]
    return mix(*[(share * seconds, (1 - 0.8 * share) * grain()) for share in shares])


def bubble(low=400, high=1100):
    frequency = uniform(low, high)
    return sweep(0.09, frequency, frequency * 1.9, harmonics=(1,))


def sparkles(count, seconds):
    return 0.2 * scatter(count, seconds, lambda: struck(hertz((91, 96, 98, 100, 103)[int(uniform(0, 5))]), 0.4, [(1, 1, 0.08)]))


def run(instrument, step, *notes, last=None):
    """MIDI notes one after another. A tuple is a chord and None a rest."""
    lengths = [step * 0.85] * (len(notes) - 1) + [last or step]
    return mix(*[(index * step, instrument(hertz(note), lengths[index]))
                 for index, chord in enumerate(notes) if chord for note in np.atleast_1d(chord)])


def boom(ring):
    return np.tanh(1.6 * mix(thud(62, ring * 0.6), 1.5 * hiss(ring, 50, 600), 0.8 * hiss(ring / 3, 500, 4000)))


def pulsing(signal, rate, depth):
    return signal * (1 - depth * (0.5 + 0.5 * np.sin(TAU * rate * times(60)[:len(signal)])))


def room(signal):
    return reverb(signal, 0.22, 0.8)


EFFECTS = {
    # Windows and shops.
    "click": (-7, lambda: mix(sweep(0.07, 620, 980, ring=0.018), 0.3 * knock(1500, 0.006))),
    "toggle": (-7, lambda: mix(knock(900, 0.012), (0.05, knock(1350, 0.012)))),
    "pop": (-5, lambda: sweep(0.1, 330, 1100, ring=0.03, harmonics=(1,))),
    "window_open": (-6, lambda: mix(0.4 * swell(wind(0.18, 600, 2600)), (0.04, run(marimba, 0.06, 72, 79)))),
    "window_close": (-7, lambda: mix(0.4 * swell(wind(0.16, 2200, 500)), (0.02, run(marimba, 0.06, 76, 69)))),
    "notify": (-4, lambda: room(run(bell, 0.11, 81, 88))),
    "buy": (-1, lambda: room(mix(knock(420), (0.05, 0.5 * scatter(7, 0.2, lambda: clang(uniform(2200, 3400), 0.03))), (0.12, run(bell, 0.08, 84, (88, 91)))))),
    "refused": (-4, lambda: run(chip, 0.13, 55, 51, last=0.2)),
    "equip": (-3, lambda: mix(0.7 * swell(wind(0.14, 900, 3500)), (0.11, knock(700, 0.015)), (0.13, 0.7 * run(xylophone, 0.06, 79, 86)))),
    "reward": (0, lambda: room(mix(run(bell, 0.075, 72, 76, 79, 84, 86, (79, 88)), (0.3, 2 * sparkles(14, 0.8))))),
    "unlock": (-1, lambda: room(mix(clang(900, 0.03), (0.09, clang(1250, 0.04)), (0.2, run(bell, 0.07, 77, 81, 84, 89))))),
    "merge_success": (0, lambda: room(mix(0.7 * swell(wobble(0.5, 16, 0.06, 300, 1200), 0.85), (0.45, run(bell, 0.07, 79, 83, 86, (83, 91))), (0.5, 2 * sparkles(12, 0.7))))),
    "merge_failure": (-2, lambda: mix(0.7 * swell(wobble(0.4, 16, 0.06, 300, 800), 0.85), (0.4, hiss(0.08, 300, 2500)), (0.45, decay(wobble(0.7, 8, 0.04, 420, 140), 0.3)))),
    "egg_crack": (-3, lambda: mix(knock(620, 0.015), scatter(9, 0.14, lambda: hiss(0.005, 1500, 7000)))),
    "burst": (0, lambda: room(mix(sweep(0.12, 200, 800), 1.3 * hiss(0.045, 400, 6000), (0.05, sparkles(16, 0.6))))),
    # The climber.
    "jump": (-5, lambda: mix(sweep(0.2, 260, 480, 640, ring=0.08), 0.2 * swell(wind(0.15, 700, 1800), 0.3))),
    "double_jump": (-5, lambda: mix(sweep(0.12, 400, 760), (0.07, sweep(0.2, 560, 1200)), 0.4 * swell(wind(0.3, 900, 3200), 0.4))),
    "step_default": (-15, lambda: mix(thud(170, 0.016), 0.5 * hiss(0.012, 500, 2600))),
    "step_default_2": (-15, lambda: mix(thud(200, 0.015), 0.5 * hiss(0.012, 600, 3000))),
    "step_grass": (-16, lambda: mix(0.4 * thud(140, 0.016), scatter(6, 0.06, lambda: 0.5 * hiss(0.014, 1500, 6000)))),
    "step_wood": (-14, lambda: knock(270, 0.022)),
    "step_metal": (-15, lambda: mix(clang(540, 0.035), 0.5 * thud(170, 0.015))),
    "step_snow": (-16, lambda: scatter(12, 0.1, lambda: hiss(0.008, 600, 2800))),
    "land_default": (-6, lambda: mix(thud(115, 0.04), 0.6 * hiss(0.03, 300, 2200))),
    "land_grass": (-7, lambda: mix(thud(100, 0.04), scatter(10, 0.12, lambda: 0.35 * hiss(0.025, 1200, 5500)))),
    "land_wood": (-6, lambda: mix(knock(190, 0.05), 0.6 * thud(110, 0.03), (0.04, 0.4 * knock(250)))),
    "land_metal": (-7, lambda: mix(clang(330, 0.1), 0.8 * thud(110, 0.035))),
    "climb": (-13, lambda: knock(430, 0.02)),
    "hurt": (-2, lambda: mix(thud(150, 0.03), 0.6 * hiss(0.02, 500, 4000), decay(wobble(0.3, 28, 0.08, 620, 230, harmonics=SQUARE), 0.12))),
    "lift": (-6, lambda: mix(swell(tone(glide(0.22, 190, 230, 380), 0.22, TRIANGLE), 0.6), 0.4 * hiss(0.03, 500, 2500))),
    "throw": (-6, lambda: swell(wind(0.25, 2200, 500), 0.25)),
    "ledge_grab": (-7, lambda: mix(knock(330, 0.018), (0.05, knock(400, 0.018)), 0.4 * hiss(0.04, 900, 3500))),
    "slide_loop": (-11, lambda: pulsing(noise(1, 700, 3200), 13, 0.3)),
    "spin": (-6, lambda: swell(pulsing(wind(0.5, 600, 1800, 800), 14, 0.8), 0.3)),
    "splash": (-2, lambda: mix(decay(wind(0.8, 900, 2800, 1800, damping=1), 0.17, 0.015), 0.5 * thud(130, 0.05), (0.08, 0.25 * scatter(14, 0.6, bubble)))),
    "death": (-1, lambda: room(mix(0.8 * hiss(0.05, 300, 3000), thud(120, 0.05), fade(0.6 * wobble(0.75, 9, 0.04, 900, 520, 170), 0.01, 0.35)))),
    "respawn": (-3, lambda: room(mix(0.4 * swell(wind(0.45, 500, 4000), 0.7), run(harp, 0.055, 67, 72, 76, 79, 84, 88)))),
    "whoosh": (-4, lambda: swell(wind(0.45, 350, 1900, 600), 0.45)),
    "skip": (-3, lambda: room(mix(swell(wind(0.7, 400, 3500), 0.6), 0.4 * swell(wobble(0.7, 12, 0.03, 300, 1300), 0.6)))),
    "wing_flap": (-7, lambda: mix(swell(wind(0.2, 900, 250), 0.25), (0.03, 0.3 * thud(100, 0.04)))),
    # Courses.
    "coin": (-4, lambda: room(run(lambda f, _: struck(f, 0.5, [(1, 1, 0.1), (2, 0.3, 0.06), (3, 0.2, 0.04)]), 0.045, 84, 91, 96))),
    "pickup": (-4, lambda: mix(sweep(0.1, 400, 900), (0.06, run(xylophone, 0.05, 81, 88)))),
    "save_point": (-1, lambda: room(mix(run(marimba, 0.08, 72, 79, 76, 84), (0.24, 0.6 * run(bell, 0.1, (88, 91))), (0.25, sparkles(8, 0.5))))),
    "prize": (1, lambda: room(mix(run(harp, 0.045, 60, 64, 67, 72, 76, 79, 84, 88), (0.38, run(bell, 0.16, (84, 88), (86, 89), (88, 91, 96))), (0.4, 2 * sparkles(22, 1.3))))),
    "win": (1, lambda: room(mix(run(brass, 0.125, (60, 67), (64, 72), (67, 76), None, (69, 77), (65, 74), None, (71, 79), None, (48, 64, 72, 79, 84), last=1.0),
                                *[(step * 0.125, snare()) for step in (0, 4, 7, 8)], (1.125, 3 * cymbal()), (1.125, 2 * sparkles(20, 1.2))))),
    "lose": (-2, lambda: room(run(clarinet, 0.24, (63, 72), (60, 68), (56, 65), (59, 62), (48, 55, 63), last=0.8))),
    "spring": (-2, lambda: decay(wobble(0.6, 19, 0.2, 130, 330, 440, 480, harmonics=(1, 0.5, 0.3, 0.15)), 0.17)),
    "bounce": (-4, lambda: sweep(0.25, 210, 130, 260, 420, ring=0.1)),
    "portal": (-2, lambda: room(mix(*[(i * 0.06, 0.4 * swell(wobble(0.8, 9 + i, 0.05, 220 * ratio, 880 * ratio), 0.4)) for i, ratio in enumerate((1, 1.5, 2))], (0.4, sparkles(9, 0.5))))),
    "power_up": (-2, lambda: room(run(chip, 0.05, 62, 66, 69, 74, 69, 74, 78, 81, 86, last=0.2))),
    "power_down": (-5, lambda: room(run(chip, 0.07, 81, 74, 69, 66, 62, last=0.15))),
    "rocket": (-1, lambda: mix(0.7 * thud(110, 0.05), decay(wind(1.2, 400, 1500, 2400, damping=0.9), 0.45, 0.04), decay(noise(1.2, 60, 300), 0.4))),
    "explosion": (2, lambda: room(mix(boom(0.28), (0.12, 0.25 * scatter(18, 0.9, lambda: hiss(0.012, 500, 3500)))))),
    "shot": (0, lambda: room(mix(1.5 * hiss(0.03, 400, 6000), sweep(0.2, 1200, 220, 90, ring=0.06)))),
    "poof": (-4, lambda: mix(decay(wind(0.45, 1600, 300, damping=1.2), 0.11, 0.01), 0.4 * thud(140, 0.03))),
    "hit": (-2, lambda: mix(thud(130, 0.05), knock(340), hiss(0.02, 600, 4000))),
    "rope_hit": (-1, lambda: mix(0.6 * swell(wind(0.1, 700, 3000), 0.9), (0.08, 1.5 * hiss(0.018, 900, 6000)), (0.08, decay(wobble(0.4, 24, 0.1, 190, 110), 0.1)))),
    "door": (-3, lambda: mix(knock(260), 0.25 * swell(band(wobble(0.55, 31, 0.05, 150, 230, 200, harmonics=SAW), 400, 2200)), 0.5 * swell(noise(0.6, 80, 400)), (0.55, knock(130, 0.06)))),
    "lever": (-4, lambda: mix(*[(i * 0.045, 0.5 * clang(800 + 90 * i, 0.01)) for i in range(4)], (0.2, knock(210, 0.04)), (0.2, clang(480, 0.05)))),
    "button": (-5, lambda: mix(knock(320, 0.02), (0.05, 0.6 * run(marimba, 0.1, 79)))),
    "tick": (-9, lambda: knock(1250, 0.012)),
    "countdown": (-4, lambda: run(chip, 0.14, 74)),
    "go": (-2, lambda: room(run(chip, 0.45, (81, 86)))),
    "green_light": (-3, lambda: room(run(bell, 0.12, 76, 83))),
    "red_light": (-3, lambda: room(run(chip, 0.16, (62, 68), (62, 68), last=0.35))),
    "alarm": (-4, lambda: run(chip, 0.19, 81, 76, 81, 76, 81, 76)),
    "whistle": (-5, lambda: fade(pulsing(wobble(0.55, 34, 0.03, 2100, 2250, 2200, harmonics=(1,)), 34, 0.5) + 0.15 * noise(0.55, 1800, 4000), 0.02, 0.08)),
    "glass_step": (-8, lambda: run(glass, 0.1, 91)),
    "glass_shatter": (0, lambda: room(mix(1.6 * hiss(0.06, 1800, 10000), knock(500), 0.5 * scatter(36, 0.75, lambda: clang(uniform(1900, 5200), uniform(0.02, 0.07)))))),
    "crumble": (-3, lambda: mix(decay(noise(0.9, 60, 450), 0.3, 0.02), 0.4 * scatter(26, 0.75, lambda: knock(uniform(160, 650), 0.014)))),
    "crate_break": (-2, lambda: mix(thud(120, 0.04), hiss(0.03, 600, 5000), 0.6 * scatter(9, 0.35, lambda: knock(uniform(250, 800), 0.025)))),
    "crunch": (-4, lambda: mix(*[(start, scatter(12, 0.09, lambda: hiss(0.006, 600, 5000))) for start in (0, 0.16)], 0.6 * thud(170, 0.02))),
    "lick": (-6, lambda: mix(swell(wind(0.2, 700, 2600, damping=0.15), 0.7), (0.16, 0.7 * bubble(500, 600)))),
    "sizzle": (-5, lambda: mix(decay(noise(0.9, 2500, 9000), 0.28, 0.02), 0.3 * scatter(10, 0.6, lambda: bubble(150, 400)))),
    "horn": (-2, lambda: run(lambda f, seconds: fade(band(tone(f, seconds, SAW), 350, 2400), 0.012, 0.03), 0.2, (65, 69), (65, 69), last=0.38)),
    "cackle": (-3, lambda: room(mix(*[(i * 0.14, swell(band(wobble(0.12, 40, 0.03, 330 - 22 * i, 260 - 22 * i, harmonics=SAW), 600, 1400), 0.25)) for i in range(6)]))),
    "engine_loop": (-7, lambda: band(pulsing(tone(56, 1, SAW) + 0.8 * noise(1, 100, 900), 14, 0.6), 60, 1100)),
    "fan_loop": (-9, lambda: pulsing(noise(2, 150, 1300) + 0.12 * tone(110, 2, SAW[:4]), 9, 0.45)),
    "lava_loop": (-9, lambda: noise(4, 45, 260) + wrap(mix(*[(uniform(0, 4), uniform(0.2, 0.7) * bubble(90, 300)) for _ in range(26)]), 4)),
    "wind_loop": (-10, lambda: pulsing(noise(4, 200, 700), 0.5, 0.5) + 0.5 * pulsing(noise(4, 700, 1500), 0.75, 0.8)),
    "rocket_loop": (-7, lambda: pulsing(noise(2, 70, 500), 23, 0.3) + 0.4 * noise(2, 900, 3500)),
    "magic_loop": (-11, lambda: 0.3 * pulsing(tone(220, 2) + tone(330, 2) + 0.5 * tone(441, 2), 3, 0.4) + wrap(sparkles(14, 3), 2)),
    "footsteps_loop": (-11, lambda: wrap(mix(*[(i * 0.25, mix(thud(170 + i % 2 * 30, 0.016), 0.5 * hiss(0.012, 500, 2800))) for i in range(4)]), 1)),
}
