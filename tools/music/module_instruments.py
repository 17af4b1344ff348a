# The module's instruments, synthesised: each sample is pitched so that note C-4 sounds middle C
# (stored at twice the XM base rate, played with relative note +12).
import math

from xm_writer import Instrument

RATE = 16726             # 2 x 8363 Hz, the rate C-4 plays at with relative note +12
MIDDLE_C = 261.6256
RELATIVE_NOTE = 12


def _to_pcm(values, peak):
    loudest = max(abs(v) for v in values) or 1.0
    return [int(round(v * peak * 32767 / loudest)) for v in values]


def _tone(seconds, partials, decay, attack=0.004):
    """Additive tone at middle C: partials are (harmonic, level); exponential decay."""
    count = int(seconds * RATE)
    out = []
    for i in range(count):
        t = i / RATE
        envelope = min(1.0, t / attack) * math.exp(-t / decay)
        out.append(envelope * sum(level * math.sin(2 * math.pi * MIDDLE_C * harmonic * t)
                                  for harmonic, level in partials))
    fade = min(200, count)
    for k in range(fade):
        out[count - 1 - k] *= k / fade
    return out


def _noise(seconds, decay, seed, smooth):
    state = seed
    out, level = [], 0.0
    for i in range(int(seconds * RATE)):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        level += smooth * ((state / 0x3FFFFFFF - 1.0) - level)
        out.append(level * math.exp(-i / RATE / decay))
    return out


def _kick(seconds=0.3):
    out, phase = [], 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        phase += (45 + 110 * math.exp(-t / 0.03)) / RATE
        out.append(math.sin(2 * math.pi * phase) * math.exp(-t / 0.09))
    return out


def make_instruments():
    """(name, Instrument) pairs in the order the patterns number them."""
    pitched = dict(relative_note=RELATIVE_NOTE)
    return [
        ('lead', Instrument('bell lead', _to_pcm(_tone(0.9, [(1, 1.0), (2, 0.35), (3, 0.15), (4, 0.08)], 0.28), 0.5),
                            volume=48, panning=150, **pitched)),
        ('arp', Instrument('soft pluck', _to_pcm(_tone(0.5, [(1, 1.0), (3, 0.2)], 0.12), 0.5),
                           volume=36, panning=90, **pitched)),
        ('bass', Instrument('round bass', _to_pcm(_tone(1.2, [(1, 1.0), (2, 0.5), (3, 0.25)], 0.45, 0.002), 0.6),
                            volume=52, panning=128, **pitched)),
        ('pad', Instrument('warm pad', _to_pcm(_tone(1.6, [(1, 1.0), (2, 0.2), (5, 0.05)], 0.9, 0.08), 0.4),
                           volume=30, panning=170, **pitched)),
        ('kick', Instrument('kick', _to_pcm(_kick(), 0.7), volume=56, **pitched)),
        ('snare', Instrument('snare', _to_pcm(_noise(0.2, 0.05, 99, 0.6), 0.5), volume=40, panning=110, **pitched)),
        ('hat', Instrument('hat', _to_pcm(_noise(0.06, 0.015, 7, 1.0), 0.35), volume=26, panning=150, **pitched)),
    ]
