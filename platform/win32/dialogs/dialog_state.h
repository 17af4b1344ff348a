// A running modal dialog: its window, its controls in pixels with their texts and check states, the
// focused control and the result given to EndDialog.
#pragma once
#include <string>
#include <vector>

#include <windows.h>
#include <windows_dialogs.h>

#include <program_resources.h>

namespace platform {

enum class ControlKind { PushButton, CheckBox, RadioButton, Text, Bitmap };

struct DialogControl {
  ControlKind kind = ControlKind::Text;
  int id = -1;
  DWORD style = 0;
  RECT rect = {0, 0, 0, 0};  // client pixels
  std::string text;
  bool checked = false;
  HBITMAP bitmap = nullptr;  // owned, for static pictures

  bool IsButton() const {
    return kind == ControlKind::PushButton || kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
  }
};

struct Dialog {
  HWND window = nullptr;
  DLGPROC proc = nullptr;
  std::vector<DialogControl> controls;
  int focus = -1;    // index of the focused control
  int pressed = -1;  // control under a held mouse button
  bool ended = false;
  INT_PTR result = 0;
  bool dirty = true;
};

// Builds the dialog from the template and runs it until it ends; its result, or -1 when no window was made.
INT_PTR RunModalDialog(const DialogTemplate& dialogTemplate, HINSTANCE instance, HWND owner, DLGPROC proc,
                       LPARAM param);
// The running dialog of that window, or null.
Dialog* FindDialog(HWND window);
DialogControl* FindControl(HWND window, int id);
void PaintDialog(Dialog& dialog);
// The width in pixels that the control's text may take: its rectangle less the mark or the bevel.
int TextRoom(const DialogControl& control);

}  // namespace platform
