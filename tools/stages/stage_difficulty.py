# How hard a stage plays, measured on the solver's route: its length, the holes it must dig, the
# falls it cannot climb back, the enemies that start near it, the deadly cells beside it and how
# little time the clock leaves; and the checks that an episode's curve rises.
from stage_format import FAST_ENEMY, SLOW_ENEMY
from stage_solver import DEADLY_CODES, Stage

# Weights of the parts, chosen so that each idea a stage adds counts about as much as ten
# more seconds of walking.
ROUTE_SECONDS_WEIGHT = 0.1
DIG_WEIGHT = 1.2
ONE_WAY_WEIGHT = 0.8
FAST_ENEMY_WEIGHT = 1.5
SLOW_ENEMY_WEIGHT = 0.8
DEADLY_EDGE_WEIGHT = 0.15
TIGHT_CLOCK_WEIGHT = 6.0
# An enemy this many cells or fewer from some cell of the route threatens it.
ENEMY_REACH = 4
MIN_RANK_CORRELATION = 0.7


class Difficulty:
    def __init__(self, route_seconds, digs, one_way_falls, fast_near, slow_near, deadly_edges,
                 spare_share):
        self.route_seconds = route_seconds
        self.digs = digs
        self.one_way_falls = one_way_falls
        self.fast_near = fast_near
        self.slow_near = slow_near
        self.deadly_edges = deadly_edges
        self.spare_share = spare_share
        self.score = (ROUTE_SECONDS_WEIGHT * route_seconds + DIG_WEIGHT * digs
                      + ONE_WAY_WEIGHT * one_way_falls + FAST_ENEMY_WEIGHT * fast_near
                      + SLOW_ENEMY_WEIGHT * slow_near + DEADLY_EDGE_WEIGHT * deadly_edges
                      + TIGHT_CLOCK_WEIGHT * (1 - spare_share))

    def summary(self):
        return (f"{self.score:5.1f} (route {self.route_seconds:.0f} s, {self.digs} holes, "
                f"{self.one_way_falls} one-way falls, enemies near {self.fast_near} fast "
                f"{self.slow_near} slow, {self.deadly_edges} deadly edges, "
                f"{100 * self.spare_share:.0f} % spare time)")


def _enemies_near(stage, cells, code):
    near = 0
    for c, r in stage.objects.get(code, []):
        ec, er = stage.object_rest(c, r)
        if any(abs(ec - x) + abs(er - y) <= ENEMY_REACH for x, y in cells):
            near += 1
    return near


def measure(grid, solution, stage_seconds):
    """The difficulty of a solved stage whose clock gives stage_seconds on hard."""
    stage = Stage(grid)
    cells = solution.route_cells()
    deadly_edges = sum(1 for c, r in cells
                       if any(stage.code(c + dc, r + dr) in DEADLY_CODES for dc, dr in ((-1, 0), (1, 0), (0, 1))))
    spare = max(0.0, stage_seconds - solution.seconds) / stage_seconds
    return Difficulty(solution.seconds, solution.digs(), solution.one_way_falls,
                      _enemies_near(stage, cells, FAST_ENEMY), _enemies_near(stage, cells, SLOW_ENEMY),
                      deadly_edges, spare)


def _ranks(values):
    """Ranks from 1, ties sharing the mean of their places."""
    order = sorted(range(len(values)), key=lambda i: values[i])
    ranks = [0.0] * len(values)
    i = 0
    while i < len(order):
        j = i
        while j + 1 < len(order) and values[order[j + 1]] == values[order[i]]:
            j += 1
        for k in range(i, j + 1):
            ranks[order[k]] = (i + j) / 2 + 1
        i = j + 1
    return ranks


def rank_correlation(values):
    """Spearman's rank correlation of values against their positions (1 when always rising)."""
    x = _ranks(list(range(len(values))))
    y = _ranks(values)
    mean_x, mean_y = sum(x) / len(x), sum(y) / len(y)
    cov = sum((a - mean_x) * (b - mean_y) for a, b in zip(x, y))
    var_x = sum((a - mean_x) ** 2 for a in x)
    var_y = sum((b - mean_y) ** 2 for b in y)
    return cov / (var_x * var_y) ** 0.5 if var_x and var_y else 0.0


def curve_problems(curves):
    """curves: per episode, the difficulty scores of its composed stages in play order. Each must
    rise (rank correlation at least 0.7) and each episode must start harder than the last did."""
    problems = []
    for episode, scores in enumerate(curves, start=1):
        rho = rank_correlation(scores)
        if rho < MIN_RANK_CORRELATION:
            problems.append(f"episode {episode}: difficulty does not rise (rank correlation {rho:.2f})")
        if episode > 1 and scores[0] <= curves[episode - 2][0]:
            problems.append(f"episode {episode} starts at {scores[0]:.1f}, not above episode "
                            f"{episode - 1}'s start at {curves[episode - 2][0]:.1f}")
    return problems
