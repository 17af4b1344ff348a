// The options screen's frame: help texts, difficulty, the two volumes, help and back.
#include "game/core/game_globals.h"
#include "game/core/input_flags.h"
#include "game/drawing/sprite_regions.h"
#include "game/files/held_conversion.h"
#include "game/menus/menu_cursor.h"
#include "game/menus/menu_layout.h"
#include "game/menus/menu_screens.h"
#include "game/menus/menu_state.h"
#include "game/objects/game_objects.h"
#include "game/sound/sound_table.h"
#include "game/transitions/curtain.h"

namespace {

constexpr int VolumeStep = 5;
constexpr int MaxVolume = 100;

// 1 pixel at volume 0, 2.8 per volume step: the factor is a float widened to double, so every
// multiple of 5 lands exactly on 14, 28, ..., 280. A volume out of 0..100 from the settings file draws
// the bar at its end.
int VolumeBarWidth(int volume) {
  return 1 + TruncateWithin(volume * static_cast<double>(2.8f), 0, 280);
}

void DrawOptionSprites() {
  DrawSpriteRegion(HelpTextsOn ? RegionHelpTextsOn : RegionHelpTextsOff, HelpTextsOn ? 327 : 442, 278,
                   BackgroundSurface);
  switch (Difficulty) {
    case DifficultyEasy: DrawSpriteRegion(RegionDifficultyEasy, 327, 326, BackgroundSurface); break;
    case DifficultyNormal: DrawSpriteRegion(RegionDifficultyNormal, 440, 326, BackgroundSurface); break;
    case DifficultyHard: DrawSpriteRegion(RegionDifficultyHard, 600, 326, BackgroundSurface); break;
    default: break;
  }
  DrawSpriteRegionPart(RegionVolumeBar, 0, VolumeBarWidth(EffectsVolume), 328, 379, BackgroundSurface);
  DrawSpriteRegionPart(RegionVolumeBar, 0, VolumeBarWidth(MusicVolume), 328, 428, BackgroundSurface);
}

void Click() { PlayEffect(SfxClick, EffectsVolume); }

int Clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

// One volume step; the click sounds before the new volume is applied.
void StepVolume(NumberSetting& volume, int delta, void (*apply)(int)) {
  Click();
  volume = Clamp(volume + delta, 0, MaxVolume);
  apply(volume);
}

// Left and Right on the four setting items, each on its own edge.
void ChangeSetting(uint32_t flags) {
  const bool right = KeyEdge((flags & InputRight) != 0, OptionsRightLatch);
  const bool left = KeyEdge((flags & InputLeft) != 0, OptionsLeftLatch);
  switch (MenuItem) {
    case ItemHelpTexts:
      if (right) {
        Click();
        HelpTextsOn = 0;
      }
      if (left) {
        Click();
        HelpTextsOn = 1;
      }
      break;
    case ItemDifficulty:
      if (left) {
        Click();
        Difficulty = Clamp(Difficulty - 1, DifficultyEasy, DifficultyHard);
      }
      if (right) {
        Click();
        Difficulty = Clamp(Difficulty + 1, DifficultyEasy, DifficultyHard);
      }
      break;
    case ItemEffectsVolume:
      if (right) StepVolume(EffectsVolume, VolumeStep, SetEffectsVolume);
      if (left) StepVolume(EffectsVolume, -VolumeStep, SetEffectsVolume);
      break;
    case ItemMusicVolume:
      if (right) StepVolume(MusicVolume, VolumeStep, SetMusicVolume);
      if (left) StepVolume(MusicVolume, -VolumeStep, SetMusicVolume);
      break;
    default:
      break;
  }
}

}  // namespace

void UpdateOptionsScreen(uint32_t flags) {
  DrawScreenPicture();
  if (OptionsFramePicture == nullptr) OptionsFramePicture = LoadPicture(nullptr, "options_cadre.bmp", 346, 184);
  DrawPicture(OptionsFramePicture, BackgroundSurface, 0, 0, 328, 274, 346, 184, false);
  DrawOptionSprites();
  AnimateObjects();
  UpdateAndDrawObjects();
  UpdateMenuCursor(OptionsItemCount, OptionsCursor.spacing, OptionsCursor.x, OptionsCursor.y, flags);
  BobMenuCursor(BobAxis::Y, OptionsCursorPhase);
  if (MenuItem <= ItemMusicVolume) {
    ChangeSetting(flags);
  } else if ((flags & InputEnter) != 0) {
    if (MenuItem == ItemHelp) {
      Click();
      EnterHelp();
    } else {
      EnterMainMenu();
    }
  }
  if ((flags & InputEscape) != 0) {
    EnterMainMenu();
    return;
  }
  UpdateCurtain();
}
