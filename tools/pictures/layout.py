"""Where the game cuts and draws each piece: SpriteSheet regions, font spans, tile codes and the
screen positions that the menu pictures must line up with."""

SHEET_SIZE = (800, 480)

HUD_BAR = (0, 375, 800, 24)
LARGE_DIGIT_Y = 451
LARGE_DIGITS = [(1, 18), (20, 14), (35, 16), (52, 16), (69, 18), (88, 17), (106, 17), (124, 15), (140, 18),
                (159, 16)]
SMALL_DIGIT = (1, 472, 6, 7)  # digit d at x 1 + 6d
EXTRA_LIFE_POPUP = (61, 472, 16, 7)
FONT_STRIP = (266, 362, 532, 12)
FONT_GLYPH_OFFSETS = [
    0, 7, 12, 18, 24, 31, 37, 44, 50, 57,
    64, 67, 70, 75, 81, 86, 93,
    103, 113, 122, 131, 140, 149, 158, 167, 176, 179,
    185, 194, 203, 214, 223, 232, 241, 250, 259, 268,
    277, 286, 296, 307, 315, 322,
    328, 333, 340, 345, 353, 357,
    357, 364, 371, 377, 384, 391, 397, 404, 411, 414,
    418, 425, 428, 439, 446, 453, 460, 467, 473, 480,
    486, 493, 500, 511, 518, 525,
    532,
]
TITLE_ART = (1, 74, 200, 108)
TITLE_ART_AT = (455, 260)  # on the title screen, where the menu labels are
BANNERS = {
    "get_ready": (209, 71, 200, 30),
    "dying": (209, 101, 200, 30),
    "stage_cleared": (209, 132, 200, 34),
    "game_over": (209, 166, 200, 30),
    "pause": (209, 192, 200, 37),
}
BANNER_OVERLAP_ROWS = (192, 196)  # game-over and pause banners share these rows: kept clear
EPISODE_BANNER = (177, 451, 294, 28)
SPIRAL = (1, 277, 16, 16)
CLOCK = (18, 277, 16, 16)
HELP_ON = (259, 1, 54, 30)
HELP_OFF = (341, 1, 54, 30)
EASY = (251, 32, 74, 30)
NORMAL = (331, 32, 120, 30)
HARD = (461, 32, 74, 30)
VOLUME_BAR = (210, 245, 280, 26)
PROGRESS_BAR = (52, 276, 476, 29)
STAGE_BOXES = (52, 305, 476, 29)
MENU_CURSOR = (202, 334, 40, 40)
# The game swings the menu cursor this far from where it places it: in x on the title, in y elsewhere.
CURSOR_BOB = 8
TITLE_CURSOR = (418, 258, 25)  # x, first y, spacing

# Animation rows: (first x, row y, size, frames, directions)
PLAYER = (537, 6, 16, 16, 10)
FAST_ENEMY = (537, 166, 16, 16, 6)
SLOW_ENEMY = (537, 263, 16, 16, 6)
GOLD = (1, 1, 16, 16, 1)
DOOR = (1, 18, 16, 7, 1)
SPRING = (1, 35, 16, 7, 1)
BOMB = (1, 401, 16, 33, 1)  # 32 fuse frames and a copy of the last at x 513
EXPLOSION = (1, 418, 32, 23, 1)
BONUS_Y = 52
BONUS_XS = {"b100": 1, "b150": 17, "b200": 33, "b250": 49, "b500": 65, "life": 81}

# Options screen: indicator sprites are drawn at these screen points, over options_cadre at (328, 274).
OPTIONS_FRAME_AT = (328, 274)
OPTIONS_FRAME_SIZE = (346, 184)
OPTION_INDICATORS = {  # region, screen position, word
    "on": (HELP_ON, (327, 278), "ON"),
    "off": (HELP_OFF, (442, 278), "OFF"),
    "easy": (EASY, (327, 326), "EASY"),
    "normal": (NORMAL, (440, 326), "NORMAL"),
    "hard": (HARD, (600, 326), "HARD"),
}
VOLUME_BARS_AT = [(328, 379), (328, 428)]
OPTIONS_FRAME_BORDER = 2
INDICATOR_MARGIN = 4  # between an indicator's box and the options frame's border


def indicator_box(region, at):
    """The columns (first, width) of an indicator's sprite that its box fills: the whole sprite, cut
    where it would come nearer the options frame's border than INDICATOR_MARGIN."""
    w = region[2]
    inner_left = OPTIONS_FRAME_AT[0] + OPTIONS_FRAME_BORDER + INDICATOR_MARGIN
    inner_right = OPTIONS_FRAME_AT[0] + OPTIONS_FRAME_SIZE[0] - OPTIONS_FRAME_BORDER - INDICATOR_MARGIN
    first = max(0, inner_left - at[0])
    last = min(w, inner_right - at[0])
    return first, last - first
OPTIONS_CURSOR = (290, 270, 50)  # x, first y, spacing

# Episode screen
EPISODE_ROWS_Y = 252  # bar of episode e at (242, 252 + 35 (e - 1))
EPISODE_ROW_X = 242
EPISODE_ROW_STEP = 35
STAGE_BOX_Y = 253  # the chosen stage's box, one pixel below its bar
EPISODE_CURSOR = (215, 247, 35)  # x on stage 1, first row's y, spacing


def stage_offset(s):
    return 19 * (s - 1) if s <= 10 else 27 * s - 99


def stage_box_width(s):
    return 19 if s <= 9 else (27 if s <= 19 else 35)


def episode_cursor_x(s):
    """The episode cursor stands 27 px left of the chosen stage's box."""
    return EPISODE_CURSOR[0] + stage_offset(s)


# The menu screens' double frame: (inset from the picture's edges, thickness) of each line.
SCREEN_FRAME_LINES = ((6, 2), (10, 1))

PLAQUE_SIZE = (310, 158)
# Name entry, over the title picture: the plaque blinks over the score table, the prompt below the logo.
PLAQUE_AT = (100, 250)
NAME_ENTRY_PROMPT_Y = 100

# Tile sheets
TILE = 16
TILE_SHEET_SIZE = (96, 576)
OBJECT_CODES = (1, 4, 5, 8, 9, 25, 26, 44, 61, 97, 133, 169, 205)
SOLID_CODES = (6, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 42, 46, 54, 55, 56, 78, 82, 90, 91, 92)
HARD_CODES = (36, 72, 108)
LADDER_CODES = (2, 38, 74)
DEADLY_CODES = (3, 39, 75)
ROPE_CODES = (7, 43, 79, 115, 151)
LAST_CODE = 207


def tile_origin(code):
    return (code // 36) * TILE, (code % 36) * TILE
