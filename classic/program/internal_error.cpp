// ReportInternalError of the classic edition: the arrow cursor and an OK box.
#include "classic/program/internal_error.h"

#include "classic/program/game_window.h"
#include "game/core/platform_ops.h"

int ReportInternalError(HWND owner, const char* message) {
  SetCursor(LoadCursorA(nullptr, IDC_ARROW));
  MessageBoxA(owner, message, "QUARVEL internal error", MB_OK);
  return 0;
}

int ReportInternalError(const char* message) { return ReportInternalError(GameWindow, message); }
