# Which enemies can reach the player's part of a stage: a flood fill from each enemy over the moves
# the player has, without bombs (enemies never dig), so that two-player mode always has a hunter.
from stage_format import FAST_ENEMY, SLOW_ENEMY
from stage_solver import Solver


def reaching_enemies(grid, player_cells):
    """The enemy cells from which an enemy can walk, climb or fall into one of player_cells."""
    player_cells = set(player_cells)
    solver = Solver(grid, digs=False)
    enemies = solver.stage.objects.get(FAST_ENEMY, []) + solver.stage.objects.get(SLOW_ENEMY, [])
    reaching = []
    for c, r in enemies:
        rest = solver.rest_from(c, r)
        if rest is not None and player_cells & set(solver.explore(rest)):
            reaching.append((c, r))
    return reaching


def reach_problems(grid, solution):
    if reaching_enemies(grid, solution.resting):
        return []
    return ["no enemy can reach the player's part of the stage"]
