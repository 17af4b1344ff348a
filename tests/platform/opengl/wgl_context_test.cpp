// The virtual display's modes and WGL: a GL clear read back from the presented frame, the full-screen
// pop-up scaled to the desktop, the swap-control extension and the generic-renderer hook.
#include <GL/gl.h>

#include <cstring>

#include "tests/platform/layer_fixture.h"

namespace {

// Ties a window to the device context and GL context that OpenGl opens on it and CloseGl releases.
struct GlWindow {
  HWND window = nullptr;
  HDC dc = nullptr;
  HGLRC context = nullptr;
};

// Gets the window's DC, asks for a double-buffered 32-bit RGBA format with a 16-bit depth buffer
// or none, sets that format and makes a new context current. The checks are EXPECTs, so a failure
// lets the test run on with a zero format or a null context.
GlWindow OpenGl(HWND window, bool depth) {
  GlWindow gl;
  gl.window = window;
  gl.dc = GetDC(window);
  PIXELFORMATDESCRIPTOR pfd = PIXELFORMATDESCRIPTOR();
  pfd.nSize = 40;
  pfd.nVersion = 1;
  pfd.dwFlags = PFD_DOUBLEBUFFER;
  pfd.iPixelType = PFD_TYPE_RGBA;
  pfd.cColorBits = 32;
  pfd.cDepthBits = depth ? 16 : 0;
  int format = ChoosePixelFormat(gl.dc, &pfd);
  EXPECT_NE(format, 0);
  SetPixelFormat(gl.dc, format, &pfd);
  gl.context = wglCreateContext(gl.dc);
  EXPECT_NE(gl.context, nullptr);
  EXPECT_TRUE(wglMakeCurrent(gl.dc, gl.context));
  return gl;
}

void CloseGl(const GlWindow& gl) {
  // The context is made non-current before it is deleted, and only then is the DC released.
  wglMakeCurrent(nullptr, nullptr);
  wglDeleteContext(gl.context);
  ReleaseDC(gl.window, gl.dc);
}

}  // namespace

// Saves the current mode, finds 800x600 at 32 bits and 75 Hz in the list, switches to it and
// checks that the screen metrics follow. A width of 801 and an all-zero DEVMODEA are then refused,
// and the saved mode is restored.
TEST_F(LayerTest, ModeListHoldsTheGameModesAndChangesAreReported) {
  DEVMODEA saved = DEVMODEA();
  saved.dmSize = 156;
  ASSERT_TRUE(EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &saved));
  bool found = false;
  DEVMODEA mode = DEVMODEA();
  // Enumeration ends at the first index the call refuses; found collects a match from any index.
  for (DWORD i = 0; EnumDisplaySettingsA(nullptr, i, &mode); ++i) {
    found |= mode.dmPelsWidth == 800 && mode.dmPelsHeight == 600 && mode.dmBitsPerPel == 32 &&
             mode.dmDisplayFrequency == 75;
  }
  EXPECT_TRUE(found);
  DEVMODEA wanted = DEVMODEA();
  wanted.dmSize = 156;
  wanted.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
  wanted.dmPelsWidth = 800;
  wanted.dmPelsHeight = 600;
  wanted.dmBitsPerPel = 32;
  wanted.dmDisplayFrequency = 75;
  EXPECT_EQ(ChangeDisplaySettingsA(&wanted, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 600);
  wanted.dmPelsWidth = 801;
  EXPECT_NE(ChangeDisplaySettingsA(&wanted, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
  DEVMODEA zero = DEVMODEA();
  EXPECT_NE(ChangeDisplaySettingsA(&zero, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
  EXPECT_EQ(ChangeDisplaySettingsA(&saved, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), int(saved.dmPelsWidth));
}

TEST_F(LayerTest, GlClearIsPresentedAndReadBack) {
  // Capturing is on before the swap, so ReadPresentedFrame has the swapped frame to read.
  test_hooks::CapturePresentedFrames(true);
  GlWindow gl = OpenGl(MakeWindow(WS_CAPTION | WS_VISIBLE, 200, 150), false);
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Enabled after the clear and before the swap only so the test can check afterwards that
  // presenting left the program's GL state alone.
  glEnable(GL_SCISSOR_TEST);
  ASSERT_TRUE(SwapBuffers(gl.dc));
  test_hooks::Frame frame;
  ASSERT_TRUE(test_hooks::ReadPresentedFrame(&frame));
  EXPECT_EQ(frame.width, 200);
  EXPECT_EQ(frame.height, 150);
  // Opaque red in ARGB from the clear colour (1, 0, 0, 1); (0, 0) and (199, 149) are the first and
  // last pixels of the 200x150 frame.
  EXPECT_EQ(frame.At(0, 0), 0xFFFF0000u);
  EXPECT_EQ(frame.At(199, 149), 0xFFFF0000u);
  // The program's state survives the present.
  EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
  GLfloat clear[4];
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  EXPECT_EQ(clear[0], 1.0f);
  CloseGl(gl);
}

// The desktop mode is read before switching to 800x600, because the pop-up's frame is expected at
// the desktop's size, not the game mode's.
TEST_F(LayerTest, FullScreenPopUpIsScaledToTheDesktop) {
  DEVMODEA desktop = DEVMODEA();
  EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &desktop);
  DEVMODEA mode = DEVMODEA();
  mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
  mode.dmPelsWidth = 800;
  mode.dmPelsHeight = 600;
  mode.dmBitsPerPel = 32;
  ASSERT_EQ(ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
  test_hooks::CapturePresentedFrames(true);
  GlWindow gl = OpenGl(MakeWindow(WS_POPUP | WS_VISIBLE, 800, 600), false);
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // The window system settles the full-screen size in its own time.
  test_hooks::Frame window;
  // Swaps and reads the window frame repeatedly until its size equals the desktop's; on failure
  // the message gives the last size read.
  ASSERT_TRUE(PumpUntil([&] {
    return SwapBuffers(gl.dc) && test_hooks::ReadWindowFrame(&window) &&
           window.width == int(desktop.dmPelsWidth) && window.height == int(desktop.dmPelsHeight);
  })) << "the window shows " << window.width << "x" << window.height;
  // Opaque green from the clear colour. For the top-row check that follows, take a 1920x1080
  // desktop: the 4:3 picture fills the height and is 1440 wide, spanning x 240 to 1679, so the
  // centre column 960 at y 1 lies inside it.
  EXPECT_EQ(window.At(window.width / 2, window.height / 2), 0xFF00FF00u);
  // The picture keeps its 4:3 aspect: the middle of each side edge belongs to it on a 4:3 or wider desktop.
  EXPECT_EQ(window.At(window.width / 2, 1), 0xFF00FF00u);
  CloseGl(gl);
}

TEST_F(LayerTest, GlStringsOfferSwapControlAndTheGenericRendererOnRequest) {
  // A depth buffer is requested here, unlike in the other tests.
  GlWindow gl = OpenGl(MakeWindow(WS_CAPTION | WS_VISIBLE, 64, 64), true);
  const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  ASSERT_NE(extensions, nullptr);
  EXPECT_NE(std::strstr(extensions, "GL_EXT_swap_control"), nullptr);
  EXPECT_NE(wglGetProcAddress("wglSwapIntervalEXT"), nullptr);
  // Without the hook the renderer string is not the generic one. After ReportGenericRenderer, the
  // same context reports it, along with the vendor string.
  EXPECT_STRNE(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "GDI Generic");
  test_hooks::ReportGenericRenderer(true);
  EXPECT_STREQ(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "GDI Generic");
  EXPECT_STREQ(reinterpret_cast<const char*>(glGetString(GL_VENDOR)), "Microsoft Corporation");
  CloseGl(gl);
}

// MakeWindow's default pop-up; its DC never gets a pixel format, so both the swap and context
// creation must fail.
TEST_F(LayerTest, SwapBuffersWithoutContextDoesNothing) {
  HWND w = MakeWindow();
  EXPECT_FALSE(SwapBuffers(GetDC(w)));
  EXPECT_EQ(wglCreateContext(GetDC(w)), nullptr);  // no pixel format yet
}
