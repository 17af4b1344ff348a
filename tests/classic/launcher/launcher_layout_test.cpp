// The launcher as quarvel.rc lays it out, on the layer's dialog font: in every language the launcher
// shows, each control's text fits the room its control gives it, and no two controls overlap.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "classic/launcher/launcher_dialog.h"
#include "platform/win32/dialogs/dialog_font.h"
#include "platform/win32/dialogs/dialog_state.h"

namespace {

std::string problems;

bool Overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

void CheckLayout(HWND dialog, int language) {
  const platform::Dialog* d = platform::FindDialog(dialog);
  if (!d) {
    problems += "no dialog\n";
    return;
  }
  const auto& controls = d->controls;
  for (size_t i = 0; i < controls.size(); ++i) {
    const platform::DialogControl& c = controls[i];
    if (c.kind != platform::ControlKind::Bitmap && platform::TextWidth(c.text) > platform::TextRoom(c))
      problems += "language " + std::to_string(language) + ": \"" + c.text + "\" is wider than control " +
                  std::to_string(c.id) + "\n";
    for (size_t j = i + 1; j < controls.size(); ++j)
      if (Overlap(c.rect, controls[j].rect))
        problems += "controls " + std::to_string(c.id) + " and " + std::to_string(controls[j].id) + " overlap\n";
  }
}

INT_PTR CALLBACK CheckEveryLanguage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_INITDIALOG) return 0;
  LauncherDialogProc(dialog, message, wParam, lParam);
  for (int language : {0, 1, 2}) {
    SetLauncherCaptions(dialog, language);
    CheckLayout(dialog, language);
  }
  EndDialog(dialog, 1);
  return TRUE;
}

TEST(LauncherLayoutTest, EveryTextFitsItsControlInEveryLanguage) {
  ASSERT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(LauncherDialogId), nullptr, CheckEveryLanguage, 0), 1);
  EXPECT_EQ(problems, "");
}

}  // namespace
