# What a tune is made of: sections of bars with their chords, and for each instrument part the
# way it plays (a written melody, a bass or arpeggio figure, a pad rhythm, a drum groove). The
# arranger turns these into pattern cells.
from music_theory import Chord


class Tune:
    def __init__(self, title, order, key, speed, bpm, sections, rows_per_bar=16):
        self.title, self.order, self.key = title, order, key
        self.speed, self.bpm, self.sections = speed, bpm, sections
        self.rows_per_bar = rows_per_bar

    def seconds(self):
        """How long one round lasts: a row takes speed ticks of 2.5 / bpm seconds."""
        rows = sum(section.bars for section in self.sections) * self.rows_per_bar
        return rows * self.speed * 2.5 / self.bpm

    def order_count(self):
        return sum(section.pattern_count() for section in self.sections)


class Section:
    """chords: one token a bar ("Am F C G"), two or more chords sharing a bar joined by commas
    ("F,G"); parts by role: lead (a Melody), echo (an Echo of it), bass and arp (Figures), pad
    (a Pad) and drums (Drums)."""

    def __init__(self, name, chords, bars_per_pattern, **parts):
        self.name = name
        self.bars_chords = [[Chord(symbol) for symbol in token.split(',')] for token in chords.split()]
        self.bars = len(self.bars_chords)
        self.bars_per_pattern = bars_per_pattern
        self.parts = parts
        if self.bars % bars_per_pattern:
            raise ValueError(f"section {name}: {self.bars} bars do not split into patterns of {bars_per_pattern}")

    def pattern_count(self):
        return self.bars // self.bars_per_pattern

    def chord_at(self, row, rows_per_bar):
        bar = self.bars_chords[(row // rows_per_bar) % self.bars]
        return bar[(row % rows_per_bar) * len(bar) // rows_per_bar]


class Melody:
    """Written phrases (see phrase.py) played on one instrument; harmony, when given, is the
    instrument of a second voice that follows the tune a chord tone below."""

    def __init__(self, phrases, instrument, octave, level, harmony=None, harmony_level=0):
        self.phrases, self.instrument, self.octave, self.level = phrases, instrument, octave, level
        self.harmony, self.harmony_level = harmony, harmony_level


class Echo:
    """The lead again, delay rows later and softer, on another instrument."""

    def __init__(self, instrument, delay, level, octave_shift=0):
        self.instrument, self.delay, self.level, self.octave_shift = instrument, delay, level, octave_shift


class Figure:
    """A repeating figure over the chords, one character a row (cycled):
    bass: R root (or slash bass), 3, 5, 7 chord tones above it, 8 the octave, a a step leading
    into the next bar's bass; arpeggio: 0-9 chord tones counted up from low;
    both: '.' lets the note ring, '-' stops it. Rows of the cycle listed in accents play at
    accent_level."""

    def __init__(self, rows, instrument, low, level, accents=(), accent_level=0):
        self.rows, self.instrument, self.low, self.level = rows.replace(' ', ''), instrument, low, level
        self.accents, self.accent_level = accents, accent_level


class Pad:
    """Sustained chords in three voices: 'x' strikes, '.' holds (striking again when the chord
    changes), '-' releases; one character a row, cycled."""

    def __init__(self, rows, instrument, level, low=52, high=72):
        self.rows, self.instrument, self.level = rows.replace(' ', ''), instrument, level
        self.low, self.high = low, high


class Groove:
    """Drum rows for the kick, snare, hat and tom channels, one kit letter (see the arranger's
    DRUM_KIT) a row, cycled; '.' lets the last hit ring."""

    def __init__(self, kick='', snare='', hats='', toms=''):
        self.lines = tuple(line.replace(' ', '') for line in (kick, snare, hats, toms))


class Drums:
    """A groove, the groove of the section's last bar (a fill), and whether the section opens
    with a crash."""

    def __init__(self, groove, fill=None, crash=False):
        self.groove, self.fill, self.crash = groove, fill, crash
