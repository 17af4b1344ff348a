# Proves a stage playable: from the start, every gold piece and then the door can be reached
# with moves the game's rules surely allow (walk, ladders, ropes, falls, holes dug by a bomb).
# Conservative on purpose: it never enters deadly cells, never touches springs, ignores enemies.
import heapq

from stage_format import (COLUMNS, ROWS, PLAYER_START, GOLD, SPRING, DOOR, CLOCK,
                          FAST_ENEMY, SLOW_ENEMY, BONUS_100, BONUS_150, BONUS_200,
                          BONUS_250, BONUS_500, EXTRA_LIFE)

SOLID_CODES = frozenset([6, *range(10, 21), 36, 42, 46, 54, 55, 56, 72, 78, 82, 90, 91, 92, 108])
LADDER_CODES = frozenset([2, 38, 74])
DEADLY_CODES = frozenset([3, 39, 75])
ROPE_CODES = frozenset([7, 43, 79, 115, 151])
BOMB_PROOF_CODES = frozenset([36, 72, 108])
OBJECT_CODES = frozenset([PLAYER_START, GOLD, SPRING, FAST_ENEMY, DOOR, CLOCK, SLOW_ENEMY,
                          BONUS_100, BONUS_150, BONUS_200, BONUS_250, BONUS_500, EXTRA_LIFE])
BOTTOM_ROW = ROWS - 1

# Seconds per move, from the player's 120 px/s and the fall law y = 0.0004 t^2 (capped at 8 px a frame).
CELL_SECONDS = 16 / 120
FUSE_SECONDS = 1.3


def fall_seconds(rows):
    return min((16 * rows / 0.0004) ** 0.5, 625 + (16 * rows - 156) / 0.5) / 1000


class Stage:
    """The cells as the rules see them after the scan: object cells are empty."""

    def __init__(self, grid):
        self.objects = {}
        self.cells = [[0] * COLUMNS for _ in range(ROWS)]
        for r in range(ROWS):
            for c in range(COLUMNS):
                code = grid[r][c]
                if code in OBJECT_CODES:
                    self.objects.setdefault(code, []).append((c, r))
                elif code > 0:
                    self.cells[r][c] = code
        self.springs = set(self.objects.get(SPRING, []))

    def code(self, c, r):
        if 0 <= c < COLUMNS and 0 <= r < ROWS:
            return self.cells[r][c]
        return 0

    def solid(self, c, r):
        return self.code(c, r) in SOLID_CODES

    def ladder(self, c, r):
        return self.code(c, r) in LADDER_CODES

    def rope(self, c, r):
        return self.code(c, r) in ROPE_CODES

    def deadly(self, c, r):
        return self.code(c, r) in DEADLY_CODES

    def floor_under(self, c, r):
        """Gravity stops on solid or ladder below; the playfield clamp holds the bottom row."""
        return r == BOTTOM_ROW or self.solid(c, r + 1) or self.ladder(c, r + 1)

    def resting(self, c, r):
        return self.floor_under(c, r) or self.rope(c, r)

    def object_rest(self, c, r):
        """Where gold or the door settles: it falls until a rope or a floor holds it."""
        while not self.resting(c, r):
            r += 1
        return (c, r)


def _fall(stage, c, r, top):
    """The player falls in column c with its top edge entering row r. Returns the resting cell and
    the rows fallen, or None when the fall ends in a deadly cell or touches a spring."""
    while True:
        if stage.deadly(c, r) or (c, r) in stage.springs or stage.solid(c, r):
            return None
        if stage.resting(c, r):
            return (c, r), r - top
        r += 1


class Solver:
    """The move graph of a stage; without digs, the moves an enemy has as well."""

    def __init__(self, grid, digs=True):
        self.stage = Stage(grid)
        self.digs = digs
        self.edges = {}

    def _safe(self, c, r):
        stage = self.stage
        return (0 <= c < COLUMNS and 0 <= r < ROWS and not stage.solid(c, r)
                and not stage.deadly(c, r) and (c, r) not in stage.springs)

    def _moves(self, cell):
        """Yields (next resting cell, seconds, kind) for every move from a resting cell."""
        stage = self.stage
        c, r = cell
        for dc in (-1, 1):
            n = c + dc
            if self._safe(n, r):
                if stage.resting(n, r):
                    yield (n, r), CELL_SECONDS, 'walk'
                else:
                    landed = _fall(stage, n, r + 1, r)
                    if landed:
                        yield landed[0], CELL_SECONDS + fall_seconds(landed[1]), 'walk and fall'
        if stage.ladder(c, r) and r > 0 and self._safe(c, r - 1):
            yield (c, r - 1), CELL_SECONDS, 'climb'
        if stage.ladder(c, r + 1) and self._safe(c, r + 1):
            if stage.resting(c, r + 1):
                yield (c, r + 1), CELL_SECONDS, 'climb down'
            else:
                landed = _fall(stage, c, r + 2, r + 1)
                if landed:
                    yield landed[0], CELL_SECONDS + fall_seconds(landed[1]), 'climb down and fall'
        if stage.rope(c, r) and not stage.floor_under(c, r):
            landed = _fall(stage, c, r + 1, r)
            if landed:
                yield landed[0], fall_seconds(landed[1]), 'drop'
        if self.digs:
            yield from self._dig(c, r)

    def _dig(self, c, r):
        """A bomb on a diggable floor opens the cell below the player for 3 s; the player falls
        through it. Only falls that end below the hole count: one ending in it would be pushed up."""
        stage = self.stage
        below = r + 1
        if below >= BOTTOM_ROW or stage.rope(c, r) or not stage.solid(c, below):
            return
        if stage.code(c, below) in BOMB_PROOF_CODES or stage.floor_under(c, below):
            return
        if (c, below) in stage.springs:
            return
        landed = _fall(stage, c, below + 1, r)
        if landed:
            yield landed[0], FUSE_SECONDS + fall_seconds(landed[1]), 'dig'

    def start(self):
        starts = self.stage.objects.get(PLAYER_START, [])
        if not starts:
            return None
        # The scan runs column by column; the last start cell found wins.
        return self.rest_from(*max(starts))

    def rest_from(self, c, r):
        """Where a body placed in cell (c, r) comes to rest; None when it falls into danger."""
        if self.stage.resting(c, r):
            return (c, r)
        landed = _fall(self.stage, c, r + 1, r)
        return landed[0] if landed else None

    def explore(self, start):
        """Every resting cell reachable from start, with its outgoing moves."""
        self.edges = {}
        todo = [start]
        while todo:
            cell = todo.pop()
            if cell in self.edges:
                continue
            self.edges[cell] = list(self._moves(cell))
            todo.extend(target for target, _, _ in self.edges[cell] if target not in self.edges)
        return self.edges

    def distances(self, source):
        """Fastest time in seconds from source to every reachable cell (Dijkstra)."""
        return self.routes(source)[0]

    def routes(self, source):
        """(seconds, previous) from source: the fastest time to every reachable cell, and for each
        the move that ends there on the fastest way, as (from cell, kind)."""
        best = {source: 0.0}
        previous = {}
        queue = [(0.0, source)]
        while queue:
            seconds, cell = heapq.heappop(queue)
            if seconds > best[cell]:
                continue
            for target, cost, kind in self.edges.get(cell, []):
                total = seconds + cost
                if total < best.get(target, float('inf')):
                    best[target] = total
                    previous[target] = (cell, kind)
                    heapq.heappush(queue, (total, target))
        return best, previous


class Solution:
    """A planned route. moves lists (from cell, to cell, kind) in walking order; one_way_falls
    counts the falls and holes on it that the player could not climb back up."""

    def __init__(self, ok, reason='', seconds=0.0, order=(), digs_needed=False, resting=(),
                 moves=(), one_way_falls=0):
        self.ok = ok
        self.resting = set(resting)
        self.reason = reason
        self.seconds = seconds
        self.order = list(order)
        self.digs_needed = digs_needed
        self.moves = list(moves)
        self.one_way_falls = one_way_falls

    def route_cells(self):
        return {cell for move in self.moves for cell in move[:2]}

    def digs(self):
        return sum(1 for move in self.moves if move[2] == 'dig')


FALLING_KINDS = frozenset(['walk and fall', 'climb down and fall', 'drop', 'dig'])


def _leg(previous, source, target):
    """The moves of the fastest way from source to target, in order."""
    moves = []
    cell = target
    while cell != source:
        before, kind = previous[cell]
        moves.append((before, cell, kind))
        cell = before
    moves.reverse()
    return moves


def _reachable_without_digs(solver, start, targets):
    seen = {start}
    todo = [start]
    while todo:
        cell = todo.pop()
        for target, _, kind in solver.edges.get(cell, []):
            if kind != 'dig' and target not in seen:
                seen.add(target)
                todo.append(target)
    return all(t in seen for t in targets)


def solve(grid):
    """Plans a route start -> every gold -> door: from each position it goes to the nearest gold
    from which every remaining gold and the door stay reachable. Moves are one-way (falls, holes),
    so the order matters; the check after each step keeps the plan from stranding itself."""
    solver = Solver(grid)
    stage = solver.stage
    start = solver.start()
    if start is None:
        return Solution(False, 'no player start, or the start falls into danger')
    doors = stage.objects.get(DOOR, [])
    golds = stage.objects.get(GOLD, [])
    if len(doors) != 1 or not golds:
        return Solution(False, 'a stage needs exactly one door and at least one gold')
    door = stage.object_rest(*doors[0])
    gold_cells = sorted({stage.object_rest(c, r) for c, r in golds})
    solver.explore(start)
    for cell in gold_cells + [door]:
        if cell not in solver.edges:
            what = 'door' if cell == door else 'gold'
            return Solution(False, f"{what} at column {cell[0]} row {cell[1]} cannot be reached")

    route_cache = {}

    def routes(cell):
        if cell not in route_cache:
            route_cache[cell] = solver.routes(cell)
        return route_cache[cell]

    def reach(cell):
        return routes(cell)[0]

    position, left, seconds, order, moves = start, set(gold_cells), 0.0, [], []
    while left:
        here = reach(position)
        choices = sorted((here[g], g) for g in left if g in here)
        for cost, gold in choices:
            after = reach(gold)
            if all(g in after for g in left) and door in after:
                break
        else:
            stuck = sorted(left)[0]
            return Solution(False, f"no order collects every gold and reaches the door "
                                   f"(e.g. gold at column {stuck[0]} row {stuck[1]})")
        seconds += cost
        moves += _leg(routes(position)[1], position, gold)
        order.append(gold)
        left.discard(gold)
        position = gold
    seconds += reach(position)[door]
    moves += _leg(routes(position)[1], position, door)
    one_way = sum(1 for before, after, kind in moves
                  if kind in FALLING_KINDS and before not in reach(after))
    return Solution(True, seconds=seconds, order=order,
                    digs_needed=not _reachable_without_digs(solver, start, gold_cells + [door]),
                    resting=solver.edges, moves=moves, one_way_falls=one_way)
