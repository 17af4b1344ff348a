# Shape rules of a stage's layout: no wide band of empty sky, and every ladder ends where the player
# can step off it; the composer trims ladder tops that rise past their last way off.
from stage_format import COLUMNS, ROWS, EMPTY, SCENERY_A, SCENERY_B, SCENERY_C
from stage_solver import LADDER_CODES, ROPE_CODES, Stage

# Rows of nothing but backdrop in a row; more reads as a stage left unfinished.
MAX_EMPTY_ROWS = 6
BACKDROP_CODES = frozenset([EMPTY, SCENERY_A, SCENERY_B, SCENERY_C])
# Rows of backdrop crossed only by ladders and ropes in a row: more is a screen of sky with a
# ladder through it, where nothing stands and nothing happens.
MAX_SKY_ROWS = 8
SKY_CODES = BACKDROP_CODES | LADDER_CODES | ROPE_CODES


def _longest_band(grid, codes):
    longest = run = 0
    for row in grid:
        run = run + 1 if all(code in codes for code in row) else 0
        longest = max(longest, run)
    return longest


def longest_empty_band(grid):
    return _longest_band(grid, BACKDROP_CODES)


def longest_sky_band(grid):
    return _longest_band(grid, SKY_CODES)


def _ladder_tops(stage):
    return [(c, r) for c in range(COLUMNS) for r in range(ROWS)
            if stage.ladder(c, r) and not stage.ladder(c, r - 1)]


def _steps_off(stage, c, r):
    """The player in cell (c, r) of a ladder column can hang on a rope there or walk onto a
    neighbour that holds it."""
    if r < 0 or stage.solid(c, r):
        return False
    if stage.rope(c, r):
        return True
    return any(0 <= n < COLUMNS and not stage.solid(n, r) and not stage.deadly(n, r)
               and (stage.rope(n, r) or stage.solid(n, r + 1) or stage.ladder(n, r + 1))
               for n in (c - 1, c + 1))


def _ends_somewhere(stage, c, top):
    """On top of the ladder, or in its top cell, there is a way off."""
    return _steps_off(stage, c, top - 1) or _steps_off(stage, c, top)


def dead_end_ladders(grid):
    """The top cells of the ladders that end nowhere."""
    stage = Stage(grid)
    return [(c, r) for c, r in _ladder_tops(stage) if not _ends_somewhere(stage, c, r)]


def shape_problems(grid):
    problems = []
    band = longest_empty_band(grid)
    if band > MAX_EMPTY_ROWS:
        problems.append(f"{band} empty rows in a band, more than {MAX_EMPTY_ROWS}")
    sky = longest_sky_band(grid)
    if sky > MAX_SKY_ROWS:
        problems.append(f"{sky} rows of sky crossed only by ladders or ropes in a band, more than {MAX_SKY_ROWS}")
    problems += [f"the ladder at column {c} ends nowhere at row {r}" for c, r in dead_end_ladders(grid)]
    return problems


def trim_ladder_tops(grid):
    """Cuts each ladder back from its top down to its highest way off; a ladder with none stays."""
    for c, top in dead_end_ladders(grid):
        stage = Stage(grid)
        bottom = top
        while stage.ladder(c, bottom + 1):
            bottom += 1
        exits = [r for r in range(top + 1, bottom + 1) if _ends_somewhere(stage, c, r)]
        if exits:
            for r in range(top, exits[0]):
                grid[r][c] = EMPTY
    return grid
