// DirectInput 5: the object, and keyboard and mouse devices over the layer's key-state table. Foreground
// devices are acquired only while their window is in front and lose acquisition when it goes back.
#define DIRECTINPUT_VERSION 0x0500
#include <dinput.h>

#include <SDL.h>
#include <string.h>

#include <windows.h>

#include "platform/directx/com_object.h"
#include "platform/directx/dinput/dinput_key_codes.h"
#include "platform/win32/input/key_state.h"
#include "platform/win32/windows/message_queue.h"
#include "platform/win32/windows/window_system.h"

const GUID GUID_SysKeyboard = {0x6F1D2B61, 0xD5A0, 0x11CF, {0xBF, 0xC7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
const GUID GUID_SysMouse = {0x6F1D2B60, 0xD5A0, 0x11CF, {0xBF, 0xC7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
const DIDATAFORMAT c_dfDIKeyboard = {24, 16, 2, 256, 256, nullptr};
const DIDATAFORMAT c_dfDIMouse = {24, 16, 2, sizeof(DIMOUSESTATE), 7, nullptr};

namespace platform {
namespace {

// One class serves both devices: keyboard decides the state size that SetDataFormat and
// GetDeviceState demand and the layout GetDeviceState fills. A caller sets the cooperative level
// and data format, then calls Acquire, then reads state; both setup calls are refused while
// acquired, and Acquire is refused until a format is set.
class InputDevice final : public ComObject<InputDevice, IDirectInputDevice> {
 public:
  explicit InputDevice(bool isKeyboard) : keyboard(isKeyboard) {}
  // Unacquire does nothing when not acquired; otherwise it releases an exclusive mouse's grab and
  // shows the cursor again, so a device released while held does not leave the pointer trapped.
  ~InputDevice() { Unacquire(); }

  HRESULT SetCooperativeLevel(HWND w, DWORD flags) override {
    // Each pair must have exactly one flag set: !a != !b holds only when one of the two bits is
    // present. DISCL_EXCLUSIVE | DISCL_FOREGROUND passes; both or neither of EXCLUSIVE and
    // NONEXCLUSIVE fails.
    bool oneAccess = !(flags & DISCL_EXCLUSIVE) != !(flags & DISCL_NONEXCLUSIVE);
    bool oneScope = !(flags & DISCL_FOREGROUND) != !(flags & DISCL_BACKGROUND);
    if (!oneAccess || !oneScope || !IsWindow(w)) return DIERR_INVALIDPARAM;
    // Unacquire reads level to decide whether to release the grab, so level must not change while
    // the grab may be held.
    if (acquired) return DIERR_ACQUIRED;
    window = w;
    level = flags;
    return DI_OK;
  }

  HRESULT SetDataFormat(LPCDIDATAFORMAT format) override {
    DWORD wanted = keyboard ? 256 : DWORD(sizeof(DIMOUSESTATE));
    // Only the data size is compared; the object list of the format is not read.
    if (!format || format->dwDataSize != wanted) return DIERR_INVALIDPARAM;
    if (acquired) return DIERR_ACQUIRED;
    formatSet = true;
    return DI_OK;
  }

  HRESULT Acquire() override {
    if (!formatSet) return DIERR_INVALIDPARAM;
    if (acquired) return DI_NOEFFECT;
    // A foreground device stays unacquired until its window is in front; the caller has to call
    // Acquire again later.
    if ((level & DISCL_FOREGROUND) && GetForegroundWindow() != window) return DIERR_OTHERAPPHASPRIO;
    acquired = true;
    // An exclusive mouse belongs to the game: the pointer is hidden and kept in the window.
    if (!keyboard && (level & DISCL_EXCLUSIVE) && IsLiveWindow(window)) {
      SDL_SetWindowGrab(window->sdl, SDL_TRUE);
      SDL_ShowCursor(SDL_DISABLE);
    }
    // Reading the relative state here discards motion from before acquisition, so the first
    // GetDeviceState reports only movement since Acquire.
    if (!keyboard) SDL_GetRelativeMouseState(nullptr, nullptr);
    return DI_OK;
  }

  HRESULT Unacquire() override {
    if (!acquired) return DI_NOEFFECT;
    acquired = false;
    if (!keyboard && (level & DISCL_EXCLUSIVE) && IsLiveWindow(window)) {
      SDL_SetWindowGrab(window->sdl, SDL_FALSE);
      SDL_ShowCursor(SDL_ENABLE);
    }
    return DI_OK;
  }

  HRESULT GetDeviceState(DWORD size, LPVOID data) override {
    DWORD wanted = keyboard ? 256 : DWORD(sizeof(DIMOUSESTATE));
    if (!data || size != wanted) return DIERR_INVALIDPARAM;
    if (!acquired) return DIERR_NOTACQUIRED;
    // Events become key state (and wait in the queue as messages) without any message being taken.
    PumpSdlEvents();
    // After pumping, focus may have moved: the device unacquires, releasing any grab, and the
    // caller must Acquire again once the window is in front.
    if ((level & DISCL_FOREGROUND) && GetForegroundWindow() != window) {
      Unacquire();
      return DIERR_INPUTLOST;
    }
    if (keyboard) {
      BYTE* keys = static_cast<BYTE*>(data);
      for (int dik = 0; dik < 256; ++dik) {
        BYTE vk = VirtualKeyForDik(dik);
        // Positions without a virtual key read 0; a key that is down reads 0x80.
        keys[dik] = vk && IsKeyDown(vk) ? 0x80 : 0;
      }
    } else {
      // Value-initialised, so lZ and the fourth button stay 0.
      DIMOUSESTATE state = DIMOUSESTATE();
      int dx = 0, dy = 0;
      // The motion since the previous read, or since Acquire.
      SDL_GetRelativeMouseState(&dx, &dy);
      state.lX = dx;
      state.lY = dy;
      state.rgbButtons[0] = IsKeyDown(VK_LBUTTON) ? 0x80 : 0;
      state.rgbButtons[1] = IsKeyDown(VK_RBUTTON) ? 0x80 : 0;
      state.rgbButtons[2] = IsKeyDown(VK_MBUTTON) ? 0x80 : 0;
      memcpy(data, &state, sizeof state);
    }
    return DI_OK;
  }

 private:
  bool keyboard;
  HWND window = nullptr;
  DWORD level = DISCL_NONEXCLUSIVE | DISCL_BACKGROUND;
  bool formatSet = false;
  bool acquired = false;
};

class DirectInput final : public ComObject<DirectInput, IDirectInput> {
 public:
  HRESULT CreateDevice(REFGUID device, LPDIRECTINPUTDEVICE* created, LPUNKNOWN outer) override {
    if (!created) return DIERR_INVALIDPARAM;
    *created = nullptr;
    // Aggregation is not supported.
    if (outer) return DIERR_NOINTERFACE;
    if (SameGuid(device, GUID_SysKeyboard))
      *created = new InputDevice(true);
    else if (SameGuid(device, GUID_SysMouse))
      *created = new InputDevice(false);
    else
      return DIERR_DEVICENOTREG;
    return DI_OK;
  }
};

}  // namespace
}  // namespace platform

// Versions from 0x0300 to 0x0700 inclusive are accepted; once the out pointer is given, it is null
// on every failure.
HRESULT WINAPI DirectInputCreateA(HINSTANCE, DWORD version, LPDIRECTINPUT* directInput, LPUNKNOWN outer) {
  if (!directInput) return DIERR_INVALIDPARAM;
  *directInput = nullptr;
  if (outer) return DIERR_NOINTERFACE;
  if (version < 0x0300) return DIERR_OLDDIRECTINPUTVERSION;
  if (version > 0x0700) return DIERR_BETADIRECTINPUTVERSION;
  *directInput = new platform::DirectInput();
  return DI_OK;
}
