# The rules every stage must keep so that the game's scan and two-player mode work, its shape
# rules, and what the two tutorial stages must let the player practise.
from stage_format import (ROWS, PLAYER_START, GOLD, DOOR, FAST_ENEMY, SLOW_ENEMY,
                          BONUS_100, BONUS_150, BONUS_200, BONUS_250, BONUS_500, EXTRA_LIFE)
from stage_shape import shape_problems
from stage_solver import DEADLY_CODES, BOMB_PROOF_CODES, SOLID_CODES

SPAWNER_CODES = frozenset([BONUS_100, BONUS_150, BONUS_200, BONUS_250, BONUS_500, EXTRA_LIFE])
MAX_SPAWNERS = 32


def _count(grid, codes):
    return sum(1 for row in grid for code in row if code in codes)


def rule_problems(grid):
    """Problems with the hard rules of one stage; empty when it keeps them all."""
    problems = []
    if _count(grid, {PLAYER_START}) != 1:
        problems.append("needs exactly one player start")
    if _count(grid, {GOLD}) < 1:
        problems.append("needs at least one gold")
    if _count(grid, {DOOR}) != 1:
        problems.append("needs exactly one door")
    if _count(grid, SPAWNER_CODES) > MAX_SPAWNERS:
        problems.append(f"more than {MAX_SPAWNERS} bonus spawners")
    # Thinning on easy always keeps the first enemy, which two-player mode needs.
    if _count(grid, {FAST_ENEMY, SLOW_ENEMY}) < 1:
        problems.append("needs at least one enemy (two-player mode)")
    if any(code in DEADLY_CODES for code in grid[ROWS - 1]):
        problems.append("deadly tile on the bottom row, where resting objects skip the test")
    return problems + shape_problems(grid)


def kill_traps(grid, resting_cells):
    """Cells where the player stands on a diggable floor with a deadly cell under it: a hole
    there drops a following enemy to its death."""
    traps = []
    for (c, r) in resting_cells:
        if r + 2 < ROWS and grid[r + 1][c] in SOLID_CODES - BOMB_PROOF_CODES \
                and grid[r + 2][c] in DEADLY_CODES:
            traps.append((c, r))
    return traps


def tutorial_problems(episode, stage, grid, solution):
    """Stage 1 must need a hole; stage 2 must offer a hole that kills an enemy."""
    if episode != 1:
        return []
    if stage == 1 and not solution.digs_needed:
        return ["the digging tutorial can be finished without a hole"]
    if stage == 2 and not kill_traps(grid, solution.resting):
        return ["the enemy tutorial has no reachable floor over a deadly cell"]
    return []

