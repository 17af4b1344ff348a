// The calls a dialog procedure makes on its dialog: ending it, and the texts and check states of its items.
#include <string.h>

#include <algorithm>

#include "platform/win32/dialogs/dialog_state.h"

// EndDialog only records the result and sets ended; RunModalDialog's loop checks ended before each
// message and returns the result. A call made during WM_INITDIALOG means the window is never
// shown.
BOOL EndDialog(HWND dialog, INT_PTR result) {
  platform::Dialog* d = platform::FindDialog(dialog);
  if (!d) return FALSE;
  d->ended = true;
  d->result = result;
  return TRUE;
}

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
  platform::DialogControl* c = platform::FindControl(dialog, id);
  if (!c) return FALSE;
  c->text = text ? text : "";
  // FindDialog cannot be null here, since FindControl found the control through the same window.
  // Setting dirty makes the loop repaint before it takes the next message.
  platform::FindDialog(dialog)->dirty = true;
  return TRUE;
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR text, int size) {
  platform::DialogControl* c = platform::FindControl(dialog, id);
  if (!c || !text || size <= 0) return 0;
  // Keeps one byte for the terminator: "Cancel" with size 4 copies "Can" and returns 3.
  size_t n = std::min(c->text.size(), size_t(size - 1));
  memcpy(text, c->text.data(), n);
  text[n] = '\0';
  return UINT(n);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  platform::DialogControl* c = platform::FindControl(dialog, id);
  if (!c || !c->IsButton()) return FALSE;
  // Any value other than BST_CHECKED clears the check.
  c->checked = check == BST_CHECKED;
  platform::FindDialog(dialog)->dirty = true;
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  platform::DialogControl* c = platform::FindControl(dialog, id);
  return c && c->checked ? BST_CHECKED : BST_UNCHECKED;
}

BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
  platform::Dialog* d = platform::FindDialog(dialog);
  if (!d) return FALSE;
  // Every control whose id lies in firstId..lastId, of any kind, is set, and only checkId stays
  // checked; a checkId outside the range clears them all.
  for (platform::DialogControl& c : d->controls)
    if (c.id >= firstId && c.id <= lastId) c.checked = c.id == checkId;
  d->dirty = true;
  return TRUE;
}
