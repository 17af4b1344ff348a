# Writes FastTracker II extended modules (XM, version 0x0104): header, order list, packed
# patterns, and instruments of one 16-bit delta-coded sample each with an optional volume envelope.
import struct

KEY_OFF = 97
EFFECT_POSITION_JUMP = 0x0B
EFFECT_SET_SPEED = 0x0F
LINEAR_FREQUENCIES = 1


class Cell:
    """One channel of one row; zeros mean 'nothing'."""
    __slots__ = ('note', 'instrument', 'volume', 'effect', 'param')

    def __init__(self, note=0, instrument=0, volume=0, effect=0, param=0):
        self.note, self.instrument, self.volume, self.effect, self.param = note, instrument, volume, effect, param

    def packed(self):
        fields = [self.note, self.instrument, self.volume, self.effect, self.param]
        mask = 0x80
        out = bytearray()
        for bit, value in enumerate(fields):
            if value:
                mask |= 1 << bit
                out.append(value)
        return bytes([mask]) + bytes(out)


class Pattern:
    def __init__(self, rows, channels):
        self.rows = [[Cell() for _ in range(channels)] for _ in range(rows)]

    def set(self, row, channel, **fields):
        cell = self.rows[row][channel]
        for name, value in fields.items():
            setattr(cell, name, value)

    def packed(self):
        data = b''.join(cell.packed() for row in self.rows for cell in row)
        return struct.pack('<IBHH', 9, 0, len(self.rows), len(data)) + data


class Envelope:
    """A volume envelope: (tick, level 0..64) points, the point it holds at until the key is
    released (None: no hold), and the fade-out per tick after the release (0..4095)."""

    def __init__(self, points, sustain=None, fadeout=0):
        if not 2 <= len(points) <= 12:
            raise ValueError("an envelope has 2 to 12 points")
        self.points, self.sustain, self.fadeout = points, sustain, fadeout


class Vibrato:
    """The instrument's own vibrato: sine, reaching its depth after sweep ticks."""

    def __init__(self, depth, rate, sweep=0):
        self.depth, self.rate, self.sweep = depth, rate, sweep


class Instrument:
    """One sample: signed 16-bit values at a rate that plays them at pitch on C-4 with the given
    relative note; loop_length 0 for a one-shot, else a forward loop."""

    def __init__(self, name, samples, volume=64, relative_note=0, finetune=0, panning=128,
                 loop_start=0, loop_length=0, envelope=None, vibrato=None):
        self.name, self.samples, self.volume = name, samples, volume
        self.relative_note, self.finetune, self.panning = relative_note, finetune, panning
        self.loop_start, self.loop_length = loop_start, loop_length
        self.envelope, self.vibrato = envelope, vibrato

    def _envelope_fields(self):
        envelope = self.envelope
        if not envelope:
            return bytes(48), 0, 0, 0, 0
        points = b''.join(struct.pack('<HH', tick, level) for tick, level in envelope.points)
        kind = 1 | (2 if envelope.sustain is not None else 0)
        return points.ljust(48, b'\0'), len(envelope.points), envelope.sustain or 0, kind, envelope.fadeout

    def packed(self):
        header = struct.pack('<I22sBH', 263, self.name.encode('ascii'), 0, 1)
        points, count, sustain, kind, fadeout = self._envelope_fields()
        vibrato = self.vibrato or Vibrato(0, 0)
        # sample header size, key map (all notes to sample 0), volume envelope, no panning
        # envelope; padded to the 263 bytes FastTracker II writes
        header += struct.pack('<I', 40) + bytes(96) + points + bytes(48)
        header += struct.pack('<BBBBBBBBBBBBBBHH', count, 0, sustain, 0, 0, 0, 0, 0, kind, 0,
                              0, vibrato.sweep, vibrato.depth, vibrato.rate, fadeout, 0)
        header += bytes(263 - len(header))
        loop_type = 1 if self.loop_length else 0
        sample_header = struct.pack('<IIIBbBBbB22s', 2 * len(self.samples), 2 * self.loop_start,
                                    2 * self.loop_length, self.volume, self.finetune,
                                    loop_type | 0x10, self.panning, self.relative_note, 0,
                                    self.name.encode('ascii'))
        deltas = bytearray()
        previous = 0
        for value in self.samples:
            deltas += struct.pack('<h', ((value - previous + 32768) & 0xFFFF) - 32768)
            previous = value
        return header + sample_header + bytes(deltas)


class Module:
    def __init__(self, name, channels, speed, bpm, restart=0):
        self.name, self.channels, self.speed, self.bpm, self.restart = name, channels, speed, bpm, restart
        self.patterns = []
        self.pattern_numbers = {}    # packed pattern -> its number
        self.orders = []
        self.instruments = []

    def add_pattern(self, pattern):
        """The pattern's number; a pattern equal to one added before shares its number."""
        packed = pattern.packed()
        if packed not in self.pattern_numbers:
            if len(self.patterns) == 256:
                raise ValueError("an XM holds at most 256 patterns")
            self.pattern_numbers[packed] = len(self.patterns)
            self.patterns.append(pattern)
        return self.pattern_numbers[packed]

    def add_instrument(self, instrument):
        """Returns the instrument number the pattern cells use (from 1)."""
        self.instruments.append(instrument)
        return len(self.instruments)

    def packed(self):
        if not 0 < len(self.orders) <= 256:
            raise ValueError("an XM holds 1 to 256 orders")
        header = b'Extended Module: ' + self.name.encode('ascii').ljust(20, b' ') + b'\x1a'
        header += b'quarvel music tool'.ljust(20, b' ') + struct.pack('<H', 0x0104)
        header += struct.pack('<IHHHHHHHH', 276, len(self.orders), self.restart, self.channels,
                              len(self.patterns), len(self.instruments), LINEAR_FREQUENCIES,
                              self.speed, self.bpm)
        header += bytes(self.orders).ljust(256, b'\0')
        return header + b''.join(p.packed() for p in self.patterns) + \
            b''.join(i.packed() for i in self.instruments)
