"""The menu screens: title (pres), help, options with its frame, episode choice and credits. Every
menu item is written where the game's cursor points at it."""

import characters
import hud_parts
import items
import layout
import tile_sheets
from canvas import Canvas
from pixel_font import draw_text, draw_text_centered, draw_text_right

DARK = hud_parts.DARK
RAMP = hud_parts.TEXT_RAMP
GOLD_RAMP = [(255, 250, 200), (255, 220, 80), (240, 170, 30), (200, 110, 10)]
SOFT = [(200, 200, 230), (170, 170, 210)]
DIM = [(110, 106, 140)]


def backdrop():
    c = Canvas(800, 600)
    for y in range(600):
        t = y / 599
        c.rect(0, y, 800, 1, (round(30 - 18 * t), round(18 - 8 * t), round(58 - 30 * t)))
    for x in range(-600, 800, 24):
        c.line(x, 600, x + 600, 0, (34, 22, 62))
    for (inset, thickness), color in zip(layout.SCREEN_FRAME_LINES, ((90, 70, 140), (50, 36, 90))):
        c.frame(inset, inset, 800 - 2 * inset, 600 - 2 * inset, color, thickness)
    return c


def logo(c, cx, y, scale=6):
    draw_text_centered(c, cx + 4, y + 4, "QUARVEL", [(10, 6, 20)], scale=scale)
    draw_text_centered(c, cx, y, "QUARVEL", GOLD_RAMP, scale=scale, outline=DARK)


def _scaled(c, picture, x, y, scale=2):
    c.blit(picture, x, y, scale=scale)


def pres():
    c = backdrop()
    logo(c, 400, 22)
    # The name entry writes its prompt over this picture at NAME_ENTRY_PROMPT_Y: the band around it
    # stays clear, and no hint about the menu keys shows while a name is typed.
    draw_text_centered(c, 400, 196, "Dig, dodge and grab the gold!", SOFT, scale=2, outline=DARK)
    # The score box lies exactly under the name-entry plaque, so the plaque covers it whole.
    px, py = layout.PLAQUE_AT
    pw, ph = layout.PLAQUE_SIZE
    hud_parts.plate(c, px, py, pw, ph, (20, 14, 40), (120, 100, 180), light=(50, 40, 90))
    draw_text_centered(c, px + pw // 2, py + 5, "BEST SCORES", GOLD_RAMP, scale=2, outline=DARK)
    # a small scene along the bottom, drawn with the game's own tiles and sprites
    sheet = tile_sheets.tile_sheet(1)
    brick = sheet.copy_region(*layout.tile_origin(10), 16, 16)
    ladder = sheet.copy_region(*layout.tile_origin(2), 16, 16)
    # The floor keeps one pixel inside the inner frame at both ends; the last brick is cut to fit.
    left, right = 12, 788
    for x in range(left, right, 32):
        c.blit(brick, x, 556, w=min(16, (right - x) // 2), scale=2)
    for y in range(428, 556, 32):
        _scaled(c, ladder, 700, y)
    for x in range(12, 300, 32):
        _scaled(c, brick, x, 460)
    _scaled(c, characters.player_rows()[1][2], 200, 524)
    for k, x in enumerate((300, 350, 400)):
        _scaled(c, items.gold_frame(4 * k), x, 524)
    _scaled(c, characters.enemy_rows("fast")[1][0], 520, 524)
    _scaled(c, characters.enemy_rows("slow")[1][3], 600, 524)
    _scaled(c, items.door_frame(0), 60, 428)
    _scaled(c, items.gold_frame(0), 150, 428)
    return c


HELP_LINES = [
    ("gold", "Collect every piece of gold."),
    ("door", "Then the door opens: walk into it."),
    ("bomb", "SPACE or CTRL drops a bomb: it digs a hole."),
    ("enemies", "Monsters get you if they touch you..."),
    ("deadly", "...so lure them into holes over spikes."),
    ("spring", "Springs throw you up high."),
    ("bonus", "Gems give points, a heart gives a life."),
    ("clock", "The clock gives 30 more seconds."),
    ("hard", "Steel blocks cannot be dug."),
]


def _help_icons():
    sheet = tile_sheets.tile_sheet(1)
    bonus = items.bonuses()
    tile = lambda code: sheet.copy_region(*layout.tile_origin(code), 16, 16)
    return {
        "gold": [items.gold_frame(0)], "door": [items.door_frame(6)], "bomb": [items.bomb_frame(8)],
        "enemies": [characters.enemy_rows("fast")[0][0], characters.enemy_rows("slow")[0][0]],
        "deadly": [tile(3)], "spring": [items.spring_frame(0)], "bonus": [bonus["b200"], bonus["life"]],
        "clock": [items.clock()], "hard": [tile(36)],
    }


def help_screen():
    c = backdrop()
    draw_text_centered(c, 400, 24, "HOW TO PLAY", GOLD_RAMP, scale=3, outline=DARK)
    icons = _help_icons()
    for i, (icon, text) in enumerate(HELP_LINES):
        y = 74 + 46 * i
        for k, picture in enumerate(icons[icon]):
            _scaled(c, picture, 60 + 34 * k, y)
        draw_text(c, 140, y + 7, text, RAMP, scale=2, outline=DARK)
    draw_text_centered(c, 400, 484, "ARROWS walk and climb, P pauses, ESC leaves", SOFT, scale=2, outline=DARK)
    draw_text_centered(c, 400, 510, "Player 2 steers a monster: C left, B right, F up, V down", SOFT, scale=2,
                       outline=DARK)
    # Space is no bomb key in the main edition's two-player game: the first player bombs with Ctrl.
    draw_text_centered(c, 400, 536, "and player 1 bombs with CTRL", SOFT, scale=2, outline=DARK)
    draw_text_centered(c, 400, 566, "Press ENTER to go back", GOLD_RAMP, scale=2, outline=DARK)
    return c


OPTION_LABELS = ["HELP TEXTS", "DIFFICULTY", "EFFECTS", "MUSIC"]
OPTION_BUTTONS = ["HELP", "BACK"]


def options():
    c = backdrop()
    draw_text_centered(c, 400, 60, "OPTIONS", GOLD_RAMP, scale=4, outline=DARK)
    x, y0, step = layout.OPTIONS_CURSOR
    for k, label in enumerate(OPTION_LABELS):
        draw_text_right(c, x - 6, y0 + step * k + 11, label, RAMP, scale=2, outline=DARK)
    for k, label in enumerate(OPTION_BUTTONS, start=len(OPTION_LABELS)):
        draw_text(c, x + 46, y0 + step * k + 11, label, RAMP, scale=2, outline=DARK)
    draw_text_centered(c, 400, 160, "LEFT and RIGHT change a setting", SOFT, scale=2, outline=DARK)
    draw_text_centered(c, 400, 190, "ESC goes back to the title", SOFT, scale=2, outline=DARK)
    return c


def options_frame():
    fx, fy = layout.OPTIONS_FRAME_AT
    w, h = layout.OPTIONS_FRAME_SIZE
    c = Canvas(w, h, (20, 14, 40))
    c.frame(0, 0, w, h, (120, 100, 180), 2)
    for region, (sx, sy), word in layout.OPTION_INDICATORS.values():
        tx, ty = hud_parts.indicator_text_origin(layout.indicator_box(region, (sx, sy)), word)
        draw_text(c, sx - fx + tx, sy - fy + ty, word, DIM, scale=2)
    bw, bh = layout.VOLUME_BAR[2], layout.VOLUME_BAR[3]
    for bx, by in layout.VOLUME_BARS_AT:
        x, y = bx - fx, by - fy
        c.rect(x, y + 2, bw, bh - 4, (8, 6, 16))
        for k in range(0, bw, hud_parts.VOLUME_BLOCK):
            c.frame(x + k, y + 3, hud_parts.VOLUME_BLOCK - 2, bh - 6, (40, 34, 64))
        draw_text(c, x + bw + 8, y + 4, "VOL", DIM, scale=2)
    return c


def episode():
    c = backdrop()
    draw_text_centered(c, 400, 60, "CHOOSE A STAGE", GOLD_RAMP, scale=4, outline=DARK)
    draw_text_centered(c, 400, 150, "UP and DOWN: episode    LEFT and RIGHT: stage", SOFT, scale=2, outline=DARK)
    draw_text_centered(c, 400, 185, "ENTER plays, ESC goes back", SOFT, scale=2, outline=DARK)
    for e in range(1, 6):
        y = layout.EPISODE_ROWS_Y + layout.EPISODE_ROW_STEP * (e - 1)
        draw_text_right(c, 205, y + 6, f"EPISODE {e}", RAMP, scale=2, outline=DARK)
        hud_parts.stage_boxes(c, layout.EPISODE_ROW_X, y, "locked")
        tile = tile_sheets.tile_sheet(e).copy_region(*layout.tile_origin(10), 16, 16)
        _scaled(c, tile, 30, y - 1)
    draw_text_centered(c, 400, 450, "Clear a stage to open the next one.", SOFT, scale=2, outline=DARK)
    return c


CREDITS = [
    ("A game by", "the Quarvel team"),
    ("Pictures", "drawn by our own tools"),
    ("Sounds and music", "made by our own tools"),
    ("Thanks to", "everyone who plays"),
]


def credit():
    c = backdrop()
    logo(c, 400, 40)
    draw_text_centered(c, 400, 130, "CREDITS", RAMP, scale=3, outline=DARK)
    for i, (role, who) in enumerate(CREDITS):
        y = 200 + 80 * i
        draw_text_centered(c, 400, y, role, SOFT, scale=2, outline=DARK)
        draw_text_centered(c, 400, y + 28, who, GOLD_RAMP, scale=3, outline=DARK)
    draw_text_centered(c, 400, 540, "Thank you for playing!  Press ENTER", RAMP, scale=2, outline=DARK)
    return c
