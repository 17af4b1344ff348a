// The modal dialog manager: builds a dialog from its template in a window of the layer, runs its own
// message loop, and turns clicks and keys into WM_COMMAND for the dialog procedure; Tab walks the
// tab stops and the arrows the buttons of a group, as Windows' dialog manager does.
#include <strings.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/win32/dialogs/dialog_state.h"
#include "platform/win32/resources/resources_registry.h"

namespace platform {
namespace {

const char DialogClassName[] = "#32770";

std::vector<Dialog*>& Running() {
  static std::vector<Dialog*> dialogs;
  return dialogs;
}

LRESULT CALLBACK DialogWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

// Dialog units to pixels with the base units (6, 13) of the dialog font.
int UnitsX(int units) { return units * 6 / 4; }
int UnitsY(int units) { return units * 13 / 8; }

ControlKind KindOf(const DialogItemTemplate& item) {
  if (strcasecmp(item.className ? item.className : "", "BUTTON") == 0) {
    DWORD type = item.style & BS_TYPEMASK;
    if (type == BS_AUTOCHECKBOX) return ControlKind::CheckBox;
    if (type == BS_AUTORADIOBUTTON) return ControlKind::RadioButton;
    return ControlKind::PushButton;
  }
  return (item.style & SS_TYPEMASK) == SS_BITMAP ? ControlKind::Bitmap : ControlKind::Text;
}

void BuildControls(const DialogTemplate& t, HINSTANCE instance, Dialog* dialog) {
  for (int i = 0; t.items && i < t.itemCount; ++i) {
    const DialogItemTemplate& item = t.items[i];
    DialogControl c;
    c.kind = KindOf(item);
    c.id = item.id;
    c.style = item.style;
    c.rect = RECT{UnitsX(item.x), UnitsY(item.y), UnitsX(item.x + item.cx), UnitsY(item.y + item.cy)};
    if (c.kind == ControlKind::Bitmap)
      c.bitmap = static_cast<HBITMAP>(LoadImageA(instance, item.text, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    else
      c.text = item.text ? item.text : "";
    dialog->controls.push_back(c);
  }
}

void Command(Dialog& d, int id) {
  d.proc(d.window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
  d.dirty = true;
}

// The controls of index's group, as Windows forms them: from the nearest control at or before it that
// carries WS_GROUP (or the first control) to the last one before the next that does.
std::pair<int, int> GroupOf(const Dialog& d, int index) {
  int first = index, last = index;
  while (first > 0 && !(d.controls[size_t(first)].style & WS_GROUP)) --first;
  while (last + 1 < int(d.controls.size()) && !(d.controls[size_t(last + 1)].style & WS_GROUP)) ++last;
  return {first, last};
}

// A click or key press on a button: the automatic ones change their state first.
void Press(Dialog& d, int index) {
  DialogControl& c = d.controls[size_t(index)];
  if (c.kind == ControlKind::CheckBox) c.checked = !c.checked;
  if (c.kind == ControlKind::RadioButton) {
    const auto [first, last] = GroupOf(d, index);
    for (int i = first; i <= last; ++i)
      if (d.controls[size_t(i)].kind == ControlKind::RadioButton) d.controls[size_t(i)].checked = i == index;
  }
  Command(d, c.id);
}

int ControlAt(const Dialog& d, LPARAM lParam) {
  POINT p = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};  // client coordinates
  for (size_t i = 0; i < d.controls.size(); ++i) {
    const RECT& r = d.controls[i].rect;
    if (d.controls[i].IsButton() && p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return int(i);
  }
  return -1;
}

// Tab walks the buttons that carry a tab stop, as Windows' dialog manager does; an automatic radio
// button holds one while it is the chosen one of its group, as Windows' own sets it.
bool IsTabStop(const DialogControl& c) {
  if (c.kind == ControlKind::RadioButton) return c.checked;
  return c.IsButton() && (c.style & WS_TABSTOP);
}

void MoveFocus(Dialog& d, int step) {
  int n = int(d.controls.size());
  int start = d.focus >= 0 ? d.focus : (step > 0 ? n - 1 : 0);
  for (int k = 1; k <= n; ++k) {
    int i = ((start + step * k) % n + n) % n;
    if (IsTabStop(d.controls[size_t(i)])) {
      d.focus = i;
      d.dirty = true;
      return;
    }
  }
}

// An arrow moves the focus to the next or previous button of the focused one's group, round within
// it; an automatic radio button that takes the focus so is chosen as by a click.
void MoveFocusInGroup(Dialog& d, int step) {
  if (d.focus < 0) return;
  const auto [first, last] = GroupOf(d, d.focus);
  const int size = last - first + 1;
  for (int k = 1; k < size; ++k) {
    const int i = first + ((d.focus - first + step * k) % size + size) % size;
    if (!d.controls[size_t(i)].IsButton()) continue;
    d.focus = i;
    d.dirty = true;
    if (d.controls[size_t(i)].kind == ControlKind::RadioButton) Press(d, i);
    return;
  }
}

// Enter answers a focused push button with its own command; on any other control it sends the default
// push button's id, or IDOK when the template names none: it never toggles a check box.
void PressEnter(Dialog& d) {
  if (d.focus >= 0 && d.controls[size_t(d.focus)].kind == ControlKind::PushButton) {
    Command(d, d.controls[size_t(d.focus)].id);
    return;
  }
  for (const DialogControl& c : d.controls)
    if (c.kind == ControlKind::PushButton && (c.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
      Command(d, c.id);
      return;
    }
  Command(d, IDOK);
}

// Mouse and key messages of the dialog window; false leaves the message to the window procedure.
bool HandleInput(Dialog& d, const MSG& msg) {
  switch (msg.message) {
    case WM_LBUTTONDOWN:
      d.pressed = ControlAt(d, msg.lParam);
      if (d.pressed >= 0) d.focus = d.pressed;
      d.dirty = true;
      return true;
    case WM_LBUTTONUP: {
      int under = ControlAt(d, msg.lParam);
      int pressed = d.pressed;
      d.pressed = -1;
      d.dirty = true;
      if (pressed >= 0 && pressed == under) Press(d, pressed);
      return true;
    }
    case WM_KEYDOWN:
      if (msg.wParam == VK_TAB) {
        MoveFocus(d, GetAsyncKeyState(VK_SHIFT) < 0 ? -1 : 1);
      } else if (msg.wParam == VK_RETURN) {
        PressEnter(d);
      } else if (msg.wParam == VK_SPACE && d.focus >= 0) {
        Press(d, d.focus);
      } else if (msg.wParam == VK_DOWN || msg.wParam == VK_RIGHT) {
        MoveFocusInGroup(d, 1);
      } else if (msg.wParam == VK_UP || msg.wParam == VK_LEFT) {
        MoveFocusInGroup(d, -1);
      } else if (msg.wParam == VK_ESCAPE) {
        Command(d, IDCANCEL);
      }
      return true;
    case WM_CLOSE:
      d.proc(d.window, WM_CLOSE, 0, 0);
      return true;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(d.window, &paint);
      EndPaint(d.window, &paint);
      d.dirty = true;
      return true;
    }
    default:
      return false;
  }
}

void RunLoop(Dialog& d) {
  MSG msg;
  while (!d.ended) {
    if (d.dirty) PaintDialog(d);
    if (!GetMessageA(&msg, nullptr, 0, 0)) {
      PostQuitMessage(int(msg.wParam));  // the program's loop sees the quit too
      break;
    }
    if (msg.hwnd == d.window && HandleInput(d, msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

}  // namespace

Dialog* FindDialog(HWND window) {
  for (Dialog* d : Running())
    if (d->window == window) return d;
  return nullptr;
}

DialogControl* FindControl(HWND window, int id) {
  Dialog* d = FindDialog(window);
  if (!d) return nullptr;
  for (DialogControl& c : d->controls)
    if (c.id == id) return &c;
  return nullptr;
}

}  // namespace platform

INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param) {
  const ProgramResource* resource = platform::FindProgramResource(RT_DIALOG, templateName);
  if (!resource || !proc) return -1;
  return platform::RunModalDialog(*static_cast<const DialogTemplate*>(resource->data), instance, owner, proc, param);
}

INT_PTR platform::RunModalDialog(const DialogTemplate& t, HINSTANCE instance, HWND owner, DLGPROC proc,
                                 LPARAM param) {
  WNDCLASSA wc = WNDCLASSA();
  wc.lpfnWndProc = platform::DialogWindowProc;
  wc.lpszClassName = platform::DialogClassName;
  RegisterClassA(&wc);  // already there after the first dialog
  DWORD style = (t.style & ~DWORD(WS_VISIBLE | DS_SETFONT | DS_MODALFRAME)) | WS_POPUP | WS_CAPTION;
  HWND window = CreateWindowExA(0, platform::DialogClassName, t.caption, style, platform::UnitsX(t.x),
                                platform::UnitsY(t.y), platform::UnitsX(t.cx), platform::UnitsY(t.cy), owner, nullptr,
                                instance, nullptr);
  if (!window) return -1;
  auto dialog = std::make_unique<platform::Dialog>();
  dialog->window = window;
  dialog->proc = proc;
  platform::BuildControls(t, instance, dialog.get());
  platform::Running().push_back(dialog.get());
  if (proc(window, WM_INITDIALOG, 0, param)) platform::MoveFocus(*dialog, 1);
  if (!dialog->ended) {
    ShowWindow(window, SW_SHOW);
    platform::RunLoop(*dialog);
  }
  platform::Running().pop_back();
  for (platform::DialogControl& c : dialog->controls)
    if (c.bitmap) DeleteObject(c.bitmap);
  DestroyWindow(window);
  return dialog->result;
}
