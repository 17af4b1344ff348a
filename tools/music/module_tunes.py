# The four tunes of the module: chord progressions with seeded melodies, arpeggios, bass, pad
# and drums. Each tune sets its own speed and tempo on its first row and ends with a jump back to
# its own first order, so it loops on itself and never runs into the next.
import random

from xm_writer import Pattern, EFFECT_POSITION_JUMP, EFFECT_SET_SPEED

ROWS = 64
ROWS_PER_BAR = 16
CHANNELS = 6
LEAD, ARP, BASS, PAD, DRUMS, HATS = range(CHANNELS)

MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]
DORIAN = [0, 2, 3, 5, 7, 9, 10]

TUNES = [
    dict(title='title', order=0, root=0, scale=MAJOR, bars=[0, 5, 3, 4], speed=6, bpm=120,
         kicks=[0, 8], bass=[(0, 0), (8, 0), (12, 4)]),
    dict(title='stage one', order=31, root=9, scale=MINOR, bars=[0, 5, 2, 6], speed=5, bpm=132,
         kicks=[0, 6, 8], bass=[(0, 0), (6, 0), (8, 0), (14, 4)]),
    dict(title='stage two', order=52, root=2, scale=DORIAN, bars=[0, 3, 6, 4], speed=6, bpm=112,
         kicks=[0, 10], bass=[(0, 0), (4, 4), (8, 0), (12, 2)]),
    dict(title='stage three', order=80, root=4, scale=MINOR, bars=[0, 3, 5, 4], speed=6, bpm=140,
         kicks=[0, 8, 10], bass=[(0, 0), (8, 0), (10, 4), (12, 0)]),
]
SECTIONS = 'ABAC'
RHYTHMS = [[0, 4, 8, 12], [0, 6, 8, 12, 14], [0, 2, 4, 8, 12], [0, 8, 10, 12], [0, 4, 6, 8, 12, 14]]


def volume(level):
    """The volume column value that sets a channel's volume (0..64)."""
    return 0x10 + level


def pitch(tune, degree, octave):
    """XM note of a scale degree (any integer, wrapping into octaves) of the tune's key."""
    scale = tune['scale']
    semitone = tune['root'] + scale[degree % 7] + 12 * (octave + degree // 7)
    return semitone + 1


def chord(tune, bar):
    degree = tune['bars'][bar]
    return [degree, degree + 2, degree + 4]


class TuneWriter:
    def __init__(self, tune, instruments):
        self.tune = tune
        self.number = instruments    # instrument name -> number in the module

    def note(self, pattern, row, channel, note, instrument, level):
        pattern.set(row, channel, note=note, instrument=self.number[instrument], volume=volume(level))

    def melody(self, pattern, rng):
        """Chord tones on strong beats, steps through the scale between them."""
        degree = chord(self.tune, 0)[0] + 7
        for bar in range(ROWS // ROWS_PER_BAR):
            tones = [d + 7 for d in chord(self.tune, bar)]
            for onset in rng.choice(RHYTHMS):
                if onset % 8 == 0:
                    degree = min(tones + [t + 7 for t in tones[:1]], key=lambda t: abs(t - degree) + rng.random())
                else:
                    degree = max(5, min(13, degree + rng.choice([-2, -1, -1, 1, 1, 2])))
                self.note(pattern, bar * ROWS_PER_BAR + onset, LEAD, pitch(self.tune, degree, 4), 'lead', 44)

    def accompaniment(self, pattern, fill):
        for bar in range(ROWS // ROWS_PER_BAR):
            base = bar * ROWS_PER_BAR
            tones = chord(self.tune, bar)
            for step, row in enumerate(range(0, ROWS_PER_BAR, 2)):
                arp = [tones[0], tones[1], tones[2], tones[1]][step % 4]
                self.note(pattern, base + row, ARP, pitch(self.tune, arp, 4), 'arp', 30 if step % 2 else 38)
            for row, offset in self.tune['bass']:
                self.note(pattern, base + row, BASS, pitch(self.tune, tones[0] + offset, 2), 'bass', 52)
            self.note(pattern, base, PAD, pitch(self.tune, tones[1], 4), 'pad', 34)
            last_bar = bar == ROWS // ROWS_PER_BAR - 1
            for row in range(ROWS_PER_BAR):
                if fill and last_bar and row >= 12:
                    self.note(pattern, base + row, DRUMS, pitch(self.tune, 0, 4), 'snare', 30 + 6 * (row - 12))
                elif row in self.tune['kicks']:
                    self.note(pattern, base + row, DRUMS, 49, 'kick', 60)
                elif row in (4, 12):
                    self.note(pattern, base + row, DRUMS, 49, 'snare', 44)
                if row % 2 == 0:
                    self.note(pattern, base + row, HATS, 61, 'hat', 34 if row % 4 == 0 else 22)

    def patterns(self):
        """The tune's patterns by section letter: A opens with speed and tempo, C ends with the
        jump back to the tune's first order."""
        made = {}
        for section in sorted(set(SECTIONS)):
            rng = random.Random(f"quarvel {self.tune['title']} {section}")
            pattern = Pattern(ROWS, CHANNELS)
            self.melody(pattern, rng)
            self.accompaniment(pattern, fill=section == 'C')
            made[section] = pattern
        first_row = made['A']
        first_row.set(0, LEAD, effect=EFFECT_SET_SPEED, param=self.tune['speed'])
        first_row.set(0, ARP, effect=EFFECT_SET_SPEED, param=self.tune['bpm'])
        made[SECTIONS[-1]].set(ROWS - 1, BASS, effect=EFFECT_POSITION_JUMP, param=self.tune['order'])
        return made

