# Motifs whose idea is the way through: a ladder tower with gold on its ledges, a maze of ladders
# and ropes, a zigzag of one-way falls, a rope bridge over a pit, an enemy pen over the route, a
# spring that throws the player up to a ledge, and a plain hall for the rooms in between.
from stage_format import DEADLY, LADDER, ROPE, SPRING, STEEL


def tower(canvas, room, rng, level):
    """One ladder up through short ledges that stick out to alternate sides, gold at their ends."""
    a, b = room.x0 + 1, room.x1 - 1
    walk, top = room.walk_row, room.content_top
    if b - a + 1 < 9 or walk - top < 5:
        return False
    cx = rng.randint(a + 4, b - 4)
    plan = {(cx, r): LADDER for r in range(top, walk + 1)}
    ledges = []
    side = rng.choice([-1, 1])
    for row in range(walk - 3, top, -rng.choice([3, 3, 4])):
        length = rng.randint(2, 4)
        cells = [cx + side * k for k in range(1, length + 1)]
        for c in cells:
            plan[(c, row)] = canvas.floor_code
            plan[(c, row - 1)] = 0
        ledges.append((cells[-1], row - 1))
        side = -side
    if not ledges or not canvas.draw(plan):
        return False
    canvas.gold_spots.extend(ledges)
    canvas.enemy_spots.append(ledges[-1])
    return True


def maze(canvas, room, rng, level):
    """Ladders of different lengths joined by ropes at different heights; gold hangs on the ropes."""
    a, b = room.x0 + 1, room.x1 - 1
    walk, top = room.walk_row, room.content_top
    if b - a + 1 < 10 or walk - top < 4:
        return False
    columns, c = [], a + rng.randint(0, 2)
    while c <= b:
        columns.append(c)
        c += rng.randint(3, 6)
    if len(columns) < 3:
        return False
    plan = {}
    spans = []
    for i, c in enumerate(columns):
        low = walk if i % 2 == 0 or rng.random() < 0.5 else rng.randint(top + 2, walk - 1)
        high = rng.randint(top, max(top, low - 3))
        spans.append((high, low))
        for r in range(high, low + 1):
            plan[(c, r)] = LADDER
    ropes = []
    for (c, (h1, l1)), (d, (h2, l2)) in zip(zip(columns, spans), zip(columns[1:], spans[1:])):
        shared = [r for r in range(max(h1, h2), min(l1, l2) + 1) if r < walk]
        if not shared:
            continue
        row = rng.choice(shared)
        for x in range(c + 1, d):
            plan[(x, row)] = ROPE
        ropes.append((rng.randint(c + 1, d - 1), row))
    if len(ropes) < 2 or not canvas.draw(plan):
        return False
    canvas.gold_spots.extend(rng.sample(ropes, min(len(ropes), 2 + round(2 * level))))
    canvas.enemy_spots.append((columns[-1], spans[-1][0]))
    return True


def zigzag(canvas, room, rng, level):
    """Platforms stepping down from side to side: each is left by a fall that cannot be climbed
    back, so the gold on them is taken in one pass. A ladder leads up to the first."""
    a, b = room.x0 + 1, room.x1 - 1
    walk, top = room.walk_row, room.content_top
    if b - a + 1 < 11 or walk - top < 6:
        return False
    count = min((walk - 2 - top) // 3, 2 + round(2 * level + rng.random()))
    if count < 2:
        return False
    rows = [walk - 1 - 3 * (count - k) for k in range(count)]
    plan = {(a, r): LADDER for r in range(rows[0], walk + 1)}
    gold = []
    lo, hi = a + 1, rng.randint((a + b) // 2, b - 2)
    rightwards = True
    for i, row in enumerate(rows):
        for c in range(lo, hi + 1):
            plan[(c, row)] = canvas.floor_code
            plan[(c, row - 1)] = 0
        gold.append(((lo + hi) // 2, row - 1))
        drop = hi + 1 if rightwards else lo - 1
        plan[(drop, row)] = 0
        # The next platform lies under the drop and reaches back the other way.
        if rightwards:
            hi = min(b, drop + rng.randint(0, 2))
            lo = rng.randint(a + 3, max(a + 3, drop - 5))
        else:
            lo = max(a + 2, drop - rng.randint(0, 2))
            hi = rng.randint(min(b - 1, drop + 5), b - 1)
        rightwards = not rightwards
    if not canvas.draw(plan):
        return False
    room.no_ladder_in = True
    canvas.gold_spots.extend(gold)
    return True


def bridge(canvas, room, rng, level, deadly):
    """A rope across an opening in the floor: over a deadly pit, or over a drop to the room below.
    Gold hangs on the rope; an enemy waits on the far side."""
    if room.on_bottom:
        return False
    a, b = room.x0 + 1, room.x1 - 1
    if b - a - 5 < 4:
        return False
    width = rng.randint(4, min(12, b - a - 5))
    q0 = rng.randint(a + 3, b - width - 2)
    floor, below = room.y1, room.y1 + 1
    plan = {}
    for c in range(q0, q0 + width):
        plan[(c, floor - 1)] = ROPE
        plan[(c, floor)] = DEADLY if deadly else 0
        if deadly:
            plan[(c, below)] = STEEL
    plan[(q0 - 1, floor - 1)] = 0
    plan[(q0 + width, floor - 1)] = 0
    if not canvas.draw(plan):
        return False
    canvas.gold_spots.append((rng.randint(q0 + 1, q0 + width - 2), floor - 1))
    canvas.enemy_spots.append((rng.choice([a, b]), room.walk_row))
    return True


def traverse(canvas, room, rng, level, deadly):
    """A long rope from ladder to ladder, gold hanging along it, over an opening in the floor: a
    deadly pit (deadly cells only kill what falls into them, so they lie in the floor, over steel)
    or a drop to the room below."""
    a, b = room.x0 + 1, room.x1 - 1
    walk, top = room.walk_row, room.content_top
    if room.on_bottom or b - a + 1 < 14 or walk - top < 4:
        return False
    row = rng.randint(top + 1, walk - 3)
    plan = {(c, row): ROPE for c in range(a + 1, b)}
    for c in (a, b):
        for r in range(row, walk + 1):
            plan[(c, r)] = LADDER
        plan[(c, row - 1)] = 0
    width = rng.randint(5, b - a - 5)
    first = rng.randint(a + 3, b - 2 - width)
    for c in range(first, first + width):
        plan[(c, walk)] = 0
        plan[(c, room.y1)] = DEADLY if deadly else 0
        if deadly:
            plan[(c, room.y1 + 1)] = STEEL
    if not canvas.draw(plan):
        return False
    canvas.gold_spots.extend((c, row) for c in rng.sample(range(first, first + width), 2 + round(level)))
    canvas.enemy_spots.append((rng.choice([a + 1, b - 1]), walk))
    return True


def pen(canvas, room, rng, level):
    """A steel pen on a ledge over the route, its enemies let out by a ladder down through its
    floor: they come down as soon as the player passes beneath."""
    a, b = room.x0 + 1, room.x1 - 1
    walk, top = room.walk_row, room.content_top
    width = rng.randint(5, 7)
    if b - a + 1 < width + 2 or walk - top < 4:
        return False
    p0 = rng.randint(a + 1, b - width)
    p1 = p0 + width - 1
    floor = rng.randint(max(top + 2, walk - 5), walk - 2)
    plan = {}
    for c in range(p0, p1 + 1):
        plan[(c, floor)] = STEEL
        plan[(c, floor - 2)] = STEEL
        plan[(c, floor - 1)] = 0
    plan[(p0, floor - 1)] = STEEL
    plan[(p1, floor - 1)] = STEEL
    gate = rng.randint(p0 + 1, p1 - 1)
    for r in range(floor, walk + 1):
        plan[(gate, r)] = LADDER
    if not canvas.draw(plan):
        return False
    inside = [c for c in range(p0 + 1, p1) if c != gate]
    canvas.enemy_spots.extend((c, floor - 1) for c in rng.sample(inside, min(len(inside), 1 + round(level))))
    canvas.gold_spots.append((rng.choice([p0 - 1, p1 + 1]), walk))
    return True


def spring_launch(canvas, room, rng, level):
    """A spring in the corner of a room throws the player up past a ledge of gold; the ladder at
    the ledge's far end is the long way up. The corner side of the room is walled off."""
    a, b = room.x0 + 1, room.x1 - 1
    walk, top = room.walk_row, room.content_top
    length = rng.randint(4, 7)
    rise = rng.choice([4, 5])
    if b - a + 1 < length + 4 or walk - top < rise + 2:
        return False
    left = rng.random() < 0.5
    spring, step = (a, 1) if left else (b, -1)
    ledge_row = walk - rise
    ledge = [spring + step * k for k in range(1, length + 1)]
    ladder = spring + step * (length + 1)
    plan = {(spring, r): 0 for r in range(max(room.y0, walk - 7), walk)}
    plan[(spring, walk)] = SPRING
    for c in ledge:
        plan[(c, ledge_row)] = canvas.floor_code
        plan[(c, ledge_row - 1)] = 0
    for r in range(ledge_row, walk + 1):
        plan[(ladder, r)] = LADDER
    plan[(ladder, ledge_row - 1)] = 0
    if not canvas.draw(plan):
        return False
    room.closed_sides.add('left' if left else 'right')
    canvas.gold_spots.append((ledge[rng.randrange(length // 2)], ledge_row - 1))
    return True


def hall(canvas, room, rng, level):
    """A plain stretch of floor, perhaps with a rope at head height holding gold."""
    a, b = room.x0 + 1, room.x1 - 1
    row = room.walk_row - 2
    if row > room.content_top and b - a >= 6 and rng.random() < 0.7:
        first = rng.randint(a + 1, b - 5)
        last = min(b - 1, first + rng.randint(3, 8))
        if canvas.draw({(c, row): ROPE for c in range(first, last + 1)}):
            canvas.gold_spots.append((rng.randint(first, last), row))
    canvas.gold_spots.append((rng.randint(a, b), room.walk_row))
    return True
