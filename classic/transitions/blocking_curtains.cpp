// CloseCurtain and OpenCurtain. Each pass copies the background into the frame before the panels are
// drawn into the background, so the screen shows the panels one pass late.
#include "classic/transitions/blocking_curtains.h"

#include <algorithm>

#include "classic/display/frame_ops.h"
#include "classic/display/surface_handles.h"
#include "classic/program/frame_time.h"
#include "classic/program/game_window.h"
#include "classic/sound/sound_ops.h"
#include "game/core/game_globals.h"
#include "game/core/platform_ops.h"
#include "game/objects/game_objects.h"

// Nonzero makes the next CloseCurtain or OpenCurtain run; each of them sets it back to 0, so one
// setting gives one curtain.
int CurtainPending = 0;

namespace {

// At 6 rows a pass, closing the 300-row panels takes 50 passes. Opening at 8 takes 38, the last
// pass clamped to 0.
constexpr int CloseStep = 6;
constexpr int OpenStep = 8;
// The fade step is scaled by frame time: a 16 ms frame lowers the music by 1.92.
constexpr float MusicFadePerMs = 0.12f;

// Loads both panels for a single curtain and deletes them when it returns. Copying is deleted so
// that no picture is deleted twice.
struct Panels {
  PictureHandle top;
  PictureHandle bottom;
  Panels() {
    top = LoadPicture(nullptr, DataPath("gfx\\panel1.bmp"), ScreenWidth, CurtainPanelHeight);
    bottom = LoadPicture(nullptr, DataPath("gfx\\panel2.bmp"), ScreenWidth, CurtainPanelHeight);
  }
  ~Panels() {
    DeletePicture(top);
    DeletePicture(bottom);
  }
  Panels(const Panels&) = delete;
  Panels& operator=(const Panels&) = delete;
};

bool TakePendingCurtain() {
  if (CurtainPending == 0) return false;
  CurtainPending = 0;
  return true;
}

// Draws the last p rows of the top panel at the top of the screen and the first p rows of the
// bottom panel at its bottom. With p 6, top-panel rows 294 to 299 go to y 0 to 5, and bottom-panel
// rows 0 to 5 go to y 594 to 599.
void DrawPanelsAt(const Panels& panels, int p) {
  DrawPicture(panels.top, BackgroundSurface, 0, CurtainPanelHeight - p, 0, 0, ScreenWidth, p, false);
  DrawPicture(panels.bottom, BackgroundSurface, 0, 0, 0, ScreenHeight - p, ScreenWidth, p, false);
}

void MoveObjectsAndShow() {
  UpdateAndDrawObjects();
  AnimateObjects();
  ShowFrame(GameWindow);
}

// Redraws the background and advances the frame time with no object moving, so the shut panels
// stay still while the hold time runs out.
void HoldFrame() {
  DrawBackground();
  UpdateFrameTime();
  ShowFrame(GameWindow);
}

}  // namespace

void CloseCurtain() {
  if (!TakePendingCurtain()) return;
  Panels panels;
  for (int p = 0; p < CurtainPanelHeight;) {
    UpdateFrameTime();
    // The music fades only at a stage end; NewGame's curtain closes at full volume.
    if (GameState == StateStageCleared || GameState == StateEpisodeCleared) FadeMusic(FrameTime * MusicFadePerMs);
    p = std::min(p + CloseStep, CurtainPanelHeight);
    DrawBackground();
    DrawPanelsAt(panels, p);
    MoveObjectsAndShow();
  }
  // One more pass puts the shut panels into the frame.
  DrawBackground();
  DrawPicture(panels.bottom, BackgroundSurface, 0, 0, 0, CurtainPanelHeight, ScreenWidth, CurtainPanelHeight, false);
  MoveObjectsAndShow();
}

void OpenCurtain(IDirectDrawSurface* stage) {
  if (!TakePendingCurtain()) return;
  Panels panels;
  DrawPanelsAt(panels, CurtainPanelHeight);
  HoldFrame();
  // The hold counts down by each frame's time, so it lasts at least the hold time whatever the
  // frame rate.
  for (float hold = CurtainHoldMsClassic; hold > 0.0f; hold -= FrameTime) HoldFrame();
  for (int n = CurtainPanelHeight; n > 0;) {
    DrawBackground();
    UpdateFrameTime();
    n = std::max(n - OpenStep, 0);
    DrawPanelsAt(panels, n);
    // The band between the panels, rows n to ScreenHeight - n, is copied from the stage. At n 0
    // the whole stage is in BackgroundSurface.
    DrawPicture(AsPicture(stage), BackgroundSurface, 0, n, 0, n, ScreenWidth, ScreenHeight - 2 * n, false);
    ShowFrame(GameWindow);
  }
}
