#!/usr/bin/env python3
"""Generate the Virgolandia feedback sounds.

Writes si1.wav .. si4.wav (right answer) and no.wav (wrong answer)
beside this script: mono, 16-bit, 22050 Hz, peak about -6 dBFS.
Standard library only; the output is the same on every run.
"""

import math
import os
import struct
import wave

RATE = 22050
PEAK = 10 ** (-6 / 20)  # -6 dBFS
FADE_IN = 0.004  # seconds
FADE_OUT = 0.025  # seconds


def note_freq(name):
    """Frequency of a note such as 'C5' or 'F#4' (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    return 440.0 * 2 ** ((semis + 12 * (int(rest) - 4)) / 12)


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix(buf, part, start):
    """Add part into buf from start (seconds), growing buf if needed."""
    i0 = int(round(start * RATE))
    need = i0 + len(part)
    if need > len(buf):
        buf.extend([0.0] * (need - len(buf)))
    for i, v in enumerate(part):
        buf[i0 + i] += v


def tone(freq, seconds, partials=((1, 1.0, 0.0),), decay=6.0,
         attack=0.004, release=0.015, glide_to=None):
    """One note.

    partials: (frequency ratio, amplitude, extra decay per second).
    decay: exponential decay rate of the whole note.
    glide_to: end frequency for a smooth exponential pitch glide.
    attack and release are short cosine ramps so no note clicks.
    """
    n = int(round(seconds * RATE))
    out = []
    phases = [0.0] * len(partials)
    for i in range(n):
        t = i / RATE
        f = freq
        if glide_to is not None:
            f = freq * (glide_to / freq) ** (t / seconds)
        env = math.exp(-decay * t)
        if t < attack:
            env *= 0.5 - 0.5 * math.cos(math.pi * t / attack)
        left = (n - 1 - i) / RATE
        if left < release:
            env *= 0.5 - 0.5 * math.cos(math.pi * left / release)
        v = 0.0
        for k, (ratio, amp, extra) in enumerate(partials):
            phases[k] += 2 * math.pi * f * ratio / RATE
            v += amp * math.exp(-extra * t) * math.sin(phases[k])
        out.append(v * env)
    return out


def finish(buf):
    """Fade the ends and scale to the target peak."""
    n = len(buf)
    fi = int(FADE_IN * RATE)
    fo = int(FADE_OUT * RATE)
    for i in range(min(fi, n)):
        buf[i] *= 0.5 - 0.5 * math.cos(math.pi * i / fi)
    for i in range(min(fo, n)):
        buf[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fo)
    top = max(abs(v) for v in buf) or 1.0
    return [v * PEAK / top for v in buf]


def write(path, buf):
    samples = [max(-32767, min(32767, int(round(v * 32767)))) for v in buf]
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack("<%dh" % len(samples), *samples))


# Soft bell-like timbre: fundamental, a little octave, a faint twelfth.
CHIME = ((1, 1.0, 0.0), (2, 0.25, 4.0), (3, 0.08, 8.0))
# Rounder, flute-like timbre.
SOFT = ((1, 1.0, 0.0), (2, 0.12, 2.0), (3, 0.05, 4.0))


def si1():
    """Rising two-note chime."""
    buf = silence(0.45)
    mix(buf, tone(note_freq("E5"), 0.30, CHIME, decay=7.0), 0.0)
    mix(buf, tone(note_freq("A5"), 0.33, CHIME, decay=6.0), 0.12)
    return finish(buf[:int(0.45 * RATE)])


def si2():
    """Rising major arpeggio C E G C."""
    buf = silence(0.52)
    for k, name in enumerate(("C5", "E5", "G5", "C6")):
        length = 0.52 - 0.075 * k
        mix(buf, tone(note_freq(name), length, SOFT, decay=9.0 - k), 0.075 * k)
    return finish(buf[:int(0.52 * RATE)])


def si3():
    """Bright ding with a quickly decaying upper partial."""
    ding = ((1, 1.0, 0.0), (2.76, 0.45, 10.0), (5.4, 0.15, 20.0))
    buf = tone(note_freq("A5"), 0.55, ding, decay=4.0, attack=0.002)
    return finish(buf)


def si4():
    """Short happy trill ending on a higher note."""
    buf = silence(0.42)
    step = 0.045
    for k in range(6):
        name = "E6" if k % 2 == 0 else "G6"
        mix(buf, tone(note_freq(name), 0.08, SOFT, decay=18.0), step * k)
    mix(buf, tone(note_freq("C7"), 0.15, SOFT, decay=12.0), step * 6)
    return finish(buf[:int(0.42 * RATE)])


def no():
    """Gentle low two-note falling 'bwoop'."""
    warm = ((1, 1.0, 0.0), (2, 0.3, 3.0), (3, 0.1, 6.0))
    buf = silence(0.55)
    mix(buf, tone(note_freq("D4"), 0.22, warm, decay=4.0, attack=0.02,
                  glide_to=note_freq("C#4")), 0.0)
    mix(buf, tone(note_freq("A3"), 0.36, warm, decay=5.0, attack=0.02,
                  glide_to=note_freq("F3")), 0.19)
    return finish(buf[:int(0.55 * RATE)])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, make in (("si1", si1), ("si2", si2), ("si3", si3),
                       ("si4", si4), ("no", no)):
        write(os.path.join(here, name + ".wav"), make())


if __name__ == "__main__":
    main()
