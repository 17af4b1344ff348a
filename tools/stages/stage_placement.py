# Puts the start, gold, door, enemies, springs, clock and bonuses onto a composed layout.
from stage_format import (COLUMNS, EMPTY, PLAYER_START, GOLD, SPRING, DOOR, CLOCK, ROPE,
                          FAST_ENEMY, SLOW_ENEMY, BONUS_100, BONUS_150, BONUS_200, BONUS_250,
                          BONUS_500, EXTRA_LIFE)
from stage_solver import SOLID_CODES, LADDER_CODES

POINT_BONUSES = [BONUS_100, BONUS_150, BONUS_200, BONUS_250, BONUS_500]


class Placement:
    def __init__(self, layout):
        self.layout = layout
        self.rng = layout.rng
        self.grid = layout.grid

    def _standing_cells(self, tier, inside_vaults=False):
        """Empty cells on a tier's walking row with ground under them."""
        row = self.layout.walking_row(tier)
        cells = []
        for c in range(COLUMNS):
            if self.grid[row][c] != EMPTY or (c, row) in self.layout.reserved:
                continue
            below = self.grid[row + 1][c]
            if below in SOLID_CODES or below in LADDER_CODES:
                cells.append((c, row))
        if not inside_vaults:
            cells = [cell for cell in cells if not self._in_vault(cell)]
        return cells

    def _in_vault(self, cell):
        c, r = cell
        return any(first <= c <= last and r == row for first, last, row, _ in self.layout.vaults)

    def put(self, code, cell):
        c, r = cell
        self.grid[r][c] = code
        self.layout.reserve({cell})

    def put_random(self, code, cells):
        cells = [cell for cell in cells if cell not in self.layout.reserved]
        if not cells:
            return None
        cell = self.rng.choice(cells)
        self.put(code, cell)
        return cell

    def start_and_door(self):
        """The start on one tier, the door on another, far apart."""
        tiers = len(self.layout.floors)
        start_tier = self.rng.choice([0, tiers - 1, self.rng.randrange(tiers)])
        start = self.put_random(PLAYER_START, self._standing_cells(start_tier))
        far = [t for t in range(tiers) if abs(t - start_tier) >= max(1, tiers // 2)]
        door_cells = [cell for t in far for cell in self._standing_cells(t)]
        # A vault with no way out can only be the way to the door.
        for first, last, row, has_exit in self.layout.vaults:
            if not has_exit:
                door = (self.rng.randint(first, last), row)
                self.put(DOOR, door)
                return start, door
        return start, self.put_random(DOOR, door_cells)

    def gold(self, count, start):
        """Gold on the floors, on hanging ropes and in every vault (a vault is only there for it)."""
        placed = []
        for first, last, row, _ in self.layout.vaults:
            # The vault reserved its own cells; its gold goes on its floor all the same.
            cells = [(c, row) for c in range(first, last + 1)
                     if self.grid[row][c] == EMPTY and self.grid[row + 1][c] in SOLID_CODES]
            for cell in self.rng.sample(cells, min(len(cells), self.rng.randint(1, 2))):
                self.put(GOLD, cell)
                placed.append(cell)
        ropes = [(c, r) for r, line in enumerate(self.grid) for c, code in enumerate(line)
                 if code == ROPE and self.grid[r - 1][c] == EMPTY]
        tiers = len(self.layout.floors)
        while len(placed) < count:
            if ropes and self.rng.random() < 0.2:
                cell = self.put_random(GOLD, ropes)
            else:
                cells = [cell for cell in self._standing_cells(self.rng.randrange(tiers))
                         if abs(cell[0] - start[0]) + abs(cell[1] - start[1]) > 3]
                cell = self.put_random(GOLD, cells)
            if cell:
                placed.append(cell)
        return placed

    def enemies(self, count, fast_share, start):
        """Enemies start well away from the player: another tier or at least 15 columns off."""
        for n in range(count):
            tier = self.rng.randrange(len(self.layout.floors))
            cells = [cell for cell in self._standing_cells(tier)
                     if abs(cell[1] - start[1]) > 2 or abs(cell[0] - start[0]) >= 15]
            code = FAST_ENEMY if self.rng.random() < fast_share else SLOW_ENEMY
            self.put_random(code, cells)

    def springs(self, count):
        """A spring under an opening in the floor above throws the player up through it."""
        openings = []
        for tier in range(1, len(self.layout.floors)):
            above = self.layout.floors[tier - 1]
            for cell in self._standing_cells(tier):
                if self.grid[above][cell[0]] == EMPTY:
                    openings.append(cell)
        for _ in range(count):
            self.put_random(SPRING, openings)

    def extras(self, bonuses, clock, extra_life):
        tiers = len(self.layout.floors)
        for _ in range(bonuses):
            self.put_random(self.rng.choice(POINT_BONUSES), self._standing_cells(self.rng.randrange(tiers)))
        if clock:
            self.put_random(CLOCK, self._standing_cells(self.rng.randrange(tiers)))
        if extra_life:
            self.put_random(EXTRA_LIFE, self._standing_cells(self.rng.randrange(tiers), inside_vaults=True))
