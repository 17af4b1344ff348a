# The module's instruments, synthesised: every pitched one sounds middle C on note C-4. Tones are
# stored at the XM base rate (8363 Hz, relative note 0), which holds all their partials; drums at
# twice that rate (relative note +12) to keep the top of the noise. Leads and percussion keep
# strong upper partials so that no tune sounds muffled; the title and the two stage tunes have their own.
import math

from synthesis import (cycles_per_loop, decaying_tone, looped_wave, mix, noise, swept_drum, to_pcm)
from xm_writer import Envelope, Instrument, Vibrato

TONE_RATE = 8363
DRUM_RATE = 2 * TONE_RATE
DRUM_RELATIVE_NOTE = 12
SHORT_LOOP = 2048
CHORUS_LOOP = 8192


def _looped(name, partials, envelope, length=SHORT_LOOP, voices=(0,), vibrato=None, panning=128, peak=0.5):
    _, finetune = cycles_per_loop(TONE_RATE, length)
    samples = to_pcm(looped_wave(TONE_RATE, length, partials, voices), peak)
    return Instrument(name, samples, finetune=finetune, panning=panning, loop_length=length,
                      envelope=envelope, vibrato=vibrato)


def _struck(name, seconds, partials, decay, panning=128, peak=0.5):
    samples = to_pcm(decaying_tone(TONE_RATE, seconds, partials, decay), peak)
    return Instrument(name, samples, panning=panning, envelope=Envelope([(0, 64), (1, 64)], 0, 1200))


def _drum(name, values, panning=128, peak=0.6):
    return Instrument(name, to_pcm(values, peak), panning=panning, relative_note=DRUM_RELATIVE_NOTE)


def _saw(count):
    return [(n, 1.0 / n) for n in range(1, count + 1)]


def _odd(count, fall=1.0):
    """Odd harmonics only, a hollow reed-like tone; fall sets how fast they thin out."""
    return [(n, 1.0 / n ** fall) for n in range(1, 2 * count, 2)]


def _pulse(count, duty):
    """A narrow pulse wave: nasal, with its upper harmonics kept strong."""
    return [(n, abs(math.sin(math.pi * n * duty)) / n) for n in range(1, count + 1)]


def _snare():
    body = swept_drum(DRUM_RATE, 0.22, 180, 260, 0.02, 0.05)
    return mix((noise(DRUM_RATE, 0.22, 0.06, 99, 0.7, 0.08), 1.0), (body, 0.5))


def _clap():
    """A bright snare: crisp noise bursts over a short high body."""
    bursts = [noise(DRUM_RATE, 0.2, 0.012 + 0.03 * k, 41 + k, 1.0, 0.3) for k in range(2)]
    body = swept_drum(DRUM_RATE, 0.2, 220, 330, 0.015, 0.04)
    return mix((bursts[0], 0.7), ([0.0] * 120 + bursts[1], 0.8), (body, 0.35))


def make_instruments():
    """(name, Instrument) pairs in the order the patterns number them."""
    return [
        ('lead', _looped('bright lead', [(1, 1.0), (2, 0.5), (3, 0.36), (4, 0.26), (5, 0.2), (6, 0.16), (7, 0.13),
                                         (8, 0.11), (9, 0.09), (10, 0.08), (11, 0.07), (12, 0.06)],
                         Envelope([(0, 0), (2, 64), (12, 46), (40, 40)], 3, 1400),
                         vibrato=Vibrato(depth=3, rate=10, sweep=48), panning=140)),
        ('flute', _looped('airy flute', [(1, 1.0), (2, 0.3), (3, 0.2), (4, 0.14), (5, 0.11), (6, 0.09), (7, 0.07), (8, 0.06),
                                         (9, 0.05), (10, 0.04)],
                          Envelope([(0, 0), (6, 60), (20, 52), (60, 46)], 3, 700),
                          vibrato=Vibrato(depth=5, rate=9, sweep=70), panning=150)),
        ('square', _looped('square lead', [(1, 1.0), (2, 0.1), (3, 0.33), (5, 0.2), (7, 0.14), (9, 0.1), (11, 0.07), (13, 0.05)],
                           Envelope([(0, 0), (1, 64), (8, 44), (30, 36)], 3, 2000),
                           vibrato=Vibrato(depth=2, rate=12, sweep=30), panning=110)),
        ('strings', _looped('string pad', _saw(10), Envelope([(0, 0), (18, 48), (40, 56)], 2, 420),
                            length=CHORUS_LOOP, voices=(0, 1), vibrato=Vibrato(depth=2, rate=6, sweep=80),
                            panning=170, peak=0.45)),
        ('bass', _looped('round bass', [(1, 1.0), (2, 0.5), (3, 0.22), (4, 0.08)],
                         Envelope([(0, 64), (6, 52), (50, 30), (160, 18)], None, 2400), peak=0.45)),
        ('synth bass', _looped('synth bass', _saw(8), Envelope([(0, 64), (3, 54), (24, 34), (90, 22)], None, 3200),
                               peak=0.55)),
        ('bell', _struck('bell', 1.0, [(1, 1.0), (2, 0.3), (3, 0.5), (4.2, 0.3), (5.4, 0.2), (6.8, 0.15), (8.9, 0.1)],
                         1.6, panning=90)),
        ('epiano', _struck('electric piano', 1.2, [(1, 1.0), (2, 0.35), (3, 0.08), (4, 0.05), (7, 0.3), (9.2, 0.2), (12.5, 0.1)],
                           1.6, panning=100)),
        ('pluck', _struck('soft pluck', 0.7, [(1, 1.0), (2, 0.5), (3, 0.25), (5, 0.06)], 0.35, panning=80)),
        ('kick', _drum('kick', swept_drum(DRUM_RATE, 0.32, 48, 170, 0.028, 0.11, click=0.4), peak=0.8)),
        ('snare', _drum('snare', _snare(), panning=116)),
        ('hat', _drum('closed hat', noise(DRUM_RATE, 0.12, 0.045, 7, 1.0, 0.7), panning=150, peak=0.6)),
        ('open hat', _drum('open hat', noise(DRUM_RATE, 0.3, 0.1, 17, 1.0, 0.7), panning=150, peak=0.5)),
        ('crash', _drum('crash', noise(DRUM_RATE, 0.9, 0.3, 31, 1.0, 0.5), panning=100, peak=0.5)),
        ('tom', _drum('tom', swept_drum(DRUM_RATE, 0.42, 90, 150, 0.06, 0.16), panning=140, peak=0.7)),
        # the driving stage tune's own: a buzzing saw lead, a biting pick bass, brassy stabs, a clap
        ('saw lead', _looped('saw lead', _saw(15), Envelope([(0, 0), (1, 64), (6, 50), (30, 44)], 3, 1800),
                             vibrato=Vibrato(depth=3, rate=14, sweep=20), panning=120, peak=0.45)),
        ('pick bass', _looped('pick bass', _pulse(12, 0.35), Envelope([(0, 64), (2, 58), (16, 40), (70, 26)], None, 3600),
                              peak=0.55)),
        ('stab', _struck('brass stab', 0.5, _saw(12), 2.5, panning=60, peak=0.5)),
        ('clap', _drum('clap', _clap(), panning=110, peak=0.6)),
        # the tense stage tune's own: a hollow reed, a nasal pulse bass, glassy mallets, a shaker
        ('reed', _looped('reed lead', _odd(8, 0.8), Envelope([(0, 0), (4, 60), (16, 50), (50, 44)], 3, 900),
                         vibrato=Vibrato(depth=4, rate=7, sweep=60), panning=100, peak=0.45)),
        ('pulse bass', _looped('pulse bass', _pulse(10, 0.12), Envelope([(0, 64), (4, 50), (30, 34), (100, 24)], None, 2800),
                               peak=0.55)),
        ('glass', _struck('glass mallet', 0.9, [(1, 1.0), (2.76, 0.6), (5.4, 0.45), (8.9, 0.3), (13.3, 0.15)], 2.2,
                          panning=160)),
        ('dark pad', _looped('dark pad', _odd(7, 1.2), Envelope([(0, 0), (24, 44), (60, 52)], 2, 380),
                             length=CHORUS_LOOP, voices=(0, 1), vibrato=Vibrato(depth=3, rate=5, sweep=90),
                             panning=80, peak=0.45)),
        ('shaker', _drum('shaker', noise(DRUM_RATE, 0.12, 0.04, 57, 1.0, 0.85), panning=90, peak=0.6)),
        # the title tune's own, beside the square lead and the synth bass: ringing chimes and a
        # drawbar organ, bright where the calm tune's piano and strings are soft
        ('chime', _struck('chime', 1.1, [(1, 1.0), (2, 0.7), (3, 0.55), (4, 0.5), (5, 0.35), (6, 0.3), (8, 0.25),
                                          (10, 0.15)], 3.0, panning=170)),
        ('organ', _looped('drawbar organ', [(1, 1.0), (2, 0.8), (3, 0.6), (4, 0.55), (6, 0.45), (8, 0.4), (10, 0.2),
                                             (12, 0.18), (16, 0.1)],
                          Envelope([(0, 0), (2, 52), (40, 48)], 2, 900), voices=(0, 1), length=CHORUS_LOOP,
                          panning=90, peak=0.45)),
    ]
