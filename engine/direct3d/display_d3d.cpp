// KDisplayD3D construction and destruction, the window, DirectDraw and its surfaces (flip chain in full
// screen, a back buffer blitted to the window otherwise), the z-buffer, the device with its fall-back order,
// switching between full screen and window, and the small operations.
#include <cstring>

#include "engine/clock/engine_clock.h"
#include "engine/clock/frame_pacing.h"
#include "engine/direct3d/display_d3d.h"
#include "engine/direct3d/graphic_d3d.h"
#include "engine/display/display_window.h"
#include "engine/input/user_input.h"

namespace {

// This window class name is registered by CreateDisplayWindow and used by both the child and
// top-level window paths.
const char ClassName[] = "VXE Direct3D window";

// Set while z-buffer formats are enumerated.
bool zFormatFound = false;
// The z-buffer format copied by TakeZBufferFormat; CreateDepthBuffer reads it only after
// zFormatFound is true.
DDPIXELFORMAT zFormat;

// Takes the first format whose flags equal DDPF_ZBUFFER exactly, so a format that also carries
// other flags is passed over, and cancels the enumeration once found.
HRESULT CALLBACK TakeZBufferFormat(LPDDPIXELFORMAT format, LPVOID) {
  if (format && format->dwFlags == DDPF_ZBUFFER) {
    zFormat = *format;
    zFormatFound = true;
    return D3DENUMRET_CANCEL;
  }
  return D3DENUMRET_OK;
}

// Returns a zeroed surface description with dwSize set, as DirectDraw requires, plus the given
// flags and caps.
DDSURFACEDESC2 Description(DWORD flags, DWORD caps) {
  DDSURFACEDESC2 desc;
  std::memset(&desc, 0, sizeof desc);
  desc.dwSize = sizeof(DDSURFACEDESC2);
  desc.dwFlags = flags;
  desc.ddsCaps.dwCaps = caps;
  return desc;
}

// Releases a COM object and nulls the pointer, so a second call on the same pointer does nothing.
template <typename T>
void ReleaseInto(T*& object) {
  if (object) object->Release();
  object = nullptr;
}

}  // namespace

// The engine clock is started when the display is built, before any window or device exists.
KDisplayD3D::KDisplayD3D(bool depthBufferWanted) : depthBuffer(depthBufferWanted) { KClock::Init(); }

// Surfaces and the device are released before the window they were tied to is destroyed.
KDisplayD3D::~KDisplayD3D() {
  softwarePointer = false;
  ReleaseAll();
  messageFilter = nullptr;
  eventHandler = nullptr;
  backgroundColour = 0;
  frameCapMs = 0;
  if (window) DestroyWindow(window);
}

// The windowed flag is stored inverted as fullScreen, which picks the window style and the surface
// path in InitDirect3D.
bool KDisplayD3D::OpenDisplay(int16_t openWidth, int16_t openHeight, int16_t openDepth, bool windowed,
                              const char* title) {
  width = openWidth;
  height = openHeight;
  depth = openDepth;
  fullScreen = !windowed;
  return CreateDisplayWindow(width, height, depth, title);
}

bool KDisplayD3D::CreateDisplayWindow(int16_t windowWidth, int16_t windowHeight, int16_t windowDepth,
                                      const char* title) {
  // Only a depth other than -1 asks modeSwitch for a change, and width and height are passed as
  // -1.
  if (windowDepth != -1) ChangeDisplayMode(-1, -1, windowDepth);
  RegisterDisplayClass(ClassName, WindowProc);
  if (parentWindow) {
    window = CreateWindowExA(0, ClassName, title, DisplayChildStyle, 0, 0, windowWidth, windowHeight, parentWindow,
                             nullptr, GetModuleHandleA(nullptr), nullptr);
  } else {
    window = CreateCentredWindow(ClassName, title, fullScreen ? DisplayFullScreenStyle : DisplayWindowedStyle,
                                 windowWidth, windowHeight);
  }
  if (!window) return false;
  // The display pointer goes into the window's user data so the static WindowProc can find it;
  // messages that arrive before this line find null and skip the program's filter.
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  // Input is tied to the window before Direct3D starts, so input works even if InitDirect3D fails.
  KUserInput::Init(window);
  return InitDirect3D();
}

bool KDisplayD3D::ChangeDisplayMode(int16_t modeWidth, int16_t modeHeight, int16_t modeDepth) {
  return modeSwitch.Change(modeWidth, modeHeight, modeDepth, false);
}

bool KDisplayD3D::MakeDirectDraw() {
  // DirectDraw and Direct3D are made once and reused by every surface rebuild and mode switch.
  if (directDraw) return true;
  void* made = nullptr;
  if (DirectDrawCreateEx(nullptr, &made, IID_IDirectDraw7, nullptr) != DD_OK || !made) return false;
  directDraw = static_cast<IDirectDraw7*>(made);
  void* d3d = nullptr;
  if (directDraw->QueryInterface(IID_IDirect3D7, &d3d) != S_OK || !d3d) return false;
  direct3D = static_cast<IDirect3D7*>(d3d);
  return true;
}

void KDisplayD3D::ReleaseSurfaces() {
  // The z-buffer is detached from the back buffer before either is released.
  if (backBuffer && depthSurface) backBuffer->DeleteAttachedSurface(0, depthSurface);
  ReleaseInto(depthSurface);
  // A windowed back buffer is released here; a full-screen one had its reference dropped at
  // creation, so only the pointer is cleared.
  if (backBufferOwned) ReleaseInto(backBuffer);
  backBuffer = nullptr;
  backBufferOwned = false;
  ReleaseInto(primarySurface);
}

// CreateDevice also sets the viewport and the pictures' render states.
bool KDisplayD3D::InitDirect3D() {
  if (!(fullScreen ? CreateFullScreenSurfaces() : CreateWindowedSurfaces())) return false;
  return CreateDevice();
}

bool KDisplayD3D::CreateWindowedSurfaces() {
  if (!MakeDirectDraw()) return false;
  // Surfaces from an earlier mode are released first, so this path also serves the switch from
  // full screen and the rebuild after a loss.
  ReleaseSurfaces();
  // Normal cooperative level keeps the desktop mode, and the primary surface is the whole desktop.
  if (directDraw->SetCooperativeLevel(window, DDSCL_NORMAL) != DD_OK) return false;
  DDSURFACEDESC2 primary = Description(DDSD_CAPS, DDSCAPS_PRIMARYSURFACE | DDSCAPS_VIDEOMEMORY);
  if (directDraw->CreateSurface(&primary, &primarySurface, nullptr) != DD_OK) return false;
  DDSURFACEDESC2 back = Description(DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT,
                                    DDSCAPS_OFFSCREENPLAIN | DDSCAPS_3DDEVICE | DDSCAPS_VIDEOMEMORY);
  // The back buffer takes the display's width and height; PresentFrame blits exactly that
  // rectangle into the client area.
  back.dwWidth = DWORD(width);
  back.dwHeight = DWORD(height);
  if (directDraw->CreateSurface(&back, &backBuffer, nullptr) != DD_OK) return false;
  backBufferOwned = true;
  if (depthBuffer && !CreateDepthBuffer()) return false;
  IDirectDrawClipper* clipper = nullptr;
  if (directDraw->CreateClipper(0, &clipper, nullptr) != DD_OK) return false;
  // The clipper keeps blits inside the window; the local reference is dropped whether or not
  // attaching it worked.
  const bool clipped = clipper->SetHWnd(0, window) == DD_OK && primarySurface->SetClipper(clipper) == DD_OK;
  clipper->Release();
  if (!clipped) return false;
  ClearSurface(primarySurface);
  ClearSurface(backBuffer);
  return true;
}

bool KDisplayD3D::CreateFullScreenSurfaces() {
  if (!MakeDirectDraw()) return false;
  ReleaseSurfaces();
  if (directDraw->SetCooperativeLevel(window, DDSCL_FULLSCREEN | DDSCL_ALLOWREBOOT | DDSCL_EXCLUSIVE |
                                                  DDSCL_FPUSETUP) != DD_OK)
    return false;
  // A depth of 0 or below becomes 16 bits per pixel before the mode is set.
  if (depth <= 0) depth = 16;
  if (directDraw->SetDisplayMode(DWORD(width), DWORD(height), DWORD(depth), 0, 0) != DD_OK) return false;
  DDSURFACEDESC2 primary = Description(DDSD_CAPS | DDSD_BACKBUFFERCOUNT,
                                       DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX | DDSCAPS_3DDEVICE |
                                           DDSCAPS_VIDEOMEMORY);
  // One back buffer gives a two-surface flip chain, and the device renders into that back buffer.
  primary.dwBackBufferCount = 1;
  if (directDraw->CreateSurface(&primary, &primarySurface, nullptr) != DD_OK) return false;
  DDSCAPS2 backCaps = {DDSCAPS_BACKBUFFER, 0, 0, 0};
  if (primarySurface->GetAttachedSurface(&backCaps, &backBuffer) != DD_OK) return false;
  // The chain holds the back buffer; the display only borrows it.
  backBuffer->Release();
  if (depthBuffer && !CreateDepthBuffer()) return false;
  // Clippers are removed because full-screen presents use Flip, not a clipped blit.
  primarySurface->SetClipper(nullptr);
  backBuffer->SetClipper(nullptr);
  ClearSurface(primarySurface);
  ClearSurface(backBuffer);
  return true;
}

bool KDisplayD3D::CreateDepthBuffer() {
  static const GUID* const devices[] = {&IID_IDirect3DTnLHalDevice, &IID_IDirect3DHALDevice, &IID_IDirect3DMMXDevice,
                                        &IID_IDirect3DRGBDevice};
  zFormatFound = false;
  int from = 0;
  // Devices are tried in table order, and the loop increments from once more after the format is
  // found. For example, a format found on the HAL device at index 1 leaves from at 2, so from - 1
  // is 1 and the z-buffer goes to video memory.
  for (; from < 4 && !zFormatFound; ++from) direct3D->EnumZBufferFormats(*devices[from], TakeZBufferFormat, nullptr);
  if (!zFormatFound) return false;
  // Indexes 2 and 3, the MMX and RGB devices, put the z-buffer in system memory.
  const bool software = from - 1 >= 2;
  DDSURFACEDESC2 desc = Description(DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT,
                                    DDSCAPS_ZBUFFER | (software ? DDSCAPS_SYSTEMMEMORY : DDSCAPS_VIDEOMEMORY));
  desc.dwWidth = DWORD(width);
  desc.dwHeight = DWORD(height);
  desc.ddpfPixelFormat = zFormat;
  if (directDraw->CreateSurface(&desc, &depthSurface, nullptr) != DD_OK) return false;
  return backBuffer->AddAttachedSurface(depthSurface) == DD_OK;
}

void KDisplayD3D::ReleaseDevice() {
  if (!device) return;
  // The device always has a scene open between presents, so the scene is ended before release.
  device->EndScene();
  ReleaseInto(device);
}

bool KDisplayD3D::CreateDevice() {
  ReleaseDevice();
  // Fall-back order is TnL HAL, then HAL, then the RGB software device; unlike the z-format
  // search, MMX is not tried.
  if (direct3D->CreateDevice(IID_IDirect3DTnLHalDevice, backBuffer, &device) != DD_OK &&
      direct3D->CreateDevice(IID_IDirect3DHALDevice, backBuffer, &device) != DD_OK &&
      direct3D->CreateDevice(IID_IDirect3DRGBDevice, backBuffer, &device) != DD_OK) {
    device = nullptr;
    return false;
  }
  D3DVIEWPORT7 viewport = {0, 0, DWORD(width), DWORD(height), 0.0f, 1.0f};
  if (device->SetViewport(&viewport) != DD_OK) return false;
  // Pictures receive the borrowed objects and sizes each time a device is made.
  KGraphicD3D::SetupRenderStates(directDraw, device, backBuffer, width, height, depth);
  // The scene is left open; PresentFrame ends it and begins the next one.
  device->BeginScene();
  return true;
}

void KDisplayD3D::ClearSurface(IDirectDrawSurface7* surface) {
  DDBLTFX fx = {};
  fx.dwSize = sizeof fx;
  fx.dwFillColor = 0;
  // Fills the whole surface with colour value 0 and waits for the blit.
  surface->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx);
}

void KDisplayD3D::ReleaseAll() {
  ReleaseInto(device);
  ReleaseInto(direct3D);
  ReleaseSurfaces();  // a full-screen back buffer belongs to the flip chain
  ReleaseInto(directDraw);
  // Pictures are given null objects, so they stop holding the pointers just released.
  KGraphicD3D::SetupRenderStates(nullptr, nullptr, nullptr, width, height, depth);
}

bool KDisplayD3D::SetFullScreen(bool on) {
  // Asking for the current mode returns at once without a rebuild.
  if (on == fullScreen) return fullScreen;
  ReleaseDevice();
  fullScreen = on;
  // fullScreen is already changed, so the requested mode is returned even if surfaces or device
  // fail, and device then stays null.
  if (!on && window && directDraw) {
    directDraw->RestoreDisplayMode();
    MoveToWindowedStyle(window, width, height);
    if (CreateWindowedSurfaces()) CreateDevice();
  } else if (on && window) {
    MoveToFullScreenStyle(window, width, height);
    if (CreateFullScreenSurfaces()) CreateDevice();
  }
  return fullScreen;
}

void KDisplayD3D::SetCaption(const char* text) {
  if (window) SetWindowTextA(window, text);
}

void KDisplayD3D::SetBackgroundColor(float r, float g, float b, float a) {
  // Red, green and blue are masked to a byte but alpha is not. For example, r=1, g=0.5, b=0, a=1
  // gives 0xFF7F0000, since 0.5*255 truncates to 127.
  backgroundColour = (uint32_t(a * 255) << 24) | ((uint32_t(r * 255) & 0xFF) << 16) |
                     ((uint32_t(g * 255) & 0xFF) << 8) | (uint32_t(b * 255) & 0xFF);
}

void KDisplayD3D::SetFrameRateCap(int framesPerSecond) {
  // A negative result makes PresentFrame skip its vertical-blank and flip waits.
  frameCapMs = FrameCapFromRate(framesPerSecond);
}

void KDisplayD3D::ListDisplayModes(DisplayModeCallback callback) { ListEnumeratedDisplayModes(callback); }
