# Stage designs as readable text and the 1803-byte stage file they compile to.
# A design is a few ';' comment lines and 36 rows of 50 legend characters.

COLUMNS = 50
ROWS = 36
HEADER_BYTES = 3
FILE_BYTES = HEADER_BYTES + COLUMNS * ROWS
COMMENT = ';'

EMPTY = 0
PLAYER_START = 1
LADDER = 2
DEADLY = 3
GOLD = 4
SPRING = 5
FLOOR = 6
ROPE = 7
FAST_ENEMY = 8
DOOR = 9
CAPPED_FLOOR = 10
BONUS_100 = 25
CLOCK = 26
STEEL = 36
SLOW_ENEMY = 44
BONUS_150 = 61
BONUS_200 = 97
BONUS_250 = 133
BONUS_500 = 169
EXTRA_LIFE = 205
SCENERY_A = 21
SCENERY_B = 22
SCENERY_C = 23

# One character per tile code the designs use; the comment block of every design repeats it.
LEGEND = {
    '.': EMPTY,
    'P': PLAYER_START,
    'H': LADDER,
    '^': DEADLY,
    '$': GOLD,
    'S': SPRING,
    '#': FLOOR,
    '-': ROPE,
    'E': FAST_ENEMY,
    'D': DOOR,
    '=': CAPPED_FLOOR,
    '1': BONUS_100,
    'C': CLOCK,
    'X': STEEL,
    'e': SLOW_ENEMY,
    '2': BONUS_150,
    '3': BONUS_200,
    '4': BONUS_250,
    '5': BONUS_500,
    '+': EXTRA_LIFE,
    'l': SCENERY_A,
    'w': SCENERY_B,
    'p': SCENERY_C,
}
CHAR_OF_CODE = {code: char for char, code in LEGEND.items()}

LEGEND_TEXT = (
    ". empty  # floor  = capped floor (both diggable)  X steel (bomb-proof)  H ladder  - rope  ^ deadly\n"
    "P start  $ gold  D door  e slow enemy  E fast enemy  S spring  C clock\n"
    "1-5 bonus 100/150/200/250/500  + extra life  l w p scenery (three backdrop motifs per episode)"
)


class DesignError(Exception):
    """A design text that cannot be read as a stage."""


def parse_design(text, name):
    """Returns the grid as ROWS lists of COLUMNS tile codes."""
    rows = [line for line in text.splitlines() if line and not line.startswith(COMMENT)]
    if len(rows) != ROWS:
        raise DesignError(f"{name}: {len(rows)} grid rows, expected {ROWS}")
    grid = []
    for r, line in enumerate(rows):
        if len(line) != COLUMNS:
            raise DesignError(f"{name}: row {r} has {len(line)} characters, expected {COLUMNS}")
        codes = []
        for c, char in enumerate(line):
            if char not in LEGEND:
                raise DesignError(f"{name}: row {r} column {c}: unknown character {char!r}")
            codes.append(LEGEND[char])
        grid.append(codes)
    return grid


def format_design(grid, comments):
    """The design text of a grid, with comment lines (without their ';') first."""
    lines = [f"{COMMENT} {comment}" for comment in comments]
    lines += [f"{COMMENT} {legend_line}" for legend_line in LEGEND_TEXT.splitlines()]
    lines += [''.join(CHAR_OF_CODE[code] for code in row) for row in grid]
    return '\n'.join(lines) + '\n'


def stage_bytes(grid):
    """The stage file: three zero bytes, then each cell as its code plus 48, row-major."""
    body = bytes(code + 48 for row in grid for code in row)
    return bytes(HEADER_BYTES) + body
