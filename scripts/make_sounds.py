#!/usr/bin/env python3
"""Synthesizes the demo's sounds into content/Sounds/ as WAV files (16-bit mono, 22050 Hz).

Every sound is made from sine partials under simple envelopes, so the same script writes the same bytes.
The music loops are built on a grid of whole samples whose notes fade out inside their own slot: a loop's
last sample runs into its first without a jump.

    python3 scripts/make_sounds.py [CONTENT_DIR]
"""
import math
import os
import struct
import sys
import wave

RATE = 22050


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def note(freq, seconds, partials=((1.0, 1.0),), attack=0.005, decay=None, vibrato=0.0):
    """One note: partials (ratio, level) of `freq`, a short linear attack, then an exponential decay
    (`decay` seconds to 1/e; None holds the level) and a release that ends at zero."""
    n = int(round(seconds * RATE))
    out = []
    release = min(0.02, seconds / 4)
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay:
            env *= math.exp(-t / decay)
        left = seconds - t
        if left < release:
            env *= left / release
        f = freq * (1.0 + vibrato * math.sin(2 * math.pi * 5.5 * t))
        out.append(env * sum(level * math.sin(2 * math.pi * f * ratio * t) for ratio, level in partials))
    return out


def sweep(start, end, seconds, decay=None):
    n = int(round(seconds * RATE))
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = start + (end - start) * t / seconds
        phase += 2 * math.pi * f / RATE
        env = min(1.0, t / 0.005) * (math.exp(-t / decay) if decay else 1.0) * min(1.0, (seconds - t) / 0.02)
        out.append(env * math.sin(phase))
    return out


def mix(*tracks):
    length = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(length)]


def at(seconds, samples):
    return silence(seconds) + samples


def seq(*parts):
    out = []
    for p in parts:
        out += p
    return out


def level(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def hz(name):
    """A note name ("A4", "C#5") as its frequency."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]] + (1 if "#" in name else 0) - (1 if name[1] == "b" else 0)
    octave = int(name[-1])
    return 440.0 * 2 ** ((semis + 12 * (octave - 4)) / 12)


BELL = ((1.0, 1.0), (2.4, 0.5), (3.9, 0.25), (5.4, 0.12))
BRIGHT = ((1.0, 1.0), (2.0, 0.35), (3.0, 0.15))
SOFT = ((1.0, 1.0), (2.0, 0.15))
REEDY = ((1.0, 1.0), (3.0, 0.3), (5.0, 0.12))


def arpeggio(names, step, length, partials=BRIGHT, decay=0.25):
    return mix(*[at(i * step, note(hz(n), length, partials, decay=decay)) for i, n in enumerate(names)])


def loop(bpm, bars, chords, melody, bass_partials=SOFT, lead_partials=BRIGHT):
    """A loop of `bars` bars of four beats: one chord per bar (bass on each beat, a pad of the chord), and a
    melody of one note (or None) per half beat. Every note ends inside its slot."""
    beat = int(round(RATE * 60 / bpm))
    total = beat * 4 * bars
    out = [0.0] * total

    def put(start, samples):
        for i, s in enumerate(samples[: total - start]):
            out[start + i] += s

    for bar, chord in enumerate(chords):
        root = hz(chord[0]) / 2
        for b in range(4):
            put((bar * 4 + b) * beat, [0.5 * s for s in note(root, beat / RATE * 0.9, bass_partials, decay=0.18)])
        for name in chord:
            put(bar * 4 * beat, [0.12 * s for s in note(hz(name), 4 * beat / RATE * 0.97, SOFT, attack=0.08)])
    half = beat // 2
    for i, name in enumerate(melody):
        if name:
            put(i * half, [0.35 * s for s in note(hz(name), half / RATE * 0.95, lead_partials, decay=0.2)])
    return out


SOUNDS = {
    "Tap": lambda: note(1400, 0.04, SOFT, attack=0.001, decay=0.01),
    "KeyTaken": lambda: arpeggio(["E6", "A6"], 0.07, 0.22, BELL, decay=0.08),
    "Served": lambda: arpeggio(["C5", "E5", "G5"], 0.08, 0.2, BRIGHT, decay=0.1),
    "Heart": lambda: sweep(660, 990, 0.18, decay=0.08),
    "GoldenHeart": lambda: arpeggio(["C6", "E6", "G6", "C7"], 0.07, 0.35, BELL, decay=0.15),
    "Coin": lambda: seq(note(hz("B5"), 0.08, REEDY), note(hz("E6"), 0.3, REEDY, decay=0.1)),
    "Star": lambda: mix(arpeggio(["G5", "C6", "E6"], 0.05, 0.45, BELL, decay=0.2), sweep(1200, 2400, 0.3, 0.1)),
    "LevelWon": lambda: mix(arpeggio(["C5", "E5", "G5", "C6"], 0.15, 0.5, BRIGHT, decay=0.3),
                            at(0.6, mix(*[note(hz(n), 1.4, BRIGHT, decay=0.6) for n in ("C5", "E5", "G5", "C6")]))),
    "LevelLost": lambda: seq(*[note(hz(n), 0.45, REEDY, decay=0.3) for n in ("G4", "F#4", "F4")],
                             note(hz("E4"), 0.9, REEDY, decay=0.5, vibrato=0.01)),
    "MinigameWon": lambda: arpeggio(["E5", "G5", "B5", "E6"], 0.09, 0.4, BRIGHT, decay=0.15),
    "MinigameFailed": lambda: seq(note(196, 0.3, REEDY, decay=0.2), silence(0.05), note(185, 0.45, REEDY, decay=0.25)),
    "CustomerArrives": lambda: arpeggio(["G5", "E5"], 0.18, 0.35, BELL, decay=0.15),
    "CustomerAngry": lambda: note(150, 0.5, REEDY, attack=0.02, decay=0.25, vibrato=0.04),
    "LiftBell": lambda: note(hz("A5"), 1.2, BELL, attack=0.002, decay=0.35),
    "PhoneMessage": lambda: seq(note(1760, 0.08, SOFT), silence(0.06), note(2093, 0.1, SOFT)),
    "Door": lambda: mix(note(90, 0.2, REEDY, decay=0.05), at(0.25, note(80, 0.2, REEDY, decay=0.05)),
                        at(0.5, sweep(300, 240, 0.3, 0.1))),
    "ShiftStart": lambda: arpeggio(["G4", "C5", "E5", "G5", "C6"], 0.1, 1.0, BRIGHT, decay=0.3),
    "ShiftEnd": lambda: arpeggio(["C6", "G5", "E5", "C5"], 0.12, 1.0, BELL, decay=0.3),
    "LobbyLoop": lambda: loop(120, 4, [("C4", "E4", "G4"), ("A3", "C4", "E4"), ("F3", "A3", "C4"), ("G3", "B3", "D4")],
                              ["E5", None, "G5", "E5", "C5", None, "D5", "E5"] * 2
                              + ["F5", None, "E5", "D5", "C5", None, "D5", None] * 2),
    "BarLoop": lambda: loop(100, 3, [("D4", "F4", "A4"), ("G3", "Bb3", "D4"), ("A3", "C#4", "E4")],
                            ["A4", None, "D5", None, "F5", "E5", "D5", None, "Bb4", None, "D5", None,
                             "G5", "F5", "D5", None, "A4", "C#5", "E5", None, "G5", None, "E5", None],
                            lead_partials=REEDY),
    "MapLoop": lambda: loop(90, 2, [("F3", "A3", "C4"), ("C4", "E4", "G4")],
                            ["C5", None, None, "A4", "C5", None, "F5", None,
                             "E5", None, None, "C5", "G4", None, None, None]),
}


def write(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s)) * 32767))) for s in samples))


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content")
    folder = os.path.join(content, "Sounds")
    os.makedirs(folder, exist_ok=True)
    for name, make in SOUNDS.items():
        peak = 0.4 if name.endswith("Loop") else 0.5
        write(os.path.join(folder, name + ".wav"), level(make(), peak))


if __name__ == "__main__":
    main()
