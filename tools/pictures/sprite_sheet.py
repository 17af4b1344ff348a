"""sprites.bmp: every sprite, digit, glyph and banner at the coordinates the game cuts them from."""

import characters
import hud_parts
import items
import layout
from canvas import Canvas


def _place_rows(sheet, strip, rows):
    x0, y0, size, _, _ = strip  # an animation row of the layout
    for d, frames in enumerate(rows):
        for f, frame in enumerate(frames):
            sheet.blit(frame, x0 + size * f, y0 + size * d)


def _at(sheet, region, picture):
    sheet.blit(picture, region[0], region[1])


def sprite_sheet():
    sheet = Canvas(*layout.SHEET_SIZE)
    _place_rows(sheet, layout.PLAYER, characters.player_rows())
    _place_rows(sheet, layout.FAST_ENEMY, characters.enemy_rows("fast"))
    _place_rows(sheet, layout.SLOW_ENEMY, characters.enemy_rows("slow"))
    _place_rows(sheet, layout.GOLD, [[items.gold_frame(f) for f in range(16)]])
    _place_rows(sheet, layout.DOOR, [[items.door_frame(f) for f in range(7)]])
    _place_rows(sheet, layout.SPRING, [[items.spring_frame(f) for f in range(7)]])
    bombs = [items.bomb_frame(f) for f in range(32)]
    _place_rows(sheet, layout.BOMB, [bombs + [bombs[-1]]])
    _place_rows(sheet, layout.EXPLOSION, [[items.explosion_frame(f) for f in range(23)]])
    for name, picture in items.bonuses().items():
        sheet.blit(picture, layout.BONUS_XS[name], layout.BONUS_Y)
    _at(sheet, layout.CLOCK, items.clock())
    _at(sheet, layout.SPIRAL, items.spiral_star())
    _at(sheet, layout.MENU_CURSOR, items.menu_cursor())

    _at(sheet, layout.HUD_BAR, hud_parts.hud_bar())
    for d, (x, w) in enumerate(layout.LARGE_DIGITS):
        sheet.blit(hud_parts.large_digit(d, w), x, layout.LARGE_DIGIT_Y)
    sx, sy, sw, _ = layout.SMALL_DIGIT
    for d in range(10):
        sheet.blit(hud_parts.tiny_text(str(d), sw, (255, 255, 255)), sx + sw * d, sy)
    _at(sheet, layout.EXTRA_LIFE_POPUP, hud_parts.tiny_text("1UP", 16, (120, 255, 120)))
    _at(sheet, layout.FONT_STRIP, hud_parts.font_strip())
    _at(sheet, layout.TITLE_ART, hud_parts.title_art())

    ramp = hud_parts.TEXT_RAMP
    b = layout.BANNERS
    _at(sheet, b["get_ready"], hud_parts.banner(200, 30, "GET READY", (30, 110, 50), (140, 240, 120), ramp))
    _at(sheet, b["dying"], hud_parts.banner(200, 30, "LIFE LOST", (130, 24, 30), (255, 110, 100), ramp))
    _at(sheet, b["stage_cleared"], hud_parts.banner(200, 34, "CLEARED!", (150, 100, 10), (255, 230, 110), ramp))
    overlap_top, overlap_end = layout.BANNER_OVERLAP_ROWS
    game_over_h = overlap_top - b["game_over"][1]
    _at(sheet, b["game_over"], hud_parts.banner(200, game_over_h, "GAME OVER", (70, 20, 40), (230, 70, 90), ramp))
    pause_top = overlap_end - b["pause"][1]
    _at(sheet, b["pause"], hud_parts.banner(200, 37, "PAUSE", (40, 56, 150), (150, 190, 255), ramp,
                                            top=pause_top, used_h=37 - pause_top))
    _at(sheet, layout.EPISODE_BANNER,
        hud_parts.banner(294, 28, "EPISODE CLEARED!", (150, 100, 10), (255, 230, 110), ramp))

    for region, at, word in layout.OPTION_INDICATORS.values():
        _at(sheet, region, hud_parts.option_indicator(region, at, word))
    _at(sheet, layout.VOLUME_BAR, hud_parts.volume_bar())
    _at(sheet, layout.PROGRESS_BAR, hud_parts.progress_strip("open"))
    _at(sheet, layout.STAGE_BOXES, hud_parts.progress_strip("selected"))
    return sheet
