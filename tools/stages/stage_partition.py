# Cuts the 50 x 36 grid into rooms, each to hold one motif: the grid is split again and again,
# across or down, at seeded positions, so floors end at different heights from room to room.
from stage_canvas import Room, BOTTOM_ROW
from stage_format import COLUMNS

MIN_WIDTH = 9
MIN_HEIGHT = 7


def _cut(rng, low, high):
    """A cut between low and high, leaning to the middle so that both parts keep room for a motif."""
    middle, spread = (low + high) / 2, (high - low) / 2
    return max(low, min(high, round(middle + spread * (rng.random() - rng.random()))))


def _split(rng, x0, x1, y0, y1, sizes, rooms):
    width, height = x1 - x0 + 1, y1 - y0 + 1
    max_width, max_height = sizes
    can_cut_down = width >= 2 * MIN_WIDTH
    can_cut_across = height >= 2 * MIN_HEIGHT
    must_cut_down = width > max_width and can_cut_down
    must_cut_across = height > max_height and can_cut_across
    if must_cut_down and must_cut_across:
        down = rng.random() < width / (width + 1.6 * height)
    elif must_cut_down or must_cut_across:
        down = must_cut_down
    elif (can_cut_down or can_cut_across) and rng.random() < 0.15:
        down = can_cut_down and (not can_cut_across or rng.random() < 0.5)
    else:
        rooms.append(Room(x0, x1, y0, y1))
        return
    if down:
        cut = _cut(rng, x0 + MIN_WIDTH - 1, x1 - MIN_WIDTH)
        _split(rng, x0, cut, y0, y1, sizes, rooms)
        _split(rng, cut + 1, x1, y0, y1, sizes, rooms)
    else:
        cut = _cut(rng, y0 + MIN_HEIGHT - 1, y1 - MIN_HEIGHT)
        _split(rng, x0, x1, y0, cut, sizes, rooms)
        _split(rng, x0, x1, cut + 1, y1, sizes, rooms)


def partition(rng, max_width, max_height):
    """Rooms covering the whole grid; none is wider or taller than asked unless it cannot be cut."""
    rooms = []
    _split(rng, 0, COLUMNS - 1, 0, BOTTOM_ROW, (max_width, max_height), rooms)
    return rooms
