// The menus' layout, which both editions and the tests read: where each screen's cursor stands on its
// first item, how far apart its items are, and the items of the title and options menus.
#pragma once

struct MenuCursorLayout {
  int x, y;     // the cursor on the first item
  int spacing;  // from one item down to the next

  int RowY(int row) const { return y + spacing * row; }
};

constexpr MenuCursorLayout TitleCursor{418, 258, 25};
constexpr MenuCursorLayout OptionsCursor{290, 270, 50};
// The episode screen's cursor on stage 1 of the first row; it stands 27 pixels left of the chosen
// stage's box, so its x moves on by that box's offset (EpisodeCursorX).
constexpr MenuCursorLayout EpisodeCursor{215, 247, 35};

// The items, top to bottom, as MenuItem numbers them.
enum TitleItem { TitleOnePlayer, TitleTwoPlayers, TitleOptions, TitleCredits };
constexpr int TitleItemCount = 4;
enum OptionsItem { ItemHelpTexts, ItemDifficulty, ItemEffectsVolume, ItemMusicVolume, ItemHelp, ItemBack };
constexpr int OptionsItemCount = 6;
