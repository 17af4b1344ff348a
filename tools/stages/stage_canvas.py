# A stage grid under construction: the rooms it is cut into, the cells that motifs and links
# have claimed, and the spots each motif offers for gold, enemies and the door.
from stage_format import COLUMNS, ROWS, EMPTY, STEEL

BOTTOM_ROW = ROWS - 1
# The top rows of a room stay clear of its motif: the room above may hang a pit or a trap there.
HEADROOM = 2


class Room:
    """Columns x0..x1 and rows y0..y1 of the grid; row y1 is the room's floor."""

    def __init__(self, x0, x1, y0, y1):
        self.x0, self.x1, self.y0, self.y1 = x0, x1, y0, y1
        self.motif = None
        self.closed_sides = set()   # 'left'/'right': no link may be laid through that side
        self.no_ladder_in = False   # links from above must not drop a ladder into this room

    @property
    def width(self):
        return self.x1 - self.x0 + 1

    @property
    def walk_row(self):
        return self.y1 - 1

    @property
    def content_top(self):
        return self.y0 + HEADROOM

    @property
    def on_bottom(self):
        return self.y1 == BOTTOM_ROW

    def centre(self):
        return ((self.x0 + self.x1) / 2, (self.y0 + self.y1) / 2)


class StageCanvas:
    def __init__(self, rng, floor_code, rooms):
        self.rng = rng
        self.floor_code = floor_code
        self.rooms = rooms
        self.grid = [[EMPTY] * COLUMNS for _ in range(ROWS)]
        self.grid[BOTTOM_ROW] = [STEEL] * COLUMNS
        self.claimed = set()
        self.gold_spots = []
        self.enemy_spots = []
        self.door_spots = []
        for room in rooms:
            if not room.on_bottom:
                for c in range(room.x0, room.x1 + 1):
                    self.grid[room.y1][c] = floor_code

    def code(self, c, r):
        return self.grid[r][c]

    def is_free(self, c, r):
        return 0 <= c < COLUMNS and 0 <= r < ROWS and (c, r) not in self.claimed

    def all_free(self, cells):
        return all(self.is_free(c, r) for c, r in cells)

    def put(self, c, r, code):
        self.grid[r][c] = code
        self.claimed.add((c, r))

    def claim(self, cells):
        self.claimed.update(cells)

    def draw(self, plan, extra_claims=()):
        """Puts a motif's planned cells ({(c, r): code}) when every one of them is still free;
        False, and nothing drawn, otherwise."""
        cells = list(plan) + list(extra_claims)
        if not self.all_free(cells):
            return False
        for (c, r), code in plan.items():
            self.put(c, r, code)
        self.claim(extra_claims)
        return True
