# Which enemies can reach the player's part of a stage: flood fills from the enemies over the moves
# the player has, without bombs (enemies never dig), so that the computer always has a hunter and
# the enemy a second player steers is never shut in, on every difficulty.
from stage_format import COLUMNS, ROWS, FAST_ENEMY, SLOW_ENEMY
from stage_solver import Solver

HARD = 2
DIFFICULTY_NAMES = ('easy', 'normal', 'hard')
# Resting cells the second player's enemy must be able to reach, so that it can hunt at all.
MIN_SECOND_PLAYER_CELLS = 12


def created_enemies(grid, difficulty):
    """(code, column, row) of the enemies the game's scan creates, in its column-major order: below
    hard one counter runs over both kinds and every (difficulty + 2)-th enemy cell is left out."""
    created, counter = [], 0
    for c in range(COLUMNS):
        for r in range(ROWS):
            code = grid[r][c]
            if code not in (FAST_ENEMY, SLOW_ENEMY):
                continue
            if difficulty < HARD:
                counter += 1
                if counter % (difficulty + 2) == 0:
                    continue
            created.append((code, c, r))
    return created


def second_player_enemy(grid, difficulty):
    """The cell of the enemy the second player steers: the fast enemy the scan creates last, or
    the slow one created last when no fast one is; None without enemies."""
    created = created_enemies(grid, difficulty)
    for kind in (FAST_ENEMY, SLOW_ENEMY):
        cells = [(c, r) for code, c, r in created if code == kind]
        if cells:
            return cells[-1]
    return None


def enemy_cells(solver, cell):
    """The resting cells an enemy placed in cell can walk, climb or fall to."""
    rest = solver.rest_from(*cell)
    return set(solver.explore(rest)) if rest is not None else set()


def reaching_enemies(grid, player_cells):
    """The enemy cells from which an enemy can walk, climb or fall into one of player_cells."""
    player_cells = set(player_cells)
    solver = Solver(grid, digs=False)
    enemies = solver.stage.objects.get(FAST_ENEMY, []) + solver.stage.objects.get(SLOW_ENEMY, [])
    return [cell for cell in enemies if player_cells & enemy_cells(solver, cell)]


def second_player_problems(grid, player_cells):
    """What keeps the second player's enemy from the hunt, once for each enemy cell it starts in."""
    player_cells = set(player_cells)
    solver = Solver(grid, digs=False)
    shut_in = {}
    for difficulty, name in enumerate(DIFFICULTY_NAMES):
        cell = second_player_enemy(grid, difficulty)
        if cell is None:
            continue
        cells = enemy_cells(solver, cell)
        if len(cells) < MIN_SECOND_PLAYER_CELLS or not player_cells & cells:
            shut_in.setdefault((cell, len(cells), bool(player_cells & cells)), []).append(name)
    problems = []
    for ((c, r), count, meets), names in shut_in.items():
        why = f"{count} cells" + ("" if meets else ", none of them the player's")
        problems.append(f"player two's enemy at column {c} row {r} ({', '.join(names)}) reaches {why}; "
                        f"it needs at least {MIN_SECOND_PLAYER_CELLS} and one of the player's")
    return problems


def reach_problems(grid, solution):
    problems = [] if reaching_enemies(grid, solution.resting) else [
        "no enemy can reach the player's part of the stage"]
    return problems + second_player_problems(grid, solution.resting)
