# Melodies written as text: scale degrees with lengths in rows, one bar between bar lines.
#   "5:4 6:2 5:2 3:8 | 1':6 7:2 -:8"
# A degree is 1..7 of the tune's key, with '#' or 'b' before it and ' (up) or , (down) after it
# for octaves; '-' is a rest, '=' holds the note before it. Every bar must fill its rows exactly.


class Note:
    __slots__ = ('row', 'length', 'pitch')

    def __init__(self, row, length, pitch):
        self.row, self.length, self.pitch = row, length, pitch    # pitch None: a rest


def _pitch(word, key, octave):
    accidental = 0
    while word and word[0] in '#b':
        accidental += 1 if word[0] == '#' else -1
        word = word[1:]
    shift = word.count("'") - word.count(',')
    degree = int(word.strip("',"))
    if not 1 <= degree <= 7:
        raise ValueError(f"degree {degree} is not 1 to 7")
    return key.degree(degree, octave + shift, accidental)


def parse(text, key, octave, rows_per_bar):
    """The notes of a phrase, rows counted from its first bar."""
    notes, row = [], 0
    for bar_number, bar in enumerate(text.split('|')):
        filled = 0
        for token in bar.split():
            word, _, length = token.partition(':')
            length = int(length)
            if word == '=':
                if not notes:
                    raise ValueError(f"'=' with nothing to hold in {text!r}")
                notes[-1].length += length
            else:
                notes.append(Note(row + filled, length, None if word == '-' else _pitch(word, key, octave)))
            filled += length
        if filled != rows_per_bar:
            raise ValueError(f"bar {bar_number + 1} of {text!r} fills {filled} rows, not {rows_per_bar}")
        row += rows_per_bar
    return notes


def bar_count(text):
    return len(text.split('|'))
