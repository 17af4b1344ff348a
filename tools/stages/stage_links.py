# Joins the rooms of a stage: ladders down through a room's floor into the room below, and at a
# side where two rooms' floors differ, a ladder up from the lower floor to the higher one. Links
# are laid until every room is joined to the others, plus a few spare; a side step left without
# its ladder is a one-way drop.
from stage_format import LADDER


def _ladder(canvas, column, top, bottom):
    """A ladder from row top down to row bottom, with room to stand on it at row top - 1."""
    cells = [(column, r) for r in range(top - 1, bottom + 1)]
    if not canvas.all_free(cells):
        return False
    for c, r in cells[1:]:
        canvas.put(c, r, LADDER)
    canvas.claim(cells[:1])
    return True


class _Groups:
    """Rooms joined so far, as a union-find over their indices."""

    def __init__(self, count):
        self.parent = list(range(count))

    def find(self, i):
        while self.parent[i] != i:
            self.parent[i] = self.parent[self.parent[i]]
            i = self.parent[i]
        return i

    def join(self, i, j):
        self.parent[self.find(i)] = self.find(j)

    def joined(self, i, j):
        return self.find(i) == self.find(j)


def _down_link(canvas, rng, room, below):
    """A ladder through room's floor into the room below it, in a column both share."""
    columns = list(range(max(room.x0, below.x0) + 1, min(room.x1, below.x1)))
    rng.shuffle(columns)
    return any(_ladder(canvas, c, room.y1, below.walk_row) for c in columns)


def _side_link(canvas, room, other):
    """A ladder in the lower room's edge column up to the higher one's walking row."""
    high, low = (room, other) if room.walk_row < other.walk_row else (other, room)
    column = low.x0 if low is other else low.x1
    return _ladder(canvas, column, high.walk_row + 1, low.walk_row)


def _pairs(canvas):
    """(kind, i, j) for every pair of rooms a link could join: j under i, or j right of i with
    the walking rows meeting."""
    rooms = canvas.rooms
    pairs = []
    for i, room in enumerate(rooms):
        for j, other in enumerate(rooms):
            if other.y0 == room.y1 + 1 and other.x0 < room.x1 and other.x1 > room.x0 + 1 \
                    and not other.no_ladder_in:
                pairs.append(('down', i, j))
            elif other.x0 == room.x1 + 1 and 'right' not in room.closed_sides \
                    and 'left' not in other.closed_sides:
                high, low = (room, other) if room.walk_row < other.walk_row else (other, room)
                if low.y0 <= high.walk_row:
                    pairs.append(('level' if high.walk_row == low.walk_row else 'side', i, j))
    return pairs


def link_rooms(canvas, rng, spare_share):
    """Lays links until every room is joined, then each remaining pair with spare_share."""
    rooms = canvas.rooms
    groups = _Groups(len(rooms))
    pairs = _pairs(canvas)
    for kind, i, j in pairs:
        if kind == 'level':
            groups.join(i, j)
    pairs = [pair for pair in pairs if pair[0] != 'level']
    rng.shuffle(pairs)
    spare = []
    for kind, i, j in pairs:
        if groups.joined(i, j):
            spare.append((kind, i, j))
            continue
        linked = (_down_link(canvas, rng, rooms[i], rooms[j]) if kind == 'down'
                  else _side_link(canvas, rooms[i], rooms[j]))
        if linked:
            groups.join(i, j)
    for kind, i, j in spare:
        if rng.random() < spare_share:
            if kind == 'down':
                _down_link(canvas, rng, rooms[i], rooms[j])
            else:
                _side_link(canvas, rooms[i], rooms[j])
