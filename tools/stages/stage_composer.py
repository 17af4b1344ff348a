# Composes one stage: cuts the grid into rooms, gives each a motif of the episode's theme, joins
# the rooms with ladders (and, on purpose, one-way drops), and places the gold, enemies and door.
import motifs_digging
import motifs_moving
from stage_canvas import StageCanvas
from stage_format import STEEL
from stage_links import link_rooms
from stage_partition import partition
from stage_placement import Placement
from stage_shape import trim_ladder_tops

REPEAT_FACTOR = 0.25
# Motifs that use their room's floor (a pit, a trap, a way out dug through it).
FLOOR_MOTIFS = frozenset(['bridge', 'deadly bridge', 'traverse', 'trap room', 'vault'])
OPEN_FLOOR_SHARE = 0.45
MOTIFS = {
    'pyramid': motifs_digging.pyramid,
    'shaft': motifs_digging.shaft,
    'vault': motifs_digging.vault,
    'trap room': motifs_digging.trap_room,
    'tower': motifs_moving.tower,
    'maze': motifs_moving.maze,
    'zigzag': motifs_moving.zigzag,
    'pen': motifs_moving.pen,
    'spring': motifs_moving.spring_launch,
    'hall': motifs_moving.hall,
}


def _draw_motif(canvas, room, name, rng, level, theme):
    if name in ('bridge', 'deadly bridge'):
        deadly = name == 'deadly bridge' or rng.random() < theme.deadly_pits
        return motifs_moving.bridge(canvas, room, rng, level, deadly)
    if name == 'traverse':
        return motifs_moving.traverse(canvas, room, rng, level, rng.random() < theme.deadly_pits)
    return MOTIFS[name](canvas, room, rng, level)


def _weighted_order(rng, weights):
    """Motif names in a random order in which heavier ones tend to come first."""
    names = sorted(weights)
    keys = {name: rng.random() ** (1 / weights[name]) for name in names}
    return sorted(names, key=lambda name: -keys[name])


def _steel_floors(canvas, count):
    """Stretches of bomb-proof floor where nothing claimed the floor cells."""
    floors = [room for room in canvas.rooms if not room.on_bottom]
    rng = canvas.rng
    for _ in range(count):
        if not floors:
            return
        room = rng.choice(floors)
        width = rng.randint(3, 8)
        first = rng.randint(room.x0, max(room.x0, room.x1 - width + 1))
        cells = [(c, room.y1) for c in range(first, min(room.x1, first + width - 1) + 1)]
        if canvas.all_free(cells) and all(canvas.code(c, r) == canvas.floor_code for c, r in cells):
            for c, r in cells:
                canvas.put(c, r, STEEL)


def _open_floor_ends(canvas, share):
    """Cuts back the floors of some rooms at one end, so that they stop short as ledges over the
    room below instead of running wall to wall; a room whose idea lies in its floor keeps it."""
    rng = canvas.rng
    for room in canvas.rooms:
        if room.on_bottom or room.motif in FLOOR_MOTIFS or rng.random() >= share:
            continue
        length = rng.randint(4, max(4, room.width // 3))
        columns = range(room.x0, room.x0 + length) if rng.random() < 0.5 else range(room.x1 - length + 1, room.x1 + 1)
        cells = [(c, room.y1) for c in columns]
        above = [(c, room.walk_row) for c in columns]
        if canvas.all_free(cells + above):
            for c, r in cells:
                canvas.put(c, r, 0)


def compose(theme, level, rng):
    """A stage grid and the motifs it was built of, or (None, names) when placing failed."""
    rooms = partition(rng, *theme.room_size)
    canvas = StageCanvas(rng, theme.floor, rooms)
    weights = theme.motif_weights(level)
    for room in sorted(rooms, key=lambda room: (room.y0, room.x0)):
        for name in _weighted_order(rng, weights):
            if _draw_motif(canvas, room, name, rng, level, theme):
                room.motif = name
                # A second room of the same idea is less likely, a third rare.
                weights[name] *= REPEAT_FACTOR
                break
        else:
            motifs_moving.hall(canvas, room, rng, level)
            room.motif = 'hall'
    _open_floor_ends(canvas, OPEN_FLOOR_SHARE)
    link_rooms(canvas, rng, theme.spare_links * (1.2 - 0.6 * level))
    _steel_floors(canvas, round(theme.steel_floors * (0.5 + level)))
    trim_ladder_tops(canvas.grid)

    names = [room.motif for room in sorted(rooms, key=lambda room: (room.y0, room.x0))]
    place = Placement(canvas)
    start, door = place.start_and_door()
    if start is None or door is None:
        return None, names
    place.gold(6 + round(10 * level + rng.uniform(0, 2)), start)
    place.enemies(1 + round(7 * level + rng.uniform(0, 1)), fast_share=0.1 + 0.7 * level, start=start)
    place.extras(bonuses=rng.randint(2, 5) + round(4 * level), clock=level > 0.3 and rng.random() < 0.6,
                 extra_life=rng.random() < 0.1 + 0.2 * level)
    place.scenery(rng.randint(6, 14))
    return canvas.grid, names
