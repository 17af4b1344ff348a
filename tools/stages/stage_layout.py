# The structure of a composed stage: floors stacked in tiers, joined by ladders, broken by gaps,
# rope bridges, deadly pits, enemy traps and vaults that only a dug hole opens.
from stage_format import (COLUMNS, ROWS, EMPTY, LADDER, DEADLY, ROPE, STEEL, SCENERY_A,
                          SCENERY_B, SCENERY_C)

BOTTOM_FLOOR = ROWS - 1


class Layout:
    """A grid under construction, with the floors' rows and what each walking row offers."""

    def __init__(self, rng, floor_code, tier_heights):
        self.rng = rng
        self.floor_code = floor_code
        self.grid = [[EMPTY] * COLUMNS for _ in range(ROWS)]
        self.floors = []
        row = BOTTOM_FLOOR
        self.floors.append(row)
        for height in tier_heights:
            row -= height
            self.floors.append(row)
        self.floors.reverse()
        self.reserved = set()      # cells an object or feature owns; nothing else goes there
        self.vaults = []           # (first column, last column, walking row, has an exit) of each vault
        for floor in self.floors:
            self.grid[floor] = [floor_code] * COLUMNS
        self.grid[BOTTOM_FLOOR] = [STEEL] * COLUMNS

    def walking_row(self, tier):
        return self.floors[tier] - 1

    def ceiling_row(self, tier):
        """The lowest air row under the floor above, or row 0 for the top tier."""
        return self.floors[tier - 1] + 1 if tier > 0 else 0

    def free_columns(self, row, first=0, last=COLUMNS - 1):
        return [c for c in range(first, last + 1) if (c, row) not in self.reserved]

    def reserve(self, cells):
        self.reserved.update(cells)

    def span_is_free(self, rows, first, last):
        return all((c, r) not in self.reserved for r in rows for c in range(first, last + 1))

    def pick_span(self, rows, width, margin=1, edge_ok=True):
        """A random run of columns free on the given rows, or None."""
        low = 0 if edge_ok else margin
        high = COLUMNS - width - (0 if edge_ok else margin)
        starts = [s for s in range(low, high + 1)
                  if self.span_is_free(rows, max(0, s - margin), min(COLUMNS - 1, s + width - 1 + margin))]
        return self.rng.choice(starts) if starts else None

    def steel_patches(self, count):
        """Bomb-proof stretches of floor, where nothing can be dug."""
        for _ in range(count):
            floor = self.rng.choice(self.floors[:-1])
            width = self.rng.randint(3, 8)
            first = self.pick_span([floor], width, margin=0)
            if first is not None:
                for c in range(first, first + width):
                    self.grid[floor][c] = STEEL

    def ladder(self, tier, column):
        """A ladder from this tier's floor (its top cell replaces the floor tile) down to the
        walking row of the tier below."""
        top, bottom = self.floors[tier], self.walking_row(tier + 1)
        for r in range(top, bottom + 1):
            self.grid[r][column] = LADDER
        self.reserve({(column, r) for r in range(top - 1, bottom + 1)})
        if self.grid[bottom + 1][column] == EMPTY:
            self.grid[bottom + 1][column] = self.floor_code

    def ladders(self, tier, count):
        rows = range(self.walking_row(tier), self.walking_row(tier + 1) + 2)
        for _ in range(count):
            column = self.pick_span(rows, 1, margin=2)
            if column is not None:
                self.ladder(tier, column)

    def gap(self, tier, width):
        """An opening in this tier's floor: a one-way drop to the tier below."""
        floor = self.floors[tier]
        first = self.pick_span([floor - 1, floor, floor + 1], width, margin=2)
        if first is None:
            return None
        for c in range(first, first + width):
            self.grid[floor][c] = EMPTY
        self.reserve({(c, r) for c in range(first - 1, first + width + 1) for r in (floor - 1, floor, floor + 1)})
        return first

    def rope_bridge(self, tier, width, deadly):
        """A rope over an opening in the floor; over a deadly pit when asked (the pit has a steel
        bed, so it sits in the floor and the tier below stays whole)."""
        floor = self.floors[tier]
        rows = [floor - 1, floor, floor + 1, floor + 2]
        first = self.pick_span(rows, width, margin=2, edge_ok=False)
        if first is None:
            return
        for c in range(first, first + width):
            self.grid[floor - 1][c] = ROPE
            if deadly:
                self.grid[floor][c] = DEADLY
                self.grid[floor + 1][c] = STEEL
            else:
                self.grid[floor][c] = EMPTY
        self.reserve({(c, r) for c in range(first - 1, first + width + 1) for r in rows})

    def hanging_rope(self, tier, width):
        """A rope at head height above a floor, where gold can hang."""
        row = self.walking_row(tier) - 2
        if row <= self.ceiling_row(tier):
            return None
        first = self.pick_span([row, row + 1, row + 2], width, margin=1)
        if first is None:
            return None
        for c in range(first, first + width):
            self.grid[row][c] = ROPE
        self.reserve({(c, row) for c in range(first, first + width)})
        return first, row

    def enemy_trap(self, tier, width):
        """A diggable stretch of floor over a deadly layer: a hole here drops enemies to their end.
        The player must not dig it himself."""
        floor = self.floors[tier]
        if tier + 1 >= len(self.floors) or self.walking_row(tier + 1) - floor < 4:
            return None
        rows = [floor - 1, floor, floor + 1, floor + 2]
        first = self.pick_span(rows, width, margin=1)
        if first is None:
            return None
        for c in range(first, first + width):
            self.grid[floor + 1][c] = DEADLY
            self.grid[floor + 2][c] = STEEL
        self.reserve({(c, r) for c in range(first, first + width) for r in (floor, floor + 1, floor + 2)})
        return first

    def vault(self, tier, width, exit_gap):
        """A room at a screen edge in the tier below, closed by a steel wall and this tier's floor:
        the player digs in. With exit_gap its floor opens onto the tier under it."""
        floor, inner_floor = self.floors[tier], self.floors[tier + 1]
        left = self.rng.random() < 0.5
        first, last = (0, width - 1) if left else (COLUMNS - width, COLUMNS - 1)
        wall = last + 1 if left else first - 1
        rows = range(floor - 1, inner_floor + 1)
        if not self.span_is_free(rows, min(first, wall), max(last, wall)):
            return None
        for r in range(floor + 1, inner_floor):
            self.grid[r][wall] = STEEL
        for c in range(first, last + 1):
            self.grid[floor][c] = self.floor_code
            if inner_floor != BOTTOM_FLOOR:
                self.grid[inner_floor][c] = self.floor_code
        if exit_gap:
            self.grid[inner_floor][first if not left else last] = EMPTY
        self.reserve({(c, r) for r in rows for c in range(min(first, wall), max(last, wall) + 1)})
        self.vaults.append((first, last, inner_floor - 1, exit_gap))
        return first, last

    def scenery(self, count):
        """Backdrop motifs: the third kind stands on the floors, the others hang higher; none collides."""
        for _ in range(count):
            tier = self.rng.randrange(len(self.floors))
            kind = self.rng.choice([SCENERY_A, SCENERY_B, SCENERY_C])
            row = self.walking_row(tier) - (0 if kind == SCENERY_C else 2)
            if row <= self.ceiling_row(tier):
                continue
            columns = [c for c in self.free_columns(row) if self.grid[row][c] == EMPTY
                       and self.grid[self.walking_row(tier) + 1][c] not in (EMPTY, DEADLY)]
            if columns:
                column = self.rng.choice(columns)
                self.grid[row][column] = kind
                self.reserve({(column, row)})
