# Motifs whose idea is the bomb: a brick pyramid of sealed chambers, a shaft dug floor by floor
# between steel walls, a steel vault with one brick way in, and a trap floor over a deadly layer.
from stage_format import DEADLY, LADDER, ROPE, STEEL


def pyramid(canvas, room, rng, level):
    """Brick shells one above the other, each a sealed chamber with gold; the player climbs to the
    top by ladder and rope and bombs his way down; the lowest chamber opens on one side."""
    a, b = room.x0 + 1, room.x1 - 1
    walk, top = room.walk_row, room.content_top
    base = min(b - a - 2, rng.choice([9, 11, 13, 15]))
    levels = min((base + 1) // 4, (walk - top - 1) // 2, 2 + round(2 * level))
    if base < 7 or levels < 2:
        return False
    p0 = rng.randint(a + 3, b - base + 1)
    p1 = p0 + base - 1
    plan = {}
    brick = canvas.floor_code
    for k in range(levels):
        row, left, right = walk - 2 * k, p0 + 2 * k, p1 - 2 * k
        for c in range(left, right + 1):
            plan[(c, row - 1)] = brick
            plan[(c, row)] = 0
        plan[(left, row)] = brick
        plan[(right, row)] = brick
    exit_left = rng.random() < 0.5
    plan[(p0 if exit_left else p1, walk)] = 0
    roof = walk - 2 * levels + 1
    for c in range(a, p0 + 2 * (levels - 1)):
        plan[(c, roof - 1)] = ROPE
    for r in range(roof - 1, walk + 1):
        plan[(a, r)] = LADDER
    for r in range(roof - 2, walk + 1):
        plan.setdefault((a + 1, r), 0)
    if not canvas.draw(plan):
        return False
    for k in range(1, levels):
        row, left, right = walk - 2 * k, p0 + 2 * k, p1 - 2 * k
        canvas.gold_spots.append((rng.randint(left + 1, right - 1), row))
    canvas.gold_spots.append((rng.randint(p0 + 1, p1 - 1), walk))
    canvas.enemy_spots.append((p1 + 1 if p1 + 1 <= b else p0 - 1, walk))
    return True


def shaft(canvas, room, rng, level):
    """Slabs of brick stacked between two steel walls: each must be bombed in turn, with gold on
    every slab; the bottom opens on one side. A ladder outside leads to the top."""
    a, b = room.x0 + 1, room.x1 - 1
    walk, top = room.walk_row, room.content_top
    inner = rng.choice([3, 3, 4, 5])
    slabs = min((walk - top) // 3, 2 + round(3 * level))
    if b - a + 1 < inner + 4 or slabs < 2:
        return False
    ladder_right = rng.random() < 0.5
    s0 = rng.randint(a + (0 if ladder_right else 1), b - inner - 1 - (1 if ladder_right else 0))
    s1 = s0 + inner + 1
    first = walk - 3 * slabs + 1
    plan = {}
    for r in range(first, walk + 1):
        plan[(s0, r)] = STEEL
        plan[(s1, r)] = STEEL
        for c in range(s0 + 1, s1):
            plan[(c, r)] = 0
    for k in range(slabs):
        for c in range(s0 + 1, s1):
            plan[(c, first + 3 * k)] = canvas.floor_code
    plan[(s0 if ladder_right else s1, walk)] = 0
    ladder = s1 + 1 if ladder_right else s0 - 1
    for r in range(first, walk + 1):
        plan[(ladder, r)] = LADDER
    plan.setdefault((ladder, first - 1), 0)
    plan.setdefault((s1 if ladder_right else s0, first - 1), 0)
    if not canvas.draw(plan):
        return False
    for k in range(1, slabs):
        canvas.gold_spots.append((rng.randint(s0 + 1, s1 - 1), first + 3 * k - 1))
    canvas.gold_spots.append((rng.randint(s0 + 1, s1 - 1), walk))
    return True


def vault(canvas, room, rng, level):
    """A steel room with one brick cell in its roof, at one end: the only way in. On the bottom of
    the screen it keeps the door; higher up its gold is left by bombing through its floor."""
    a, b = room.x0 + 1, room.x1 - 1
    walk, top = room.walk_row, room.content_top
    width = rng.randint(5, 8)
    height = min(walk - top - 1, rng.randint(2, 3))
    if b - a + 1 < width + 2 or height < 2:
        return False
    ladder_right = rng.random() < 0.5
    v0 = rng.randint(a + (0 if ladder_right else 1), b - width + 1 - (1 if ladder_right else 0))
    v1 = v0 + width - 1
    roof = walk - height
    plan = {}
    for r in range(roof, walk + 1):
        plan[(v0, r)] = STEEL
        plan[(v1, r)] = STEEL
    for c in range(v0, v1 + 1):
        plan[(c, roof)] = STEEL
        plan[(c, roof - 1)] = 0
        for r in range(roof + 1, walk + 1):
            plan.setdefault((c, r), 0)
    entry = v0 + 1 if ladder_right else v1 - 1
    plan[(entry, roof)] = canvas.floor_code
    ladder = v1 + 1 if ladder_right else v0 - 1
    for r in range(roof, walk + 1):
        plan[(ladder, r)] = LADDER
    plan.setdefault((ladder, roof - 1), 0)
    if not room.on_bottom:
        # The way out is a hole in the floor, into the room below.
        plan.update({(c, room.y1 + 1): 0 for c in range(v0 + 1, v1)})
    if not canvas.draw(plan, extra_claims=[(c, room.y1) for c in range(v0, v1 + 1)]):
        return False
    inside = list(range(v0 + 1, v1))
    if room.on_bottom:
        canvas.door_spots.append((rng.choice(inside), walk))
    for c in rng.sample(inside, min(len(inside), 1 + round(2 * level))):
        canvas.gold_spots.append((c, walk))
    return True


def trap_room(canvas, room, rng, level):
    """A stretch of brick over a deadly layer: a hole there drops a following enemy to its end
    (and the player too, if he bombs it under himself)."""
    if room.on_bottom:
        return False
    a, b = room.x0 + 1, room.x1 - 1
    width = rng.randint(2, 3 + round(2 * level))
    if b - a + 1 < width + 4:
        return False
    t0 = rng.randint(a + 1, b - width - 1)
    below = room.y1 + 1
    plan = {}
    for c in range(t0, t0 + width):
        plan[(c, below)] = DEADLY
        plan[(c, below + 1)] = STEEL
    if not canvas.draw(plan, extra_claims=[(c, room.y1) for c in range(t0, t0 + width)]):
        return False
    far = [c for c in range(a, b + 1) if abs(c - t0) >= 5 and abs(c - (t0 + width)) >= 5]
    if far:
        canvas.enemy_spots.append((rng.choice(far), room.walk_row))
    canvas.gold_spots.append((rng.choice([t0 - 1, t0 + width]), room.walk_row))
    return True
