# Sound sources for the instruments, each pitched at middle C when played at the given sample
# rate: looped additive waves (a whole number of cycles per loop, so the loop has no seam),
# decaying additive tones, filtered noise and pitch-swept drums.
import math

MIDDLE_C = 261.6256


def to_pcm(values, peak):
    """Signed 16-bit values scaled so that the loudest reaches peak (0..1) of full scale."""
    loudest = max(abs(v) for v in values) or 1.0
    return [int(round(v * peak * 32767 / loudest)) for v in values]


def cycles_per_loop(rate, length):
    """Whole cycles of middle C that fit a loop of length samples, and the detune they imply in
    XM finetune steps (1/128 semitone) to bring them back to pitch."""
    cycles = round(MIDDLE_C * length / rate)
    cents = 1200 * math.log2(cycles * rate / length / MIDDLE_C)
    return cycles, -round(cents * 128 / 100)


def looped_wave(rate, length, partials, voices=(0,)):
    """length samples of a wave made of (harmonic, level) partials; each entry of voices adds a
    copy detuned by that many cycles per loop, for a slow chorus."""
    cycles, _ = cycles_per_loop(rate, length)
    out = []
    for i in range(length):
        phase = 2 * math.pi * i / length
        out.append(sum(level * math.sin(phase * harmonic * (cycles + shift))
                       for shift in voices for harmonic, level in partials))
    return out


def decaying_tone(rate, seconds, partials, decay, attack=0.004):
    """A struck tone: (harmonic, level) partials, the higher ones dying away faster."""
    count = int(seconds * rate)
    out = []
    for i in range(count):
        t = i / rate
        onset = min(1.0, t / attack)
        out.append(onset * sum(level * math.exp(-t * harmonic / decay) * math.sin(2 * math.pi * MIDDLE_C * harmonic * t)
                               for harmonic, level in partials))
    return fade_end(out)


def fade_end(values, count=200):
    count = min(count, len(values))
    for k in range(count):
        values[len(values) - 1 - k] *= k / count
    return values


def noise(rate, seconds, decay, seed, smooth, highpass=0.0):
    """Seeded noise with an exponential decay; smooth (0..1] darkens it, highpass thins it."""
    state, level, low = seed, 0.0, 0.0
    out = []
    for i in range(int(seconds * rate)):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        level += smooth * ((state / 0x3FFFFFFF - 1.0) - level)
        low += highpass * (level - low)
        out.append((level - low) * math.exp(-i / rate / decay))
    return fade_end(out)


def swept_drum(rate, seconds, low, high, sweep, decay, click=0.0):
    """A sine falling from high to low Hz (a kick or a tom), with an optional noise click."""
    out, phase = [], 0.0
    state = 12345
    for i in range(int(seconds * rate)):
        t = i / rate
        phase += (low + (high - low) * math.exp(-t / sweep)) / rate
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        hit = click * (state / 0x3FFFFFFF - 1.0) * math.exp(-t / 0.004)
        out.append((math.sin(2 * math.pi * phase) + hit) * math.exp(-t / decay))
    return fade_end(out)


def mix(*layers):
    """Layers of (values, level) summed sample by sample; the result is as long as the longest."""
    out = [0.0] * max(len(values) for values, _ in layers)
    for values, level in layers:
        for i, v in enumerate(values):
            out[i] += level * v
    return out
