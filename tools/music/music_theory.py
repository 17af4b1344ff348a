# Keys, chord symbols and voicings for the tunes: pitches are MIDI numbers (60 = middle C), and
# the XM note of a pitch follows from the instruments sounding middle C at note C-4.
NOTE_NAMES = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}
MAJOR = (0, 2, 4, 5, 7, 9, 11)
MINOR = (0, 2, 3, 5, 7, 8, 10)

# Chord qualities by the suffix after the root, as intervals above it.
QUALITIES = {'': (0, 4, 7), 'm': (0, 3, 7), 'dim': (0, 3, 6), 'm7': (0, 3, 7, 10), 'maj7': (0, 4, 7, 11)}

XM_NOTE_OF_MIDDLE_C = 49   # C-4
MIDDLE_C = 60


def xm_note(midi):
    note = midi - MIDDLE_C + XM_NOTE_OF_MIDDLE_C
    if not 1 <= note <= 96:
        raise ValueError(f"pitch {midi} lies outside the XM note range")
    return note


def pitch_class(name):
    """'F#' -> 6, 'Bb' -> 10."""
    value = NOTE_NAMES[name[0]]
    for mark in name[1:]:
        value += {'#': 1, 'b': -1}[mark]
    return value % 12


class Chord:
    """A chord symbol such as 'Am7', 'F#dim' or 'G/B' (bass note after the slash)."""

    def __init__(self, symbol):
        self.symbol = symbol
        body, _, bass = symbol.partition('/')
        split = 2 if len(body) > 1 and body[1] in '#b' else 1
        self.root = pitch_class(body[:split])
        if body[split:] not in QUALITIES:
            raise ValueError(f"unknown chord quality in {symbol!r}")
        self.intervals = QUALITIES[body[split:]]
        self.bass = pitch_class(bass) if bass else self.root

    def tone_classes(self):
        return [(self.root + i) % 12 for i in self.intervals]

    def tone(self, index, low):
        """The index-th chord tone counted upwards from the first root at or above pitch low;
        index 0 is the root, and indices past the chord's size climb into higher octaves."""
        base = low + (self.root - low) % 12
        size = len(self.intervals)
        return base + self.intervals[index % size] + 12 * (index // size)

    def bass_note(self, low):
        return low + (self.bass - low) % 12


class Key:
    def __init__(self, tonic, scale):
        self.tonic = pitch_class(tonic)
        self.scale = scale

    def degree(self, degree, octave, accidental=0):
        """MIDI pitch of scale degree 1..7 (beyond 7 climbs octaves) in the given octave
        (octave 4 holds middle C)."""
        steps = degree - 1
        return 12 * (octave + 1) + self.tonic + self.scale[steps % 7] + 12 * (steps // 7) + accidental


def voice_lead(chord, previous, low, high):
    """The chord's three upper voices between low and high, placed as near as possible
    to the previous voicing so that pads move smoothly."""
    classes = chord.tone_classes()
    if len(classes) > 3:
        classes = [classes[0], classes[1], classes[3]]   # drop the fifth of a seventh chord
    candidates = [[p for p in range(low, high + 1) if p % 12 == c] for c in classes]
    best, best_cost = None, None
    for a in candidates[0]:
        for b in candidates[1]:
            for c in candidates[2]:
                voicing = sorted({a, b, c})
                if voicing[-1] - voicing[0] > 14:
                    continue
                target = previous or [(low + high) // 2] * len(voicing)
                cost = sum(min(abs(p - q) for q in target) for p in voicing)
                if best_cost is None or cost < best_cost:
                    best, best_cost = voicing, cost
    return best
