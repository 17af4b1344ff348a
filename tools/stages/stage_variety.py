# Checks that an episode's stages differ in build: the solid cells of two stages, compared as they
# are and mirrored, may be at most half alike; and few stages may be the old pile of floors.
from stage_format import COLUMNS
from stage_solver import SOLID_CODES

MAX_LIKENESS = 0.5
BAND_SHARE = 0.7       # a row this full of floor is a band
BANDED_ROWS = 5        # a stage with this many bands is banded
MAX_BANDED_SHARE = 0.25


def skeleton(grid):
    return frozenset((c, r) for r, row in enumerate(grid) for c, code in enumerate(row) if code in SOLID_CODES)


def mirrored(mask):
    return frozenset((COLUMNS - 1 - c, r) for c, r in mask)


def likeness(a, b):
    """Shared solid cells over all solid cells of either (1 for the same build), the better of
    b as it is and b mirrored left to right."""
    def jaccard(x, y):
        return len(x & y) / len(x | y) if x | y else 1.0
    return max(jaccard(a, b), jaccard(a, mirrored(b)))


def is_banded(grid):
    bands = sum(1 for row in grid if sum(code in SOLID_CODES for code in row) >= BAND_SHARE * COLUMNS)
    return bands >= BANDED_ROWS


def variety_problems(episodes, composed):
    """episodes: per episode, (name, grid) of all its stages; composed: the grids of the composed
    stages, of which few may be banded. Returns the problems and the figures: the most alike pair
    per episode and the number of banded composed stages."""
    problems, worst = [], []
    for stages in episodes:
        masks = [(name, skeleton(grid)) for name, grid in stages]
        top = (0.0, '', '')
        for i, (name_a, a) in enumerate(masks):
            for name_b, b in masks[i + 1:]:
                alike = likeness(a, b)
                top = max(top, (alike, name_a, name_b))
                if alike > MAX_LIKENESS:
                    problems.append(f"{name_a} and {name_b} share a skeleton ({100 * alike:.0f} % alike)")
        worst.append(top)
    banded = sum(1 for grid in composed if is_banded(grid))
    if banded > MAX_BANDED_SHARE * len(composed):
        problems.append(f"{banded} of {len(composed)} composed stages are piles of full-width floors")
    return problems, worst, banded
