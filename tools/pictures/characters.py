"""The player and the two enemies: 16x16 frames for every animation row, built from a few body parts
posed per frame (walk, climb, rope, hang, stand, spin, appear)."""

import math

from canvas import Canvas

OUTLINE = (16, 12, 24)

PLAYER_COLORS = {
    "helmet": (250, 250, 245), "helmet_shade": (170, 175, 190), "lamp": (255, 220, 60),
    "skin": (250, 196, 150), "hair": (110, 60, 30), "eye": (20, 16, 24),
    "suit": (50, 180, 80), "suit_shade": (24, 112, 48), "belt": (120, 70, 30), "boot": (96, 52, 24),
}
FAST_COLORS = {"body": (228, 40, 40), "shade": (150, 18, 28), "horn": (255, 236, 170), "eye": (255, 255, 255),
               "pupil": (16, 8, 8), "mouth": (60, 0, 10), "feet": (40, 16, 16)}
SLOW_COLORS = {"body": (160, 70, 210), "shade": (96, 36, 140), "horn": (210, 180, 250), "eye": (255, 255, 200),
               "pupil": (16, 8, 24), "mouth": (50, 10, 60), "feet": (60, 24, 80)}


def _limb(c, x0, y0, x1, y1, color):
    c.line(x0, y0, x1, y1, color)
    c.line(x0 + 1, y0, x1 + 1, y1, color)


def _finish(c):
    c.outline(OUTLINE)
    return c


# ---- player ---------------------------------------------------------------------------------------

def _player_head(c, view, dy, p=PLAYER_COLORS):
    c.rect(5, 1 + dy, 6, 1, p["helmet"])
    c.rect(4, 2 + dy, 8, 2, p["helmet"])
    c.rect(4, 3 + dy, 8, 1, p["helmet_shade"])
    if view == "back":
        c.rect(5, 4 + dy, 6, 3, p["hair"])
        return
    c.rect(5, 4 + dy, 6, 3, p["skin"])
    if view == "front":
        c.put(7, 2 + dy, p["lamp"])
        c.put(8, 2 + dy, p["lamp"])
        c.put(6, 5 + dy, p["eye"])
        c.put(9, 5 + dy, p["eye"])
    else:  # side, facing right
        c.rect(12, 3 + dy, 1, 1, p["helmet_shade"])
        c.put(10, 2 + dy, p["lamp"])
        c.put(9, 5 + dy, p["eye"])
        c.put(11, 5 + dy, p["skin"])
        c.rect(5, 4 + dy, 2, 2, p["hair"])


def _player_body(c, dy, p=PLAYER_COLORS):
    c.rect(5, 7 + dy, 6, 4, p["suit"])
    c.rect(5, 10 + dy, 6, 1, p["belt"])
    c.rect(10, 7 + dy, 1, 3, p["suit_shade"])


def player_frame(view, arms, legs, dy=0, blink=False):
    """arms: hand points from the shoulders; legs: (hip x, foot x, foot y) per leg."""
    p = PLAYER_COLORS
    c = Canvas(16, 16)
    for hip_x, foot_x, foot_y in legs:
        _limb(c, hip_x, 11 + dy, foot_x, foot_y - 1, p["suit_shade"])
        c.rect(foot_x, foot_y, 3 if view == "side" else 2, 1, p["boot"])
    raised = arms[0][1] < 5
    if raised:  # hands above the head: the arms go behind it
        _player_arms(c, arms, dy)
    _player_body(c, dy)
    _player_head(c, view, dy)
    if blink and view == "front":
        c.put(6, 5 + dy, p["skin"])
        c.put(9, 5 + dy, p["skin"])
    if not raised:
        _player_arms(c, arms, dy)
    return _finish(c)


def _player_arms(c, arms, dy, p=PLAYER_COLORS):
    for sx, (hx, hy) in zip((5, 10), arms):
        _limb(c, sx if hx >= sx else sx - 1, 8 + dy, hx, hy, p["suit"])
        c.rect(hx, hy, 2, 1, p["skin"])


def _walk_phase(f):
    return (f // 2) % 4


def player_walk_right(f):
    ph = _walk_phase(f)
    stride = [(3, -2), (1, 0), (-2, 3), (0, 1)][ph]
    legs = [(7, 7 + stride[1], 15), (7, 7 + stride[0], 15)]
    swing = [(-2, 2), (0, 0), (2, -2), (0, 0)][ph]
    arms = [(8 + swing[0], 10), (8 + swing[1], 10)]
    return player_frame("side", arms, legs)


def player_climb(f, up):
    ph = _walk_phase(f if up else 15 - f)
    high = ph < 2
    arms = [(3, 1), (11, 7)] if high else [(3, 7), (11, 1)]
    legs = [(5, 5, 13), (9, 9, 15)] if high else [(5, 5, 15), (9, 9, 13)]
    return player_frame("back", arms, legs)


def player_rope_right(f):
    ph = _walk_phase(f)
    arms = [(4 + [0, 2, 4, 2][ph], 0), (8 + [4, 2, 0, 2][ph], 0)]
    sway = [1, 0, -1, 0][ph]
    legs = [(7, 6 + sway, 15), (8, 9 + sway, 15)]
    return player_frame("side", arms, legs, dy=1)


def player_hang(f):
    sway = round(math.sin(f * math.pi / 8))
    arms = [(3, 0), (11, 0)]
    legs = [(6, 5 + sway, 15), (9, 9 + sway, 15)]
    return player_frame("front", arms, legs, dy=1)


def player_stand(f):
    arms = [(3, 10), (11, 10)]
    legs = [(6, 5, 15), (9, 9, 15)]
    return player_frame("front", arms, legs, blink=f in (12, 13))


def player_spin(f):
    """Arms up and turning round: the dying pose, also the hops of the episode end."""
    view = ["front", "side", "back", "side-left"][(f // 2) % 4]
    arms = [(2, 1), (12, 1)]
    legs = [(6, 5, 15), (9, 9, 15)]
    if view == "side-left":
        return player_frame("side", [(6, 1), (9, 1)], [(7, 6, 15), (8, 9, 15)]).mirrored()
    if view == "side":
        return player_frame("side", [(6, 1), (9, 1)], [(7, 6, 15), (8, 9, 15)])
    return player_frame(view, arms, legs)


_SPARKLE = [(255, 255, 255), (255, 240, 120), (140, 255, 240)]


def player_appear(f):
    c = player_stand(0)
    for k in range(4):
        a = f * math.pi / 8 + k * math.pi / 2
        x = round(7.5 + 6.5 * math.cos(a))
        y = round(7.5 + 6.5 * math.sin(a))
        color = _SPARKLE[(f + k) % 3]
        c.put(x, y, color)
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            if (f + k) % 2 == 0:
                c.put(x + dx, y + dy, _SPARKLE[2])
    return c


def player_rows():
    """Ten rows by `dir`: left, right, down, up, rope left, rope right, hang, stand, dying, appearing."""
    right = [player_walk_right(f) for f in range(16)]
    rope_right = [player_rope_right(f) for f in range(16)]
    return [
        [fr.mirrored() for fr in right],
        right,
        [player_climb(f, up=False) for f in range(16)],
        [player_climb(f, up=True) for f in range(16)],
        [fr.mirrored() for fr in rope_right],
        rope_right,
        [player_hang(f) for f in range(16)],
        [player_stand(f) for f in range(16)],
        [player_spin(f) for f in range(16)],
        [player_appear(f) for f in range(16)],
    ]


# ---- enemies ----------------------------------------------------------------------------------------

def enemy_frame(kind, view, f):
    """view: 'side' (facing right), 'back' (climbing), 'rope' (hanging, facing right)."""
    col = FAST_COLORS if kind == "fast" else SLOW_COLORS
    c = Canvas(16, 16)
    ph = _walk_phase(f)
    dy = 1 if view == "rope" else 0
    # feet
    if view == "rope":
        c.rect(5 + [0, 1, 0, -1][ph], 14, 2, 2, col["feet"])
        c.rect(9 - [0, 1, 0, -1][ph], 14, 2, 2, col["feet"])
    elif view == "back":
        c.rect(4, 14 if ph < 2 else 12, 3, 2, col["feet"])
        c.rect(9, 12 if ph < 2 else 14, 3, 2, col["feet"])
    else:
        step = [2, 0, -2, 0][ph]
        c.rect(6 + step, 14, 3, 2, col["feet"])
        c.rect(7 - step, 14, 3, 2, col["feet"])
    # body
    if kind == "fast":
        c.disc(8, 8.5 + dy, 5.5, 5, col["body"])
        c.disc(8, 11 + dy, 4, 2, col["shade"])
        for hx in (4, 11):  # horns
            c.rect(hx, 2 + dy, 1, 2, col["horn"])
            c.put(hx + (-1 if hx < 8 else 1), 1 + dy, col["horn"])
    else:
        c.disc(8, 9 + dy, 6, 5.5, col["body"])
        c.rect(3, 10 + dy, 10, 3, col["body"])
        c.rect(3, 12 + dy, 10, 1, col["shade"])
        c.rect(7, 2 + dy, 2, 2, col["horn"])  # antenna
        c.put(8, 1 + dy, col["horn"])
    # arms
    if view == "rope":
        c.line(4, 7 + dy, 5 + (ph % 2), 0, col["shade"])
        c.line(11, 7 + dy, 10 - (ph % 2), 0, col["shade"])
    elif view == "back":
        up_left = ph < 2
        c.line(3, 8, 2, 2 if up_left else 11, col["shade"])
        c.line(12, 8, 13, 11 if up_left else 2, col["shade"])
    # face
    if view != "back":
        if kind == "fast":
            c.rect(7, 6 + dy, 3, 3, col["eye"])
            c.rect(11, 6 + dy, 2, 3, col["eye"])
            c.put(9, 7 + dy, col["pupil"])
            c.put(12, 7 + dy, col["pupil"])
            c.rect(7, 5 + dy, 3, 1, col["pupil"])  # angry brows
            c.rect(8, 11 + dy, 5, 1, col["mouth"])
            c.put(9, 10 + dy, col["eye"])
            c.put(11, 10 + dy, col["eye"])
        else:
            c.disc(9.5, 7.5 + dy, 3, 3, col["eye"])
            c.rect(10, 7 + dy, 2, 2, col["pupil"])
            c.rect(8, 11 + dy, 4, 1, col["mouth"])
    else:
        c.rect(5, 7, 6, 1, col["shade"])
    return _finish(c)


def enemy_rows(kind):
    """Six rows by `dir`: right (also standing), left, down, up, rope left, rope right."""
    right = [enemy_frame(kind, "side", f) for f in range(16)]
    rope_right = [enemy_frame(kind, "rope", f) for f in range(16)]
    return [
        right,
        [fr.mirrored() for fr in right],
        [enemy_frame(kind, "back", 15 - f) for f in range(16)],
        [enemy_frame(kind, "back", f) for f in range(16)],
        [fr.mirrored() for fr in rope_right],
        rope_right,
    ]
