// Message boxes as dialogs of the layer: their window is shown and closed like any other (a bounded
// wait on the window manager, Alt+F4 and the close box answer as Windows' do, a signal's end request
// reaches them). A test hook may answer them; without a window manager nobody could click one, so the
// box is written to stderr and answered with its default button instead of blocking.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <windows.h>

#include "platform/win32/dialogs/dialog_font.h"
#include "platform/win32/dialogs/dialog_state.h"
#include "platform/win32/layer_hooks.h"
#include "platform/win32/windows/sdl_session.h"
#include "platform/win32/windows/window_system.h"

namespace {

// Dialog units, as a template holds them (pixels: x * 6 / 4, y * 13 / 8).
constexpr short Margin = 7;
constexpr short LineHeight = 8;  // one line of the dialog font
constexpr short ButtonWidth = 50, ButtonHeight = 14, ButtonGap = 4;
constexpr short CaptionButtonsWidth = 40;

short UnitsOfPixelsX(int pixels) { return short((pixels * 4 + 5) / 6); }

struct Button {
  int id;
  const char* text;
};

std::vector<Button> ButtonsOf(UINT type) {
  switch (type & 0xF) {
    case MB_OKCANCEL:
      return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO:
      return {{IDYES, "Yes"}, {IDNO, "No"}};
    default:
      return {{IDOK, "OK"}};
  }
}

// What Escape, Alt+F4 and the close box answer: Cancel where the box has it, OK where it is the only
// button; a Yes/No box has no such answer.
int CloseAnswer(UINT type) {
  switch (type & 0xF) {
    case MB_OKCANCEL:
      return IDCANCEL;
    case MB_YESNO:
      return 0;
    default:
      return IDOK;
  }
}

INT_PTR CALLBACK BoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(box, GWLP_USERDATA, lParam);  // the box's type
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      const int answer = id == IDCANCEL ? CloseAnswer(UINT(GetWindowLongPtrA(box, GWLP_USERDATA))) : id;
      if (answer) EndDialog(box, answer);
      return TRUE;
    }
    case WM_CLOSE:
      return BoxProc(box, WM_COMMAND, IDCANCEL, 0);
    default:
      return FALSE;
  }
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream split(text);
  for (std::string line; std::getline(split, line);) lines.push_back(line);
  if (lines.empty()) lines.emplace_back();
  return lines;
}

int ShowBox(HWND owner, const std::string& text, const std::string& caption, UINT type) {
  const std::vector<std::string> lines = Lines(text);
  const std::vector<Button> buttons = ButtonsOf(type);
  short textWidth = 0;
  for (const std::string& line : lines) textWidth = std::max(textWidth, UnitsOfPixelsX(platform::TextWidth(line)));
  const short buttonsWidth = short(buttons.size() * ButtonWidth + (buttons.size() - 1) * ButtonGap);
  // Wide enough for the caption too, in a title font wider than the dialog font, beside the title
  // bar's buttons.
  const short captionWidth = short(UnitsOfPixelsX(platform::TextWidth(caption) * 3 / 2) + CaptionButtonsWidth);
  const short width = short(std::max({textWidth, buttonsWidth, captionWidth}) + 2 * Margin);
  const short buttonsTop = short(Margin + lines.size() * LineHeight + Margin);
  const short height = short(buttonsTop + ButtonHeight + Margin);

  std::vector<DialogItemTemplate> items;
  for (size_t i = 0; i < lines.size(); ++i)
    items.push_back({"STATIC", SS_LEFT, -1, Margin, short(Margin + i * LineHeight), textWidth, LineHeight,
                     lines[i].c_str()});
  short x = short((width - buttonsWidth) / 2);
  for (const Button& b : buttons) {
    const DWORD style = WS_TABSTOP | (b.id == buttons[0].id ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    items.push_back({"BUTTON", style, b.id, x, buttonsTop, ButtonWidth, ButtonHeight, b.text});
    x = short(x + ButtonWidth + ButtonGap);
  }
  // Centred on the screen.
  const short left = short(std::max(0, (UnitsOfPixelsX(GetSystemMetrics(SM_CXSCREEN)) - width) / 2));
  const short top = short(std::max(0, (GetSystemMetrics(SM_CYSCREEN) * 8 / 13 - height) / 2));
  DialogTemplate t = DialogTemplate();
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.x = left;
  t.y = top;
  t.cx = width;
  t.cy = height;
  t.caption = caption.c_str();
  t.items = items.data();
  t.itemCount = int(items.size());
  return int(platform::RunModalDialog(t, nullptr, owner, BoxProc, LPARAM(type)));
}

}  // namespace

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  std::string body = text ? text : "";
  std::string title = caption ? caption : "Error";
  if (platform::Hooks().answerMessageBox) return platform::Hooks().answerMessageBox(owner, body, title);

  const int defaultAnswer = ButtonsOf(type)[0].id;
  int answer = -1;
  if (!platform::IsHeadless()) {
    // A full-screen owner would hide the box: show it windowed while the box is up.
    const bool lowered = platform::IsLiveWindow(owner) && owner->fullScreen;
    if (lowered) SDL_SetWindowFullscreen(owner->sdl, 0);
    answer = ShowBox(platform::IsLiveWindow(owner) ? owner : nullptr, body, title, type);
    if (platform::IsLiveWindow(owner) && lowered) SDL_SetWindowFullscreen(owner->sdl, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  if (answer <= 0) {
    std::fprintf(stderr, "[message box] %s: %s\n", title.c_str(), body.c_str());
    answer = defaultAnswer;
  }
  return answer;
}
