"""table1..5.bmp: one tile sheet per episode, each with its own materials, ladders, hazards, ropes and
scenery, laid out by tile code; code 0 and the object codes stay fully transparent."""

import layout
import tile_art as art
from canvas import Canvas

THEMES = [
    {   # 1: brick town at night
        "solids": [lambda s: art.bricks((178, 70, 48), (96, 84, 80), s), lambda s: art.blocks((150, 140, 130), s)],
        "cap": ((90, 200, 70), (40, 120, 40)), "hard": (120, 124, 138),
        "ladder": ((170, 110, 50), (210, 150, 80)), "deadly": [lambda s: art.spikes((210, 214, 226), (90, 90, 100))],
        "rope": ((222, 190, 120), "rope"),
        "motifs": ["tuft", "flower", "window", "star"],
        "palette": {"g": (60, 130, 60), "r": (200, 90, 110), "y": (150, 130, 72), "b": (70, 60, 70),
                    "w": (180, 180, 170), "k": (30, 30, 30), "c": (120, 170, 190)},
    },
    {   # 2: stone caves
        "solids": [lambda s: art.blocks((132, 118, 104), s), lambda s: art.bricks((110, 100, 96), (60, 52, 50), s)],
        "cap": ((70, 140, 60), (40, 90, 40)), "hard": (96, 92, 110),
        "ladder": ((120, 120, 130), (170, 170, 180)), "deadly": [lambda s: art.lava(s)],
        "rope": ((170, 170, 180), "chain"),
        "motifs": ["torch", "skull", "web", "crystal", "mushroom"],
        "palette": {"g": (70, 110, 60), "r": (230, 110, 40), "y": (250, 210, 80), "b": (90, 70, 50),
                    "w": (170, 165, 150), "k": (20, 20, 20), "c": (150, 110, 200)},
    },
    {   # 3: ice fields
        "solids": [lambda s: art.ice((150, 210, 235), s), lambda s: art.blocks((180, 210, 225), s)],
        "cap": ((245, 250, 255), (200, 220, 235)), "hard": (110, 130, 150),
        "ladder": ((150, 96, 50), (200, 140, 80)), "deadly": [lambda s: art.spikes((225, 245, 255), (120, 160, 190))],
        "rope": ((240, 240, 230), "rope"),
        "motifs": ["snowflake", "pine", "snowpile", "star"],
        "palette": {"g": (50, 110, 80), "w": (200, 220, 235), "b": (90, 60, 40), "y": (220, 220, 160),
                    "r": (200, 80, 80), "k": (30, 30, 30), "c": (150, 200, 220)},
    },
    {   # 4: jungle
        "solids": [lambda s: art.earth((120, 80, 44), s), lambda s: art.blocks((110, 120, 70), s)],
        "cap": ((70, 190, 60), (30, 120, 30)), "hard": (112, 104, 96),
        "ladder": ((190, 180, 70), (150, 200, 80)), "deadly": [lambda s: art.thorns(s)],
        "rope": ((60, 170, 60), "rope"),
        "motifs": ["leaf", "vine", "flower", "mushroom", "butterfly"],
        "palette": {"g": (50, 120, 50), "r": (210, 90, 60), "y": (220, 200, 80), "b": (60, 40, 30),
                    "w": (190, 180, 150), "k": (20, 20, 20), "c": (100, 180, 120)},
    },
    {   # 5: machine halls
        "solids": [lambda s: art.plates((190, 120, 40), s), lambda s: art.plates((110, 140, 120), s)],
        "cap": ((240, 200, 40), (30, 30, 30)), "hard": (88, 92, 104),
        "ladder": ((230, 200, 40), (200, 200, 210)), "deadly": [lambda s: art.electric(s)],
        "rope": ((210, 200, 120), "chain"),
        "motifs": ["vent", "light", "pipe", "screen", "chain"],
        "palette": {"g": (60, 200, 90), "r": (220, 60, 50), "y": (230, 200, 60), "b": (80, 84, 96),
                    "w": (170, 175, 185), "k": (16, 20, 24), "c": (90, 160, 200)},
    },
]

SCENERY = [c for c in range(1, layout.LAST_CODE + 1)
           if c not in layout.OBJECT_CODES + layout.SOLID_CODES + layout.HARD_CODES + layout.LADDER_CODES
           + layout.DEADLY_CODES + layout.ROPE_CODES]


def solid_tile(theme, k, seed):
    """Variant k of the diggable material: 0 plain, 1 with a grass/snow/moss cap, then cracks and the
    second material, with shades that differ from one variant to the next."""
    material = theme["solids"][(k // 2) % 2 if k >= 2 else 0](seed)
    if k == 1 or (k >= 2 and k % 4 == 3):
        return art.with_cap(material, *theme["cap"])
    if k >= 2 and k % 4 == 2:
        return art.cracked(material)
    return material


def tile_sheet(episode):
    theme = THEMES[episode - 1]
    sheet = Canvas(*layout.TILE_SHEET_SIZE)
    seed = 1000 * episode

    def put(code, tile):
        sheet.blit(tile, *layout.tile_origin(code), keyed=True)

    for k, code in enumerate(layout.SOLID_CODES):
        put(code, solid_tile(theme, k, seed + code))
    for code in layout.HARD_CODES:
        put(code, art.hard_block(theme["hard"], code))
    rail, rung = theme["ladder"]
    for k, code in enumerate(layout.LADDER_CODES):
        put(code, art.ladder(art.shade(rail, 1 - 0.12 * k), art.shade(rung, 1 - 0.12 * k)))
    for k, code in enumerate(layout.DEADLY_CODES):
        put(code, theme["deadly"][k % len(theme["deadly"])](seed + code))
    color, style = theme["rope"]
    for k, code in enumerate(layout.ROPE_CODES):
        put(code, art.rope(art.shade(color, 1 - 0.1 * k), style))
    for k, code in enumerate(SCENERY):
        put(code, art.motif(theme["motifs"][k % len(theme["motifs"])], theme["palette"]))
    return sheet
