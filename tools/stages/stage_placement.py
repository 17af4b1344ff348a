# Puts the start, door, gold, enemies, bonuses and scenery onto a stage whose rooms and motifs
# are drawn: first on the spots the motifs offer, then on free standing places.
from stage_format import (ROWS, EMPTY, PLAYER_START, GOLD, DOOR, CLOCK, FAST_ENEMY, SLOW_ENEMY,
                          BONUS_100, BONUS_150, BONUS_200, BONUS_250, BONUS_500, EXTRA_LIFE,
                          SCENERY_A, SCENERY_B, SCENERY_C)
from stage_solver import SOLID_CODES, LADDER_CODES

POINT_BONUSES = [BONUS_100, BONUS_150, BONUS_200, BONUS_250, BONUS_500]
# Enemies start this many cells from the player at the least; on the player's own row, where
# nothing stands between them, further still.
ENEMY_DISTANCE = 14
ENEMY_DISTANCE_SAME_ROW = 22


def _distance(a, b):
    return abs(a[0] - b[0]) + abs(a[1] - b[1])


def _far_enough_for_an_enemy(cell, start):
    if cell[1] == start[1]:
        return abs(cell[0] - start[0]) >= ENEMY_DISTANCE_SAME_ROW
    return _distance(cell, start) >= ENEMY_DISTANCE


class Placement:
    def __init__(self, canvas):
        self.canvas = canvas
        self.rng = canvas.rng
        self.grid = canvas.grid
        self.taken = set()

    def _open(self, cell):
        c, r = cell
        return cell not in self.taken and self.grid[r][c] == EMPTY

    def standing_cells(self, room):
        """Free cells on a room's walking row with ground under them."""
        r = room.walk_row
        return [(c, r) for c in range(room.x0, room.x1 + 1)
                if self._open((c, r)) and self.canvas.is_free(c, r) and r + 1 < ROWS
                and (self.grid[r + 1][c] in SOLID_CODES or self.grid[r + 1][c] in LADDER_CODES)]

    def put(self, code, cell):
        c, r = cell
        self.grid[r][c] = code
        self.taken.add(cell)

    def put_random(self, code, cells):
        cells = sorted(cell for cell in cells if self._open(cell))
        if not cells:
            return None
        cell = self.rng.choice(cells)
        self.put(code, cell)
        return cell

    def start_and_door(self):
        """The start in one room; the door on a motif's spot for it, or in a room far away."""
        rooms = self.canvas.rooms
        start_room = self.rng.choice(rooms)
        start = self.put_random(PLAYER_START, self.standing_cells(start_room))
        if start is None:
            return None, None
        if self.canvas.door_spots:
            return start, self.put_random(DOOR, self.canvas.door_spots)
        far = [room for room in rooms if _distance(room.centre(), start) >= 22]
        cells = [cell for room in far for cell in self.standing_cells(room)]
        return start, self.put_random(DOOR, cells)

    def gold(self, count, start):
        """Every gold spot the motifs offer, then more on free floor until there are count."""
        placed = [cell for cell in self.canvas.gold_spots if self._open(cell)]
        for cell in placed:
            self.put(GOLD, cell)
        tries = 0
        while len(placed) < count and tries < 50:
            tries += 1
            room = self.rng.choice(self.canvas.rooms)
            cell = self.put_random(GOLD, [c for c in self.standing_cells(room) if _distance(c, start) > 3])
            if cell:
                placed.append(cell)
        return placed

    def enemies(self, count, fast_share, start):
        spots = [cell for cell in self.canvas.enemy_spots if _far_enough_for_an_enemy(cell, start)]
        self.rng.shuffle(spots)
        placed, tries = 0, 0
        while placed < count and tries < 60:
            tries += 1
            code = FAST_ENEMY if self.rng.random() < fast_share else SLOW_ENEMY
            if spots:
                cell = spots.pop()
                if not self._open(cell):
                    continue
                self.put(code, cell)
            else:
                room = self.rng.choice(self.canvas.rooms)
                cells = [c for c in self.standing_cells(room) if _far_enough_for_an_enemy(c, start)]
                if not self.put_random(code, cells):
                    continue
            placed += 1
        return placed

    def extras(self, bonuses, clock, extra_life):
        def somewhere():
            return self.standing_cells(self.rng.choice(self.canvas.rooms))
        for _ in range(bonuses):
            self.put_random(self.rng.choice(POINT_BONUSES), somewhere())
        if clock:
            self.put_random(CLOCK, somewhere())
        if extra_life:
            self.put_random(EXTRA_LIFE, somewhere())

    def scenery(self, count):
        """Backdrop motifs: the third kind stands on floors, the others hang two rows higher."""
        for _ in range(count):
            room = self.rng.choice(self.canvas.rooms)
            kind = self.rng.choice([SCENERY_A, SCENERY_B, SCENERY_C])
            lift = 0 if kind == SCENERY_C else 2
            cells = [(c, r - lift) for c, r in self.standing_cells(room)
                     if r - lift >= room.content_top and self.canvas.is_free(c, r - lift)
                     and self._open((c, r - lift))]
            self.put_random(kind, cells)
