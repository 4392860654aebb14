#!/usr/bin/env python3
"""Writes the game's sounds (content/audio/**/*.wav) and the sound design that maps each audio
event to them (content/audio/AudioEvents.json), all synthesised here from code: tones, noise
bursts, sweeps, gibberish syllables for the jabber voices and a few music loops built from notes.

    audiogen.py <content dir>           write the files
    audiogen.py --check <content dir>   fail when a committed file differs from what it writes

Every sound is mono, 16-bit, 22.05 kHz. Noise comes from our own generator with fixed seeds, so
the files are the same on every run. Change the tables below, run it again and commit the files.
"""
import io
import json
import math
import os
import struct
import sys

SR = 22050
TAU = 2 * math.pi
AUDIO = "audio"


class Rng:
    """A small linear congruential generator: the same numbers everywhere."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


# ---- building blocks (a signal is a list of floats) ----

def n_of(seconds):
    return int(round(seconds * SR))


def silence(seconds):
    return [0.0] * n_of(seconds)


def envelope(n, attack, release, hold_level=1.0, curve=1.0):
    """Rises over `attack` s, holds, falls over the last `release` s."""
    a, r = max(1, n_of(attack)), max(1, n_of(release))
    out = []
    for i in range(n):
        g = hold_level
        if i < a:
            g *= i / a
        if i >= n - r:
            g *= max(0.0, (n - i) / r)
        out.append(g ** curve if curve != 1.0 else g)
    return out


def decay(n, seconds):
    k = math.exp(-1.0 / max(1, n_of(seconds)))
    out, g = [], 1.0
    for _ in range(n):
        out.append(g)
        g *= k
    return out


def osc(freq, seconds, shape="sine", phase=0.0):
    """`freq` a number or a function of time; shapes: sine, triangle, square (soft), saw (soft)."""
    n = n_of(seconds)
    out = []
    p = phase
    for i in range(n):
        f = freq(i / SR) if callable(freq) else freq
        p += f / SR
        x = p - math.floor(p)
        if shape == "sine":
            v = math.sin(TAU * x)
        elif shape == "triangle":
            v = 4 * x - 1 if x < 0.5 else 3 - 4 * x
        elif shape == "square":
            v = math.sin(TAU * x) + math.sin(3 * TAU * x) / 3 + math.sin(5 * TAU * x) / 5
        else:
            v = math.sin(TAU * x) - math.sin(2 * TAU * x) / 2 + math.sin(3 * TAU * x) / 3
        out.append(v)
    return out


def noise(seconds, seed, smooth=0.0):
    """White noise, or darker through a one-pole low-pass (`smooth` 0..1)."""
    rng = Rng(seed)
    out, y = [], 0.0
    for _ in range(n_of(seconds)):
        y = smooth * y + (1 - smooth) * rng.next()
        out.append(y)
    return out


def resonator(signal, freq, q):
    """A two-pole band-pass at `freq` (number or per-sample list) with quality `q`."""
    out, y1, y2 = [], 0.0, 0.0
    for i, x in enumerate(signal):
        f = freq[i] if isinstance(freq, list) else freq
        r = math.exp(-math.pi * f / (q * SR))
        c = 2 * r * math.cos(TAU * f / SR)
        y = (1 - r) * x + c * y1 - r * r * y2
        y2, y1 = y1, y
        out.append(y)
    return out


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def gain(a, g):
    return [x * g for x in a]


def mix(*signals):
    n = max(len(s) for s in signals)
    out = [0.0] * n
    for s in signals:
        for i, x in enumerate(s):
            out[i] += x
    return out


def at(signal, seconds, total):
    """The signal placed `seconds` into a silence `total` s long."""
    out = [0.0] * n_of(total)
    start = n_of(seconds)
    for i, x in enumerate(signal):
        if start + i < len(out):
            out[start + i] += x
    return out


def normalise(signal, peak):
    top = max((abs(x) for x in signal), default=0.0)
    return signal if top == 0 else [x * peak / top for x in signal]


def looped(signal, crossfade):
    """Folds the last `crossfade` s onto the start, so the end runs into the start without a click."""
    k = n_of(crossfade)
    body = signal[:len(signal) - k]
    tail = signal[len(signal) - k:]
    for i in range(k):
        t = i / k
        body[i] = body[i] * t + tail[i] * (1 - t)
    return body


# ---- the sounds ----

def thump(seconds, freq, seed, click=0.3):
    n = n_of(seconds)
    body = mul(osc(lambda t: freq * (1 + 1.5 * math.exp(-t * 40)), seconds), decay(n, seconds / 4))
    tick = mul(noise(seconds, seed, 0.2), decay(n, 0.008))
    return mix(body, gain(tick, click))


def door(opening, heavy, seed):
    seconds = 0.9 if heavy else 0.6
    n = n_of(seconds)
    f0, f1 = (300, 900) if opening else (900, 300)
    if heavy:
        f0, f1 = f0 * 0.6, f1 * 0.6
    sweep = [f0 + (f1 - f0) * i / n for i in range(n)]
    hiss = resonator(noise(seconds, seed), sweep, 2.0)
    slide = mul(hiss, envelope(n, 0.05, 0.2))
    clunk = at(thump(0.25, 70 if heavy else 110, seed + 1, 0.6), seconds - 0.25, seconds)
    return mix(gain(normalise(slide, 1.0), 0.6), clunk)


def beep(freq, seconds, shape="sine"):
    n = n_of(seconds)
    return mul(osc(freq, seconds, shape), envelope(n, 0.004, 0.02))


def beeps(pattern, total, shape="sine"):
    """(start s, frequency, length s) beeps in a silence."""
    return mix(*[at(beep(f, d, shape), s, total) for s, f, d in pattern])


def sweep_tone(f0, f1, seconds, shape="sine", exp=True):
    if exp:
        ratio = f1 / f0
        freq = lambda t: f0 * ratio ** (t / seconds)
    else:
        freq = lambda t: f0 + (f1 - f0) * t / seconds
    n = n_of(seconds)
    return mul(osc(freq, seconds, shape), envelope(n, 0.01, 0.05))


def burst(seconds, seed, smooth, fall):
    n = n_of(seconds)
    return mul(noise(seconds, seed, smooth), decay(n, fall))


def explosion(seconds, seed):
    n = n_of(seconds)
    rumble = mul(noise(seconds, seed, 0.97), decay(n, seconds / 3))
    crack = mul(noise(seconds, seed + 7, 0.3), decay(n, 0.05))
    return mix(normalise(rumble, 1.0), gain(crack, 0.5))


def zap(f0, f1, seconds, seed):
    return mix(sweep_tone(f0, f1, seconds, "saw"), gain(burst(seconds, seed, 0.5, seconds / 3), 0.4))


def hum(freq, seconds, seed, wobble=0.0):
    """A steady machine hum for loops: harmonics of one tone (whole cycles in the loop) and some air."""
    n = n_of(seconds)
    tone = mix(osc(freq, seconds), gain(osc(2 * freq, seconds), 0.5), gain(osc(3 * freq, seconds, "triangle"), 0.25))
    if wobble:
        tone = mul(tone, [1 - wobble + wobble * math.sin(TAU * 2 * i / SR) for i in range(n)])
    return mix(tone, gain(noise(seconds, seed, 0.9), 0.6))


def crackle(seconds, seed):
    """Fire: dark rushing noise with random pops."""
    base = noise(seconds, seed, 0.95)
    rng = Rng(seed + 3)
    out = list(base)
    for _ in range(int(seconds * 18)):
        start = int((rng.next() + 1) / 2 * (len(out) - 400))
        pop = burst(0.015, seed + start, 0.1, 0.004)
        for i, x in enumerate(pop):
            out[start + i] += 3 * x
    return out


VOWELS = {"a": (800, 1200), "e": (450, 1900), "i": (300, 2300), "o": (500, 850), "u": (330, 800)}


def syllable(pitch, vowel, seconds, seed, rise=0.0, breath=0.08):
    """A voiced syllable: a buzz at the voice's pitch through two formants, with a consonant puff."""
    n = n_of(seconds)
    f1, f2 = VOWELS[vowel]
    buzz = osc(lambda t: pitch * (1 + rise * t / seconds), seconds, "saw")
    voiced = mix(resonator(buzz, f1, 6.0), gain(resonator(buzz, f2, 8.0), 0.6))
    puff = mul(noise(seconds, seed, 0.1), decay(n, 0.012))
    return mul(mix(normalise(voiced, 1.0), gain(puff, breath * 6)), envelope(n, 0.012, 0.03))


NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hz(name):
    """'A4', 'C#3', 'Bb2' -> frequency."""
    semis = NOTE[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis, rest = semis + 1, rest[1:]
    elif rest.startswith("b"):
        semis, rest = semis - 1, rest[1:]
    return 440.0 * 2 ** ((semis + 12 * (int(rest) + 1) - 69) / 12)


def music_loop(bpm, chords, bass, arp, arp_shape, pad_level, seed, drums=None):
    """Bars of chords (note lists, one per bar), a bass line and an arpeggio (one note per
    eighth, None for a rest), four beats a bar; the loop is exactly the bars long. Only the first
    two bars are kept, which keeps the files small."""
    chords, bass, arp, drums = chords[:2], bass[:8], arp[:16], drums[:16] if drums else None
    beat = 60.0 / bpm
    bars = len(chords)
    total = bars * 4 * beat
    parts = []
    for b, chord in enumerate(chords):
        for note in chord:
            seg = mul(mix(osc(hz(note), 4 * beat, "triangle"), gain(osc(hz(note) * 1.003, 4 * beat), 0.5)),
                      envelope(n_of(4 * beat), 0.3, 0.4))
            parts.append(gain(at(seg, b * 4 * beat, total), pad_level / len(chord)))
    for i, note in enumerate(bass):
        if note:
            seg = mul(mix(osc(hz(note), beat, "sine"), gain(osc(2 * hz(note), beat), 0.3)), decay(n_of(beat), beat / 2))
            parts.append(gain(at(seg, i * beat, total), 0.5))
    for i, note in enumerate(arp):
        if note:
            seg = mul(osc(hz(note), beat / 2, arp_shape), mul(envelope(n_of(beat / 2), 0.005, 0.05), decay(n_of(beat / 2), beat / 3)))
            parts.append(gain(at(seg, i * beat / 2, total), 0.22))
    if drums:
        for i, hit in enumerate(drums):
            if hit == "k":
                parts.append(gain(at(thump(0.3, 55, seed + i), i * beat / 2, total), 0.6))
            elif hit == "h":
                parts.append(gain(at(burst(0.05, seed + i, 0.0, 0.01), i * beat / 2, total), 0.15))
    return mix(*parts)


def sounds():
    """name -> (folder, samples, peak). Built in this order."""
    s = {}

    def add(folder, name, signal, peak=0.7):
        s[name] = (folder, signal, peak)

    # The crew on board.
    add("sfx", "Footstep1", mix(thump(0.12, 90, 11, 0.8), gain(burst(0.05, 12, 0.3, 0.01), 0.3)), 0.6)
    add("sfx", "Footstep2", mix(thump(0.12, 80, 13, 0.7), gain(burst(0.05, 14, 0.4, 0.01), 0.3)), 0.6)
    add("sfx", "Footstep3", mix(thump(0.12, 100, 15, 0.9), gain(burst(0.05, 16, 0.2, 0.01), 0.3)), 0.6)
    add("sfx", "ConsoleKeys1", beeps([(0.0, 1800, 0.03), (0.07, 2400, 0.03)], 0.12, "square"), 0.35)
    add("sfx", "ConsoleKeys2", mix(beeps([(0.02, 1200, 0.04)], 0.1, "sine"), gain(burst(0.1, 21, 0.0, 0.005), 0.5)), 0.35)
    add("sfx", "ConsoleKeys3", beeps([(0.0, 2000, 0.02), (0.04, 1500, 0.02), (0.08, 2600, 0.03)], 0.12, "square"), 0.35)
    add("sfx", "DoorOpen", door(True, False, 31))
    add("sfx", "DoorClose", door(False, False, 33))
    add("sfx", "HeavyDoorOpen", door(True, True, 35))
    add("sfx", "HeavyDoorClose", door(False, True, 37))
    # Alarms loop: a whole number of their patterns in the loop.
    add("sfx", "AlarmWarningLoop", beeps([(0.0, 880, 0.25), (0.5, 660, 0.25)], 1.0, "square"), 0.55)
    add("sfx", "AlarmBreachLoop", sweep_tone(500, 1100, 0.6, "saw", exp=False) + silence(0.2), 0.55)
    add("sfx", "AlarmOxygenLoop", beeps([(0.0, 1320, 0.1), (0.2, 1320, 0.1)], 0.8, "square"), 0.5)
    add("sfx", "ConsolePowerDown", sweep_tone(900, 120, 0.6, "triangle"))
    add("sfx", "PowerAdd", beeps([(0.0, 700, 0.06), (0.07, 1050, 0.1)], 0.2))
    add("sfx", "PowerRemove", beeps([(0.0, 1050, 0.06), (0.07, 700, 0.1)], 0.2))
    add("sfx", "PowerUnable", beeps([(0.0, 220, 0.12), (0.15, 220, 0.12)], 0.3, "saw"))
    add("sfx", "ScannerLoop", looped(mix(gain(hum(220, 1.05, 41, 0.3), 0.5), beeps([(0.5, 1760, 0.05)], 1.05)), 0.05))
    add("sfx", "HackBegin", sweep_tone(300, 1500, 0.3, "square"))
    add("sfx", "HackKey", beeps([(0.0, 1600, 0.04)], 0.06, "square"), 0.4)
    add("sfx", "HackSuccess", beeps([(0.0, 880, 0.08), (0.09, 1109, 0.08), (0.18, 1319, 0.2)], 0.4))
    add("sfx", "HackFailure", beeps([(0.0, 330, 0.15), (0.17, 247, 0.3)], 0.5, "saw"))
    add("sfx", "TransmitLoop", looped(beeps([(0.0, 1200, 0.05), (0.15, 1500, 0.05), (0.3, 1000, 0.05)], 0.55, "square"), 0.05), 0.4)
    add("sfx", "MedbayLoop", looped(mix(hum(330, 1.55, 43, 0.2), gain(noise(1.55, 44, 0.5), 0.2)), 0.05), 0.4)
    add("sfx", "FireIgnite", mix(burst(0.6, 51, 0.6, 0.15), gain(crackle(0.6, 52), 0.3)))
    add("sfx", "FireLoop", looped(crackle(1.05, 53), 0.05), 0.5)
    add("sfx", "ExtinguisherLoop", looped(noise(1.05, 55, 0.3), 0.05), 0.45)
    add("sfx", "Spark", mix(burst(0.15, 57, 0.0, 0.02), gain(zap(3000, 800, 0.15, 58), 0.5)))
    add("sfx", "ShieldHit", zap(1200, 300, 0.35, 61))
    add("sfx", "ShieldSmash", mix(zap(2000, 100, 0.7, 63), gain(explosion(0.7, 64), 0.6)))
    add("sfx", "ShieldRecharge", sweep_tone(200, 1200, 0.8, "triangle"))
    add("sfx", "ReactorPowerUp", sweep_tone(60, 400, 1.2, "saw"))
    add("sfx", "ReactorPowerDown", sweep_tone(400, 50, 1.2, "saw"))
    add("sfx", "ReactorSubcritical", mix(sweep_tone(200, 80, 1.0, "square"), beeps([(0.0, 440, 0.2), (0.4, 440, 0.2)], 1.0, "square")))
    add("sfx", "Explosion", explosion(1.5, 67))
    add("sfx", "SmallExplosion", explosion(0.6, 69))
    add("sfx", "PistolShot", zap(2500, 400, 0.2, 71))
    add("sfx", "RifleShot", mix(zap(1800, 200, 0.3, 73), gain(burst(0.3, 74, 0.5, 0.05), 0.6)))
    add("sfx", "PunchSwing", mul(resonator(noise(0.2, 75), [400 + 2000 * i / n_of(0.2) for i in range(n_of(0.2))], 1.5), envelope(n_of(0.2), 0.05, 0.1)))
    add("sfx", "PunchImpact", thump(0.2, 70, 77, 1.0))
    add("sfx", "CreatureIdle", mul(resonator(osc(lambda t: 140 + 60 * math.sin(TAU * 6 * t), 0.6, "saw"), 600, 3.0), envelope(n_of(0.6), 0.1, 0.3)))
    add("sfx", "CreatureDeath", mul(resonator(osc(lambda t: 260 * (1 - 0.7 * t), 0.9, "saw"), 700, 3.0), envelope(n_of(0.9), 0.02, 0.5)))
    add("sfx", "RobotIdle", beeps([(0.0, 500, 0.08), (0.12, 750, 0.08), (0.24, 600, 0.1)], 0.4, "square"))
    add("sfx", "RobotDeath", mix(sweep_tone(800, 60, 0.8, "square"), gain(explosion(0.8, 79), 0.5)))
    add("sfx", "DogSniff", mix(*[at(burst(0.08, 81 + k, 0.5, 0.03), 0.12 * k, 0.45) for k in range(3)]))
    add("sfx", "EmpBlast", mix(sweep_tone(2000, 40, 1.0, "saw"), gain(explosion(1.0, 83), 0.5)))
    add("sfx", "TractorBeamLoop", looped(hum(110, 1.05, 85, 0.5), 0.05), 0.5)
    add("sfx", "PodOpen", mix(sweep_tone(200, 700, 0.4, "triangle"), gain(burst(0.5, 87, 0.7, 0.2), 0.8)))
    add("sfx", "TrapBeepLoop", beeps([(0.0, 2200, 0.06)], 0.5, "square"), 0.45)
    add("sfx", "SlowdownLoop", looped(hum(55, 1.05, 89, 0.6), 0.05), 0.4)
    add("sfx", "SlowdownEnd", sweep_tone(120, 600, 0.4))
    add("sfx", "HyperjumpChargeLoop", looped(hum(110, 1.05, 91, 0.2), 0.05), 0.5)
    add("sfx", "HyperjumpComplete", beeps([(0.0, 660, 0.1), (0.12, 990, 0.25)], 0.4))
    add("sfx", "HyperspaceWhoosh", mul(resonator(noise(2.0, 93), [200 + 3000 * (i / n_of(2.0)) ** 2 for i in range(n_of(2.0))], 1.2), envelope(n_of(2.0), 1.0, 0.6)))
    add("sfx", "EngineLoop", looped(hum(73.5, 1.05, 95, 0.1), 0.05), 0.5)
    # Hazards in space: the rush of a meteor shower, a storm's crackling drone, a comet's low hum and
    # the clicks of a radiation counter.
    add("sfx", "MeteorShowerLoop", looped(mix(noise(2.05, 301, 0.85), gain(crackle(2.05, 302), 0.3)), 0.1), 0.5)
    add("sfx", "StormLoop", looped(mix(hum(48, 2.05, 303, 0.8), gain(crackle(2.05, 304), 0.5)), 0.1), 0.5)
    add("sfx", "CometLoop", looped(mix(hum(62, 2.05, 305, 0.3), gain(noise(2.05, 306, 0.9), 0.4)), 0.1), 0.45)
    add("sfx", "RadiationClicks", mix(*[at(burst(0.01, 307 + k, 0.0, 0.004), t, 0.6)
                                        for k, t in enumerate([0.0, 0.07, 0.11, 0.26, 0.3, 0.45, 0.52])]), 0.5)
    add("sfx", "EscapePodCharge", looped(hum(147, 1.05, 97, 0.4), 0.05), 0.45)
    add("sfx", "EscapePodLaunch", mix(sweep_tone(100, 900, 1.0, "saw"), gain(burst(1.0, 99, 0.8, 0.4), 0.8)))
    add("sfx", "Cloak", sweep_tone(1500, 300, 0.6, "sine"))
    add("sfx", "Uncloak", sweep_tone(300, 1500, 0.6, "sine"))
    # The interface.
    add("ui", "Click", beeps([(0.0, 2000, 0.025)], 0.04, "square"), 0.4)
    add("ui", "Press", beeps([(0.0, 1400, 0.02)], 0.03, "sine"), 0.35)
    add("ui", "ListClick", beeps([(0.0, 2400, 0.02)], 0.03, "square"), 0.3)
    add("ui", "PopupOpen", sweep_tone(600, 1400, 0.15))
    add("ui", "PopupClose", sweep_tone(1400, 600, 0.15))
    add("ui", "ScreenShow", sweep_tone(400, 1000, 0.25, "triangle"))
    add("ui", "Tick", beeps([(0.0, 3000, 0.01)], 0.02, "sine"), 0.3)
    add("ui", "Select", beeps([(0.0, 1200, 0.04), (0.05, 1800, 0.05)], 0.11))
    add("ui", "Deselect", beeps([(0.0, 1800, 0.04), (0.05, 1200, 0.05)], 0.11))
    add("ui", "Objective", beeps([(0.0, 784, 0.1), (0.1, 988, 0.1), (0.2, 1175, 0.25)], 0.5))
    add("ui", "ObjectiveFail", beeps([(0.0, 392, 0.15), (0.16, 294, 0.3)], 0.5, "saw"))
    add("ui", "Alert", beeps([(0.0, 1000, 0.08), (0.1, 1000, 0.08)], 0.2, "square"))
    add("ui", "HoldLoop", looped(osc(440, 1.05, "triangle"), 0.05), 0.3)
    # Jabber voices: each a handful of syllables at its own pitch, played in turn.
    voices = {"MaleA": 110, "MaleB": 125, "MaleC": 95, "MaleD": 140,
              "FemaleA": 210, "FemaleB": 235, "FemaleC": 190, "FemaleD": 260,
              "Computer": 170, "Creature": 70}
    for v, (name, pitch) in enumerate(voices.items()):
        for k, vowel in enumerate("aeiou"):
            rise = [0.1, -0.15, 0.2, -0.05, 0.3][(k + v) % 5]
            length = 0.08 + 0.02 * ((k * 3 + v) % 3)
            sig = syllable(pitch, vowel, length, 200 + 10 * v + k, rise)
            if name == "Computer":
                sig = mul(sig, [0.6 + 0.4 * math.copysign(1, math.sin(TAU * 60 * i / SR)) for i in range(len(sig))])
            add("speech", f"Jabber{name}{k + 1}", sig, 0.55)
    for v, (name, pitch) in enumerate([("Male", 150), ("Female", 300)]):
        for k in range(3):
            add("speech", f"Yelp{name}{k + 1}", syllable(pitch * (1.3 + 0.15 * k), "aeo"[k], 0.22, 300 + 10 * v + k, 0.5 - 0.4 * k), 0.6)
    add("speech", "RadioBlip", mix(beeps([(0.0, 1600, 0.05)], 0.12), gain(burst(0.12, 401, 0.2, 0.05), 0.4)), 0.45)
    # Music loops: four bars each.
    add("music", "Ambient", music_loop(
        80, [["A3", "C4", "E4"], ["F3", "A3", "C4"], ["C3", "E3", "G3"], ["G3", "B3", "D4"]],
        ["A2", None, None, None, "F2", None, None, None, "C2", None, None, None, "G2", None, None, None],
        ["A4", None, "E5", None, "C5", None, None, None, "A4", None, "F5", None, "C5", None, None, None,
         "G4", None, "E5", None, "C5", None, None, None, "B4", None, "D5", None, "G5", None, None, None],
        "sine", 0.8, 501), 0.6)
    add("music", "Action", music_loop(
        128, [["D3", "F3", "A3"], ["Bb2", "D3", "F3"], ["C3", "E3", "G3"], ["A2", "C#3", "E3"]],
        ["D2", "D2", "D3", "D2", "Bb1", "Bb1", "Bb2", "Bb1", "C2", "C2", "C3", "C2", "A1", "A1", "A2", "A1"],
        ["D4", "F4", "A4", "F4"] * 2 + ["D4", "F4", "Bb4", "F4"] * 2 + ["E4", "G4", "C5", "G4"] * 2 + ["E4", "A4", "C#5", "A4"] * 2,
        "square", 0.5, 503, ["k", "h", "h", "h"] * 8), 0.6)
    add("music", "Danger", music_loop(
        100, [["C3", "Eb3", "Gb3"], ["C3", "Eb3", "G3"], ["Db3", "F3", "Ab3"], ["B2", "D3", "F3"]],
        ["C2", None, "C2", None, "C2", None, "C2", "Db2", "Db2", None, "Db2", None, "B1", None, "B1", "C2"],
        ["C5", None, None, "Gb4", None, None, "Eb5", None] * 2 + ["Db5", None, None, "Ab4", None, None, "F5", None, "B4", None, None, "F4", None, None, "D5", None],
        "saw", 0.7, 505, ["k", None, None, None, "k", None, "h", None] * 4), 0.6)
    add("music", "Positive", music_loop(
        110, [["C4", "E4", "G4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"]],
        ["C2", None, "G2", None, "A1", None, "E2", None, "F1", None, "C2", None, "G1", None, "D2", None],
        ["C5", "E5", "G5", "E5"] * 2 + ["A4", "C5", "E5", "C5"] * 2 + ["F4", "A4", "C5", "A4"] * 2 + ["G4", "B4", "D5", "B4"] * 2,
        "triangle", 0.6, 507, ["k", "h", None, "h"] * 8), 0.6)
    add("music", "StingComplete", mix(*[at(mul(osc(hz(n), 1.2, "triangle"), decay(n_of(1.2), 0.4)), 0.12 * k, 1.8)
                                        for k, n in enumerate(["C4", "E4", "G4", "C5"])]), 0.6)
    add("music", "StingFailed", mix(*[at(mul(osc(hz(n), 1.4, "saw"), decay(n_of(1.4), 0.5)), 0.2 * k, 2.0)
                                      for k, n in enumerate(["G3", "Eb3", "C3"])]), 0.6)
    add("music", "Fanfare", mix(*[at(mul(osc(hz(n), 0.5, "square"), decay(n_of(0.5), 0.2)), 0.15 * k, 1.2)
                                  for k, n in enumerate(["G4", "C5", "E5", "G5"])]), 0.55)
    add("music", "Drone", looped(mix(osc(55, 2.05), gain(osc(82.5, 2.05, "triangle"), 0.4), gain(noise(2.05, 509, 0.98), 2.0)), 0.05), 0.5)
    return s


# ---- the sound design: every event the game posts ----

SOUNDTRACK = "MainMixer/MusicMixer/Soundtrack"
MESS_HALL = SOUNDTRACK + "/BattlestationMessHall"
CREDITS_MUSIC = SOUNDTRACK + "/Credits/CreditsMusic"
STINGS = "MainMixer/MusicMixer/Stings"


def path(folder, name):
    return f"{AUDIO}/{folder}/{name}.wav"


def events():
    table = []

    def play(name, folder, sounds, bus="SFX", kind="OneShot", volume=1.0, positional=False, group="",
             parameters=None, pitch=1.0):
        if isinstance(sounds, str):
            sounds = [sounds]
        e = {"m_name": name, "m_kind": kind, "m_sounds": [path(folder, s) for s in sounds], "m_bus": bus}
        if group:
            e["m_group"] = group
        if volume != 1.0:
            e["m_volume"] = volume
        if pitch != 1.0:
            e["m_pitch"] = pitch
        if positional:
            e["m_positional"] = True
        if parameters:
            e["m_parameters"] = [{"m_name": p, "m_target": t, "m_curve": c} for p, t, c in parameters]
        table.append(e)

    def stop(name, stops=(), groups=(), fade=0.05, bus="SFX"):
        e = {"m_name": name, "m_kind": "Stop", "m_bus": bus}
        if stops:
            e["m_stops"] = list(stops)
        if groups:
            e["m_stopsGroups"] = list(groups)
        if fade != 0.05:
            e["m_fadeOut"] = fade
        table.append(e)

    def world(name, sounds, volume=1.0, kind="OneShot", bus="SFX", parameters=None, pitch=1.0):
        play(name, "sfx", sounds, bus, kind, volume, True, parameters=parameters, pitch=pitch)

    def loop_pair(start, stop_name, sounds, volume=1.0, positional=True, parameters=None, fade=0.2, bus="SFX"):
        play(start, "sfx", sounds, bus, "Loop", volume, positional, parameters=parameters)
        stop(stop_name, [start], fade=fade, bus=bus)

    # The crew: footsteps of walking and running clips, console keys while seated at a station.
    world("FOOTSTEP_CREW", ["Footstep1", "Footstep2", "Footstep3"], 0.5, bus="CrewSFX")
    world("CONSOLE_KEYS", ["ConsoleKeys1", "ConsoleKeys2", "ConsoleKeys3"], 0.35, bus="CrewSFX")
    # Doors.
    world("INTERNAL_DOOR_OPEN", "DoorOpen", 0.8)
    world("INTERNAL_DOOR_CLOSE", "DoorClose", 0.8)
    world("INTERNAL_DOOR_OPEN_AWAYTEAM", "DoorOpen", 0.8)
    world("INTERNAL_DOOR_CLOSE_AWAYTEAM", "DoorClose", 0.8)
    world("EXTERNAL_DOOR_OPEN", "HeavyDoorOpen")
    world("EXTERNAL_DOOR_CLOSE", "HeavyDoorClose")
    world("AIRLOCK_DOOR_OPEN", "HeavyDoorOpen")
    world("AIRLOCK_DOOR_CLOSE", "HeavyDoorClose")
    world("AWAYTEAM_DOOR_LOCK", "PowerRemove", 0.6)
    world("AWAYTEAM_DOOR_UNLOCK", "PowerAdd", 0.6)
    # A breach: the air rushing out through the open door.
    loop_pair("AIR_RELEASE_START", "AIR_RELEASE_STOP", "ExtinguisherLoop", 0.7)
    # The ship's reaction-control thrusters: a short hiss while each puffs.
    loop_pair("SHIP_RCS_START", "SHIP_RCS_STOP", "ExtinguisherLoop", 0.35, fade=0.1)
    # Alarms.
    loop_pair("ALARM_WARNING_START", "ALARM_WARNING_STOP", "AlarmWarningLoop", 0.6, positional=False)
    loop_pair("ALARM_BREACH_START", "ALARM_BREACH_STOP", "AlarmBreachLoop", 0.6, positional=False)
    loop_pair("OXYGEN_ALARM_START", "OXYGEN_ALARM_STOP", "AlarmOxygenLoop", 0.6, positional=False)
    loop_pair("AIRLOCK_ALARM_START", "AIRLOCK_ALARM_STOP", "AlarmWarningLoop", 0.6)
    loop_pair("PLAYERSHIP_ALARM_PURGE_ATMOSPHERE_START", "PLAYERSHIP_ALARM_PURGE_ATMOSPHERE_STOP", "AlarmBreachLoop", 0.6,
              positional=False)
    # Stations and their consoles.
    world("STATION_POWER_DOWN", "ConsolePowerDown", 0.7)
    play("REACTOR_SYSTEM_ADD_POWER", "sfx", "PowerAdd", volume=0.6)
    play("REACTOR_SYSTEM_REMOVE_POWER", "sfx", "PowerRemove", volume=0.6)
    play("REACTOR_SYSTEM_UNABLE", "sfx", "PowerUnable", volume=0.6)
    loop_pair("SCANNER_START", "SCANNER_STOP", "ScannerLoop", 0.5)
    world("HACKING_BEGIN", "HackBegin", 0.6)
    world("HACKING_PRESS_KEY", "HackKey", 0.5)
    world("HACKING_SUCCESS", "HackSuccess", 0.7)
    world("HACKING_FAILURE", "HackFailure", 0.7)
    stop("HACKING_STOP", ["HACKING_TRANSMIT_BEGIN"])
    loop_pair("HACKING_TRANSMIT_BEGIN", "HACKING_TRANSMIT_STOP", "TransmitLoop", 0.5)
    loop_pair("MEDBAY_START", "MEDBAY_STOP", "MedbayLoop", 0.5)
    loop_pair("ESCAPEPOD_CHARGE_START", "ESCAPEPOD_CHARGE_STOP", "EscapePodCharge", 0.6)
    world("ESCAPEPOD_LAUNCH", "EscapePodLaunch")
    # Fire and damage.
    world("FIRE_START", "FireIgnite", 0.8)
    loop_pair("FIRELOOP_START", "FIRELOOP_STOP", "FireLoop", 0.7, parameters=[("FIRE_AMOUNT", "Level", [[0, 0.3], [1, 1]])],
              fade=0.5)
    loop_pair("EXTINGUISHER_START", "EXTINGUISHER_STOP", "ExtinguisherLoop", 0.6, fade=0.15)
    loop_pair("FIRE_EXTINGUISHER_START", "FIRE_EXTINGUISHER_STOP", "ExtinguisherLoop", 0.6, fade=0.15)
    world("ELECTRICAL_SPARK", "Spark", 0.6)
    world("SYSTEM_DESTROY", "SmallExplosion")
    world("SYSTEM_DESTROY_SPARKS", "Spark", 0.7)
    world("SHIELD_SMASH", "ShieldSmash", 0.8)
    world("SHIELD_IMPACT", "ShieldHit", 0.7)
    world("SHIELD_RECHARGE", "ShieldRecharge", 0.6)
    world("REACTOR_POWERUP", "ReactorPowerUp", 0.7)
    world("REACTOR_POWERDOWN", "ReactorPowerDown", 0.7)
    world("REACTOR_SUBCRITICAL", "ReactorSubcritical", 0.8)
    world("PLAYERSHIP_PRE_EXPLODE", "Explosion")
    world("HULL_IMPACT", "SmallExplosion", 0.7)
    world("HULL_SECTION_DESTROY", "SmallExplosion", 0.8)
    # The hull groaning in a black hole's grip.
    play("SHIP_STRAIN", "sfx", "ReactorPowerDown", volume=0.8, pitch=0.6)
    # Hazards in space.
    loop_pair("METEOR_SHOW_START", "METEOR_SHOW_STOP", "MeteorShowerLoop", 0.6, positional=False, fade=1.0)
    loop_pair("ION_STORM_LOOP_START", "ION_STORM_LOOP_STOP", "StormLoop", 0.55, positional=False, fade=1.5)
    loop_pair("NEUTRINO_STORM_LOOP_START", "NEUTRINO_STORM_LOOP_STOP", "StormLoop", 0.5, positional=False, fade=1.5)
    play("ION_STORM_BURST", "sfx", "EmpBlast", volume=0.9)
    play("NEUTRINO_STORM_BURST", "sfx", "EmpBlast", volume=0.9, pitch=0.7)
    play("RADIOACTIVE_COMET_START", "sfx", "CometLoop", kind="Loop", volume=0.5)
    stop("RADIOACTIVE_COMET_STOP", ["RADIOACTIVE_COMET_START"], fade=8.0)
    stop("RADIOACTIVE_COMET_STOP_FAST", ["RADIOACTIVE_COMET_START"], fade=0.3)
    play("RADIATION_UP", "sfx", "RadiationClicks", volume=0.6)
    play("RADIATIUON_UP_HIGH", "sfx", "RadiationClicks", volume=0.8, pitch=1.3)
    play("RADIATION_DOWN", "sfx", "RadiationClicks", volume=0.4, pitch=0.7)
    play("RADIATION_HIGH", "sfx", "RadiationClicks", volume=0.7, pitch=1.2)
    play("RADIATION_LOW", "sfx", "RadiationClicks", volume=0.45)
    world("FIGHTER_EXPLOSION", "Explosion", 0.8)
    world("FIGHTER_EXPLOSION_SMALL", "SmallExplosion", 0.7)
    world("FIGHTER_EXPLOSION_LARGE", "Explosion")
    # Ship weapons.
    world("SHIP_CANNON_FIRE", "RifleShot", 0.6)
    world("FIGHTER_GUN_FIRE", "PistolShot", 0.45)
    # Fighting on board.
    world("ONBOARD_PHASEPISTOL_SMALL01", "PistolShot", 0.7)
    world("ONBOARD_PHASERIFLE_SMALL01", "RifleShot", 0.7)
    world("PUNCH_ATTEMPT", "PunchSwing", 0.6)
    world("PUNCH_IMPACT", "PunchImpact", 0.8)
    world("RERAVID_IDLE_AUDIO", "CreatureIdle", 0.6)
    world("RERAVID_DEATH_AUDIO", "CreatureDeath", 0.8)
    world("ANDROID_BOARDER_IDLE_AUDIO", "RobotIdle", 0.5)
    world("ANDROID_BOARDER_DEATH_AUDIO", "RobotDeath", 0.8)
    world("DOG_SNIFF", "DogSniff", 0.5)
    world("ACTIVATE_EMP", "EmpBlast")
    world("CLOAK_ACTIVATE", "Cloak", 0.6)
    world("CLOAK_DEACTIVATE", "Uncloak", 0.6)
    # A magnetic mine leaving its layer, and clamping onto a hull.
    world("SHIPTOSHIP_WEAPON_MINE", "PodOpen", 0.5)
    world("SHIPTOSHIP_WEAPON_MINE_HIT", "PunchImpact", 0.9)
    # The tractor beam and what it brings in.
    loop_pair("TRACTORBEAM_START", "TRACTORBEAM_END", "TractorBeamLoop", 0.6,
              parameters=[("BEAM_PROGRESS", "Pitch", [[0, 0.8], [1, 1.2]])], fade=0.4)
    world("SUPPLY_POD_OPEN", "PodOpen", 0.8)
    world("SURPRISE_POD_OPEN", "PodOpen", 0.8)
    world("TRAP_OPEN", "PodOpen", 0.8)
    loop_pair("TRAP_BEEP_START", "TRAP_BEEP_STOP", "TrapBeepLoop", 0.5)
    world("TRAP_SPARK", "Spark", 0.7)
    # The ship and its time.
    play("GAME_SLOWDOWN_ANY", "sfx", "SlowdownLoop", kind="Loop", volume=0.4)
    stop("GAME_SLOWDOWN_ANY_END", ["GAME_SLOWDOWN_ANY"], fade=0.3)
    play("GAME_SLOWDOWN", "sfx", "SlowdownEnd", volume=0.4, pitch=0.7)
    play("GAME_SLOWDOWN_END", "sfx", "SlowdownEnd", volume=0.4)
    play("GAME_SPEEDUP", "sfx", "SlowdownEnd", volume=0.4, pitch=1.3)
    play("GAME_SPEEDUP_END", "sfx", "SlowdownEnd", volume=0.4)
    play("PAUSE_START", "ui", "PopupOpen", volume=0.5)
    play("PAUSE_END", "ui", "PopupClose", volume=0.5)
    play("GAME_PAUSE", "ui", "PopupOpen", volume=0.5)
    play("GAME_UNPAUSE", "ui", "PopupClose", volume=0.5)
    loop_pair("HYPERJUMP_CHARGE_START", "HYPERJUMP_CHARGE_STOP", "HyperjumpChargeLoop", 0.6, positional=False,
              parameters=[("HYPERJUMP_PROGRESS", "Pitch", [[0, 0.7], [1, 1.6]])])
    play("HYPERJUMP_CHARGE_COMPLETE", "sfx", "HyperjumpComplete", volume=0.7)
    play("HYPERSPACE_START", "sfx", "HyperspaceWhoosh")
    play("HYPERSPACE_ARRIVE", "sfx", "HyperspaceWhoosh", pitch=0.8)
    # The home base's camera: a soft rush while it moves, louder the faster, and a swoosh past marks.
    loop_pair("BATTLESTATION_CAMERA_START", "BATTLESTATION_CAMERA_STOP", "SlowdownLoop", 0.25, positional=False,
              parameters=[("CAMERA_SPEED", "Level", [[0, 0.2], [1, 1]])], fade=0.4)
    play("BATTLESTATION_CAMERA_SWOOSH", "sfx", "HyperspaceWhoosh", volume=0.35, pitch=1.6)
    loop_pair("PLAYERSHIP_ENGINE_START", "PLAYERSHIP_ENGINE_STOP", "EngineLoop", 0.4, positional=False,
              parameters=[("ENGINE_SPEED", "Pitch", [[0, 0.8], [1, 1.3]])], fade=0.8)
    # The interface (never placed in the world).
    for name, sound in [("UI_BUTTON_CLICK", "Click"), ("UI_BUTTON_DOWN", "Press"), ("UI_LIST_CLICK", "ListClick"),
                        ("UI_LIST_DOWN", "Press"), ("BUTTON_CLICK", "Click"), ("BUTTON_DOWN", "Press"),
                        ("BUTTON_UP", "Tick"), ("UI_POPUP_OPEN", "PopupOpen"), ("UI_POPUP_CLOSE", "PopupClose"),
                        ("UI_SCREEN_SHOW", "ScreenShow"), ("UI_SLIDER_START", "Tick"), ("UI_SLIDER_END", "Tick"),
                        ("CLICK_SELECT_CREW", "Select"), ("CLICK_DESELECT_CREW", "Deselect"),
                        ("TAGGING_START", "Tick"), ("TAGGING_COMPLETE", "Select"), ("UI_PRIORITY_TAG", "Select"),
                        ("UI_SMALL_OBJECTIVE_COMPLETE", "Objective"), ("INMISSION_OBJECTIVE_COMPLETE", "Objective"),
                        ("INMISSION_OBJECTIVE_FAIL", "ObjectiveFail"), ("UI_TOPBAR_HINT_APPEAR", "Tick"),
                        ("UI_ALERT_BAR_APPEAR", "Alert"), ("HOLDDOWN_BUTTON_COMPLETE", "Select"),
                        ("EQUIP_CREW_GEAR", "Select"), ("EQUIP_CREW_GEAR_BOOTS", "Tick"),
                        ("SHIP_UPGRADE_INSTALL", "Objective")]:
        play(name, "ui", sound, volume=0.6)
    stop("TAGGING_STOP", ["TAGGING_START"])
    play("HOLDDOWN_BUTTON_START", "ui", "HoldLoop", kind="Loop", volume=0.4)
    stop("HOLDDOWN_BUTTON_STOP", ["HOLDDOWN_BUTTON_START"])
    # The hub's currency counters: a ticking loop while the number counts, higher when it rises.
    play("CURRENCY_COUNTER_UP_START", "ui", "HoldLoop", kind="Loop", volume=0.3, pitch=1.2)
    stop("CURRENCY_COUNTER_UP_END", ["CURRENCY_COUNTER_UP_START"])
    play("CURRENCY_COUNTER_DOWN_START", "ui", "HoldLoop", kind="Loop", volume=0.3, pitch=0.85)
    stop("CURRENCY_COUNTER_DOWN_END", ["CURRENCY_COUNTER_DOWN_START"])
    # Speech: jabber syllables in turn, on the speech bus.
    for gender, letters in [("MALE", "ABCD"), ("FEMALE", "ABCD")]:
        title = gender.capitalize()
        for k, letter in enumerate(letters):
            syllables = [f"Jabber{title}{letter}{i}" for i in range(1, 6)]
            play(f"JABBER_VOICE_{gender}_0{k + 1}", "speech", syllables, "Speech", volume=0.7)
            play(f"JABBER_{gender}_{k + 1}", "speech", syllables, "Speech", volume=0.7)
            play(f"JABBER_{gender}_{k + 5}", "speech", syllables, "Speech", volume=0.7, pitch=1.1)
        for k in range(3):
            play(f"YELP_{gender}_0{k + 1}", "speech", f"Yelp{title}{k + 1}", "Speech", volume=0.7)
    play("SPEECH_CREW_JABBER", "speech", [f"JabberMaleA{i}" for i in range(1, 6)], "Speech", volume=0.7)
    play("SPEECH_CREW_YELP", "speech", "YelpMale1", "Speech", volume=0.7)
    play("SHIPCOMPUTER_JABBER", "speech", [f"JabberComputer{i}" for i in range(1, 6)], "Speech", volume=0.6)
    play("SHIPCOMPUTER_JABBER_BRIEFINGROOM", "speech", [f"JabberComputer{i}" for i in range(1, 6)], "Speech", volume=0.6)
    play("COMMAND_JABBER", "speech", [f"JabberMaleD{i}" for i in range(1, 6)], "Speech", volume=0.7)
    for name in ["JABBER_CHAMPION_0" + str(k) for k in range(1, 9)]:
        play(name, "speech", [f"JabberCreature{i}" for i in range(1, 6)], "Speech", volume=0.7)
    for name in ["SPEECH_SHIP_INTERNAL_START", "SPEECH_SHIP_INTERNAL_END", "SPEECH_SHIP_EXTERNAL_START",
                 "SPEECH_SHIP_EXTERNAL_STOP", "RADIOSTATIC"]:
        play(name, "speech", "RadioBlip", "Speech", volume=0.5)
    # Music: the soundtrack's selections, stings and the mess hall.
    music = {"Ambient": ["MUSIC_AMBIENT_STANDARD", "MUSIC_AMBIENT_STANDARD_MYSTERIOUS", "MUSIC_AMBIENT_STANDARD_ALIEN",
                         "MUSIC_AMBIENT_CREW_LOSSES", "MUSIC_TRAINING", "MUSIC_AWAYTEAM1", "BATTLESTATION_MUSIC_START",
                         "MUSIC_LANDING_NEUTRAL", "DEBRIEF_NEUTRAL", "MAINMENU_MUSIC_BAD", "MUSIC_SAD_1",
                         "MUSIC_NEUTRAL_1", "MUSIC_NEUTRAL_2"],
             "Action": ["MUSIC_FIGHTERS_LIGHT", "MUSIC_FIGHTERS_HEAVY", "MUSIC_RERAVID_BOARDERS", "MUSIC_AWAYTEAM2",
                        "MUSIC_MOTHERSHIP", "MUSIC_MOTHERSHIP2", "MUSIC_WEIRDFIGHTERS", "MUSIC_FINAL_MISSION",
                        "MUSIC_CHAMPION_01", "MUSIC_CHAMPION_02", "MUSIC_CHAMPION_03"],
             "Danger": ["MUSIC_REACTOR_CRITICAL", "MUSIC_REACTOR_SUBCRITICAL", "MUSIC_HAZARDOUS_ENVIRONMENT",
                        "MUSIC_HAZARDOUS_ENVIRONMENT_ALIEN", "MUSIC_HAZARDOUS_ENVIRONMENT_MYSTERIOUS",
                        "MUSIC_IMMINENT_DANGER", "MUSIC_AWAYTEAM3", "MUSIC_LANDING_BAD", "DEBRIEF_BAD"],
             "Positive": ["MUSIC_AMBIENT_GOING_WELL", "MAINMENU_MUSIC_GOOD", "MUSIC_LANDING_GOOD", "DEBRIEF_GOOD",
                          "MUSIC_POSITIVE_1", "MUSIC_POSITIVE_2"]}
    for sound, names in music.items():
        for name in names:
            parameters = None
            if name == "MUSIC_REACTOR_SUBCRITICAL":
                parameters = [("REACTOR_SUBCRITICAL_PROGRESS", "Level", [[0, 0.5], [1, 1]])]
            if name == "BATTLESTATION_MUSIC_START":  # swells after each move between the base's areas
                parameters = [("BATTLESTATION_AMBIENCE", "Level", [[0, 0.7], [1, 1]])]
            play(name, "music", sound, "Music", "Loop", 0.8, group=SOUNDTRACK, parameters=parameters)
    stop("STOP_MUSIC", groups=[SOUNDTRACK], fade=2.0, bus="Music")
    stop("STOP_MUSIC_FAST", groups=[SOUNDTRACK], fade=0.3, bus="Music")
    stop("BATTLESTATION_MUSIC_STOP", ["BATTLESTATION_MUSIC_START"], fade=1.0, bus="Music")
    stop("DEBRIEF_END", ["DEBRIEF_GOOD", "DEBRIEF_NEUTRAL", "DEBRIEF_BAD"], fade=1.5, bus="Music")
    for name in ["MUSIC_HYPERJUMP_STANDARD", "MUSIC_HYPERJUMP_ACTION", "MUSIC_HYPERJUMP_ALIEN",
                 "MUSIC_HYPERJUMP_MYSTERIOUS", "MUSIC_HYPERJUMP_HAZARDOUS", "MUSIC_HYPERJUMP_GOOD"]:
        play(name, "music", "Fanfare", "Music", volume=0.7, group=STINGS)
    play("STING_MISSION_COMPLETE", "music", "StingComplete", "Music", volume=0.8, group=STINGS)
    play("STING_MISSION_FAILED", "music", "StingFailed", "Music", volume=0.8, group=STINGS)
    for name, sound in [("MESSHALL_MUSIC_START", "Ambient"), ("MESSHALL_MUSIC_START_POSITIVE", "Positive"),
                        ("MESSHALL_MUSIC_SAD", "Danger"), ("MESSHALL_MUSIC_NEUTRAL", "Ambient")]:
        play(name, "music", sound, "Music", volume=0.6, group=MESS_HALL,
             parameters=[("BATTLESTATION_FILTER", "Level", [[0, 0.4], [1, 1]])])
    stop("MESSHALL_MUSIC_STOP", groups=[MESS_HALL], fade=1.0, bus="Music")
    # The credits roll's two tracks: the roll watches their group to start the second.
    play("MUSIC_CREDITS_01", "music", "Positive", "Music", volume=0.7, group=CREDITS_MUSIC)
    play("MUSIC_CREDITS_02", "music", "Ambient", "Music", volume=0.7, group=CREDITS_MUSIC)
    stop("CREDITS_MUSIC_STOP", groups=[CREDITS_MUSIC], fade=1.5, bus="Music")
    play("LOADING_DRONE", "music", "Drone", "Music", "Loop", 0.5, group="MainMixer/MusicMixer/Loading")
    stop("LOADING_DRONE_STOP", ["LOADING_DRONE"], fade=0.5, bus="Music")
    stop("LOADING_DRONE_STOP_SLOW", ["LOADING_DRONE"], fade=2.0, bus="Music")
    return table


# ---- files ----

def wav_bytes(signal, peak):
    samples = normalise(signal, peak)
    data = struct.pack("<%dh" % len(samples), *[max(-32767, min(32767, int(round(x * 32767)))) for x in samples])
    header = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVEfmt " + struct.pack("<IHHIIHH", 16, 1, 1, SR, SR * 2, 2, 16)
    return header + b"data" + struct.pack("<I", len(data)) + data


def table_bytes(table):
    doc = {"type": "AudioEventTable", "name": "AudioEvents", "fields": {"m_events": table}}
    return (json.dumps(doc, indent=1) + "\n").encode()


def outputs():
    files = {}
    for name, (folder, signal, peak) in sounds().items():
        files[path(folder, name)] = wav_bytes(signal, peak)
    table = events()
    for e in table:
        for s in e.get("m_sounds", []):
            if s not in files:
                raise SystemExit(f"audiogen: {e['m_name']} names {s}, which is not made here")
    files[f"{AUDIO}/AudioEvents.json"] = table_bytes(table)
    return files


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    if len(args) != 1:
        print(__doc__)
        return 2
    content = args[0]
    files = outputs()
    if check:
        problems = []
        for rel, data in files.items():
            full = os.path.join(content, rel)
            if not os.path.isfile(full):
                problems.append(f"{rel}: missing")
            elif open(full, "rb").read() != data:
                problems.append(f"{rel}: differs from what tools/audiogen writes")
        root = os.path.join(content, AUDIO)
        for folder, _, names in os.walk(root):
            for n in names:
                rel = os.path.relpath(os.path.join(folder, n), content).replace(os.sep, "/")
                if rel not in files and n != "README.md":
                    problems.append(f"{rel}: not written by tools/audiogen (stale?)")
        for p in problems:
            print(p)
        print(f"audiogen: {len(files)} file(s) checked, {len(problems)} problem(s)")
        return 1 if problems else 0
    for rel, data in files.items():
        full = os.path.join(content, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "wb") as f:
            f.write(data)
    total = sum(len(d) for d in files.values())
    print(f"audiogen: wrote {len(files)} file(s), {total / 1e6:.2f} MB, into {content}/{AUDIO}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
