# Turns a tune into its patterns, one per order: each section's parts are written into the
# channels below, a channel a section leaves out is released on its first row, the tune's first
# row sets its speed and tempo, and its last row jumps back to its own first order.
import phrase
from music_theory import voice_lead, xm_note
from xm_writer import EFFECT_POSITION_JUMP, EFFECT_SET_SPEED, KEY_OFF, Pattern

LEAD, SECOND, ARP, BASS, PAD, PAD_2, PAD_3, KICK, SNARE, HAT, TOM = range(11)
CHANNELS = 11
PAD_CHANNELS = (PAD, PAD_2, PAD_3)
ROLE_CHANNELS = {'lead': (LEAD,), 'echo': (SECOND,), 'arp': (ARP,), 'bass': (BASS,),
                 'pad': PAD_CHANNELS, 'drums': (KICK, SNARE, HAT, TOM)}

# Kit letters: instrument, pitch, level.
DRUM_KIT = {
    'k': ('kick', 60, 44),
    's': ('snare', 60, 40), 'S': ('snare', 60, 52), 'r': ('snare', 60, 26), 'g': ('snare', 60, 14),
    'h': ('hat', 60, 34), 'H': ('hat', 60, 46), 'o': ('open hat', 60, 34),
    'C': ('clap', 60, 46), 'x': ('shaker', 60, 26), 'X': ('shaker', 60, 38),
    'c': ('crash', 60, 40),
    't': ('tom', 55, 44), 'm': ('tom', 60, 42), 'u': ('tom', 65, 40),
}


class SectionWriter:
    def __init__(self, tune, section, numbers):
        self.tune, self.section, self.numbers = tune, section, numbers
        self.rows_per_bar = tune.rows_per_bar
        self.rows = section.bars * self.rows_per_bar
        self.pattern_rows = section.bars_per_pattern * self.rows_per_bar
        self.patterns = [Pattern(self.pattern_rows, CHANNELS) for _ in range(section.pattern_count())]

    def set(self, row, channel, **fields):
        self.patterns[row // self.pattern_rows].set(row % self.pattern_rows, channel, **fields)

    def note(self, row, channel, pitch, instrument, level):
        self.set(row, channel, note=xm_note(pitch), instrument=self.numbers[instrument], volume=0x10 + min(64, level))

    def off(self, row, channel):
        self.set(row, channel, note=KEY_OFF, instrument=0, volume=0)

    def chord(self, row):
        return self.section.chord_at(row, self.rows_per_bar)

    def write(self):
        parts = self.section.parts
        lead = parts.get('lead')
        lead_notes = self.melody_notes(lead) if lead else []
        used = set()
        for role, part in parts.items():
            used.update(ROLE_CHANNELS[role])
            if role == 'lead':
                self.play(lead_notes, LEAD, part.instrument, part.level)
                if part.harmony:
                    used.add(SECOND)
                    self.harmony(lead_notes, part)
            elif role == 'echo':
                self.echo(part, lead, lead_notes)
            elif role == 'bass':
                self.figure(part, BASS, self.bass_pitch)
            elif role == 'arp':
                self.figure(part, ARP, lambda symbol, row, low: self.chord(row).tone(int(symbol), low))
            elif role == 'pad':
                self.pad(part)
            else:
                self.drums(part)
        for channel in set(range(CHANNELS)) - used:
            self.off(0, channel)
        return self.patterns

    def melody_notes(self, melody):
        notes, bars = [], 0
        for text in melody.phrases:
            for note in phrase.parse(text, self.tune.key, melody.octave, self.rows_per_bar):
                note.row += bars * self.rows_per_bar
                notes.append(note)
            bars += phrase.bar_count(text)
        if bars != self.section.bars:
            raise ValueError(f"{self.tune.title}, {self.section.name}: the melody has {bars} bars, "
                             f"the section {self.section.bars}")
        return notes

    def play(self, notes, channel, instrument, level, delay=0, shift=0):
        for note in notes:
            row = note.row + delay
            if row >= self.rows:
                break
            if note.pitch is None:
                self.off(row, channel)
            else:
                self.note(row, channel, note.pitch + shift, instrument, level)

    def harmony(self, notes, melody):
        """A chord tone three to nine semitones under each note of the tune."""
        for note in notes:
            if note.pitch is None:
                self.off(note.row, SECOND)
                continue
            chord = self.chord(note.row)
            below = [p for p in range(note.pitch - 9, note.pitch - 2) if p % 12 in chord.tone_classes()]
            if below:
                self.note(note.row, SECOND, max(below), melody.harmony, melody.harmony_level)
            else:
                self.off(note.row, SECOND)

    def echo(self, echo, lead, lead_notes):
        if not lead or lead.harmony:
            raise ValueError(f"{self.tune.title}, {self.section.name}: an echo needs a lead without harmony")
        self.play(lead_notes, SECOND, echo.instrument, echo.level, echo.delay, 12 * echo.octave_shift)

    def bass_pitch(self, symbol, row, low):
        chord = self.chord(row)
        if symbol == 'R':
            return chord.bass_note(low)
        if symbol == 'a':
            # in a section's last bar, its first bar stands in for the next section's
            bar_end = (row // self.rows_per_bar + 1) * self.rows_per_bar
            return self.chord(bar_end % self.rows).bass_note(low) - 1
        size = len(chord.intervals)
        index = {'3': 1, '5': min(2, size - 1), '7': 3 if size > 3 else size, '8': size}[symbol]
        return chord.tone(index, low)

    def figure(self, figure, channel, pitch_of):
        cycle = len(figure.rows)
        for row in range(self.rows):
            symbol = figure.rows[row % cycle]
            if symbol == '-':
                self.off(row, channel)
            elif symbol != '.':
                level = figure.accent_level if row % cycle in figure.accents else figure.level
                self.note(row, channel, pitch_of(symbol, row, figure.low), figure.instrument, level)

    def pad(self, pad):
        voicing, struck = None, None
        cycle = len(pad.rows)
        for row in range(self.rows):
            symbol = pad.rows[row % cycle]
            chord = self.chord(row)
            if symbol == '-':
                struck = None
                for channel in PAD_CHANNELS:
                    self.off(row, channel)
            elif symbol == 'x' or (struck is not None and chord.symbol != struck.symbol):
                voicing = voice_lead(chord, voicing, pad.low, pad.high)
                struck = chord
                for channel, pitch in zip(PAD_CHANNELS, voicing):
                    self.note(row, channel, pitch, pad.instrument, pad.level)

    def drums(self, drums):
        fill_from = self.rows - self.rows_per_bar if drums.fill else self.rows
        for row in range(self.rows):
            groove, start = (drums.fill, fill_from) if row >= fill_from else (drums.groove, 0)
            for channel, line in zip(ROLE_CHANNELS['drums'], groove.lines):
                symbol = line[(row - start) % len(line)] if line else '.'
                if drums.crash and row == 0 and channel == TOM:
                    symbol = 'c'
                if symbol == '-':
                    self.off(row, channel)
                elif symbol != '.':
                    instrument, pitch, level = DRUM_KIT[symbol]
                    self.note(row, channel, pitch, instrument, level)


def tune_patterns(tune, numbers):
    """The tune's patterns in play order."""
    patterns = []
    for section in tune.sections:
        patterns += SectionWriter(tune, section, numbers).write()
    patterns[0].set(0, LEAD, effect=EFFECT_SET_SPEED, param=tune.speed)
    patterns[0].set(0, SECOND, effect=EFFECT_SET_SPEED, param=tune.bpm)
    last = patterns[-1]
    last.set(len(last.rows) - 1, BASS, effect=EFFECT_POSITION_JUMP, param=tune.order)
    return patterns
