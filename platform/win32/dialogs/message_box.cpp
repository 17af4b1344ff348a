// Message boxes on SDL's message box. A test hook may answer them; without a window manager nobody could
// click one, so the box is written to stderr and answered with its default button instead of blocking.
#include <SDL.h>

#include <cstdio>
#include <string>

#include <windows.h>

#include "platform/win32/layer_hooks.h"
#include "platform/win32/windows/sdl_session.h"
#include "platform/win32/windows/window_system.h"

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  std::string body = text ? text : "";
  std::string title = caption ? caption : "Error";
  if (platform::Hooks().answerMessageBox) return platform::Hooks().answerMessageBox(owner, body, title);

  int defaultAnswer = (type & 0xF) == MB_YESNO ? IDYES : IDOK;
  if (platform::IsHeadless()) {
    std::fprintf(stderr, "[message box] %s: %s\n", title.c_str(), body.c_str());
    return defaultAnswer;
  }
  SDL_MessageBoxButtonData buttons[2];
  int count = 1;
  switch (type & 0xF) {
    case MB_OKCANCEL:
      buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDOK, "OK"};
      buttons[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDCANCEL, "Cancel"};
      count = 2;
      break;
    case MB_YESNO:
      buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDYES, "Yes"};
      buttons[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDNO, "No"};
      count = 2;
      break;
    default:
      buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDOK, "OK"};
      break;
  }
  // A full-screen owner would hide the box: show it windowed while the box is up.
  bool lowered = platform::IsLiveWindow(owner) && owner->fullScreen;
  if (lowered) SDL_SetWindowFullscreen(owner->sdl, 0);
  SDL_MessageBoxData data = SDL_MessageBoxData();
  data.flags = SDL_MESSAGEBOX_ERROR;
  data.window = platform::IsLiveWindow(owner) ? owner->sdl : nullptr;
  data.title = title.c_str();
  data.message = body.c_str();
  data.numbuttons = count;
  data.buttons = buttons;
  int answer = defaultAnswer;
  if (!platform::EnsureSdl() || SDL_ShowMessageBox(&data, &answer) != 0) {
    std::fprintf(stderr, "[message box] %s: %s\n", title.c_str(), body.c_str());
    answer = defaultAnswer;
  }
  if (lowered) SDL_SetWindowFullscreen(owner->sdl, SDL_WINDOW_FULLSCREEN_DESKTOP);
  return answer;
}
