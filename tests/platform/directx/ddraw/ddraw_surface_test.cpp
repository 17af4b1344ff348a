// DirectDraw v1 on the layer: keyed blits and fills read back in both display depths, surface DCs,
// flip pacing and the scaled present, the windowed present through a clipper, exclusive-mode loss and
// restore, the memory budget that makes surface creation fail, and new surfaces that read as zero.
#include <ddraw.h>

#include "platform/testing/classic_hooks.h"
#include "tests/platform/layer_fixture.h"

namespace {

// Fixture for the DirectDraw tests. It holds at most one DirectDraw object in dd, and TearDown
// releases it if a test stops early. Tests that loop over depths release dd themselves and set it
// back to nullptr, so TearDown never releases it a second time.
class DdrawTest : public LayerTest {
 protected:
  // Releases dd only when a test left it set. It also sets the surface memory budget back to -1,
  // -1, so a budget set by one test does not carry into the next.
  void TearDown() override {
    if (dd) dd->Release();
    test_hooks::SetSurfaceMemoryBudget(-1, -1);
    LayerTest::TearDown();
  }

  // The mode starts zeroed and dmFields names the only three fields that are read. An ASSERT
  // inside this helper returns only from the helper, so the calling test goes on after a failed
  // mode change.
  void SetDepth(DWORD bits) {
    DEVMODEA mode = DEVMODEA();
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL;
    mode.dmPelsWidth = 800;
    mode.dmPelsHeight = 600;
    mode.dmBitsPerPel = bits;
    ASSERT_EQ(ChangeDisplaySettingsA(&mode, 0), DISP_CHANGE_SUCCESSFUL);
  }

  // Asks for a plain offscreen surface, in video memory by default; passing 0 asks for no
  // placement. It returns nullptr on any failure instead of asserting, which lets the budget test
  // expect creation to fail.
  LPDIRECTDRAWSURFACE Offscreen(int w, int h, DWORD memory = DDSCAPS_VIDEOMEMORY) {
    DDSURFACEDESC desc = DDSURFACEDESC();
    desc.dwSize = 108;
    desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    desc.dwWidth = DWORD(w);
    desc.dwHeight = DWORD(h);
    desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | memory;
    LPDIRECTDRAWSURFACE s = nullptr;
    return dd->CreateSurface(&desc, &s, nullptr) == DD_OK ? s : nullptr;
  }

  // The fill value is a raw pixel in the surface's own format, not a COLORREF: 0xF800 is red only
  // on a 16-bit surface. A null rectangle fills the whole surface.
  static void Fill(LPDIRECTDRAWSURFACE s, DWORD value, RECT* where = nullptr) {
    DDBLTFX fx = DDBLTFX();
    fx.dwSize = sizeof fx;
    fx.dwFillColor = value;
    ASSERT_EQ(s->Blt(where, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx), DD_OK);
  }

  // Locks the whole surface and reads the one pixel at x, y. The pixel is read as 16 bits when the
  // surface's format reports 16 bits, and as 32 bits otherwise. If the lock fails it returns a
  // sentinel that no test expects, so the comparison fails visibly.
  static uint32_t Raw(LPDIRECTDRAWSURFACE s, int x, int y) {
    DDSURFACEDESC desc = DDSURFACEDESC();
    desc.dwSize = sizeof desc;
    if (s->Lock(nullptr, &desc, 0, nullptr) != DD_OK) return 0xDEADBEEF;
    // Rows are stepped by lPitch, not by width times pixel size, because the pitch may be larger
    // than the row.
    const uint8_t* row = static_cast<const uint8_t*>(desc.lpSurface) + y * desc.lPitch;
    uint32_t v = desc.ddpfPixelFormat.dwRGBBitCount == 16 ? reinterpret_cast<const uint16_t*>(row)[x]
                                                          : reinterpret_cast<const uint32_t*>(row)[x];
    s->Unlock(nullptr);
    return v;
  }

  LPDIRECTDRAW dd = nullptr;
};

// Runs the same checks at 16 and 32 bits. Each pass switches the mode first and then makes its own
// DirectDraw object.
TEST_F(DdrawTest, KeyedBlitsSkipTheKeyInBothDepths) {
  for (DWORD bits : {16u, 32u}) {
    SCOPED_TRACE(bits);
    SetDepth(bits);
    ASSERT_EQ(DirectDrawCreate(nullptr, &dd, nullptr), DD_OK);
    ASSERT_EQ(dd->SetCooperativeLevel(nullptr, DDSCL_NORMAL), DD_OK);
    LPDIRECTDRAWSURFACE sprite = Offscreen(4, 2), target = Offscreen(8, 8);
    ASSERT_TRUE(sprite && target);

    // Pure blue written through the surface DC gives the raw key value, as the game finds its key.
    HDC dc = nullptr;
    ASSERT_EQ(sprite->GetDC(&dc), DD_OK);
    // In row 0 the odd columns are blue and the even ones white; all of row 1 is red.
    for (int x = 0; x < 4; ++x) SetPixel(dc, x, 0, x % 2 ? RGB(0, 0, 255) : RGB(255, 255, 255));
    for (int x = 0; x < 4; ++x) SetPixel(dc, x, 1, RGB(255, 0, 0));
    DDSURFACEDESC busy = DDSURFACEDESC();
    // While the DC is held out, Lock is refused, so the raw read must wait until after ReleaseDC.
    EXPECT_EQ(sprite->Lock(nullptr, &busy, 0, nullptr), DDERR_SURFACEBUSY);
    // At 16 bits blue keeps five bits, 255 >> 3 = 31, and reads back as 31 << 3 = 248.
    EXPECT_EQ(GetPixel(dc, 1, 0), bits == 16 ? RGB(0, 0, 248) : RGB(0, 0, 255));  // 5 bits read back
    ASSERT_EQ(sprite->ReleaseDC(dc), DD_OK);
    uint32_t blue = Raw(sprite, 1, 0);
    // In the 16-bit 5-6-5 layout blue is the low five bits, which gives 0x001F.
    EXPECT_EQ(blue, bits == 16 ? 0x001Fu : 0x0000FFu);
    // The low and high ends are equal, so exactly one value is keyed.
    DDCOLORKEY key = {blue, blue};
    ASSERT_EQ(sprite->SetColorKey(DDCKEY_SRCBLT, &key), DD_OK);

    // In 5-6-5, green is the six bits from bit 5 to bit 10, which gives 0x07E0.
    DWORD green = bits == 16 ? 0x07E0u : 0x00FF00u;
    Fill(target, green);
    RECT from = {0, 0, 4, 2};
    // The sprite lands at (2,3). Sprite (0,0), white, lands at target (2,3). Sprite (1,0), blue,
    // would land at (3,3) and is keyed out. Sprite (1,1), red, lands at (3,4). Target (1,3) lies
    // just left of the sprite.
    ASSERT_EQ(target->BltFast(2, 3, sprite, &from, DDBLTFAST_SRCCOLORKEY), DD_OK);
    EXPECT_EQ(Raw(target, 2, 3), bits == 16 ? 0xFFFFu : 0xFFFFFFu);
    EXPECT_EQ(Raw(target, 3, 3), green);  // keyed blue left the target alone
    EXPECT_EQ(Raw(target, 3, 4), bits == 16 ? 0xF800u : 0xFF0000u);
    EXPECT_EQ(Raw(target, 1, 3), green);

    RECT dest = {0, 0, 4, 2};
    ASSERT_EQ(target->Blt(&dest, sprite, &from, DDBLT_WAIT, nullptr), DD_OK);
    EXPECT_EQ(Raw(target, 1, 0), blue);  // without the key flag blue is copied
    // The rectangle runs past the 8x8 target to right 10 and bottom 9. With no clipper attached it
    // is refused rather than trimmed.
    RECT outside = {6, 7, 10, 9};
    EXPECT_EQ(target->Blt(&outside, sprite, &from, 0, nullptr), DDERR_INVALIDRECT);
    // A null source without DDBLT_COLORFILL has nothing to copy.
    EXPECT_EQ(target->Blt(&dest, nullptr, &from, 0, nullptr), DDERR_INVALIDPARAMS);

    // A key range skips its two ends and what lies between, also past the top of 16 bits; a range upside
    // down keys nothing. The row is wide enough for the copy's eight-pixel steps and its tail.
    const uint32_t rawRow[] = {0x0F, 0x10, 0x11, 0x12, 0x13};
    // 13 is one eight-pixel step plus a five-pixel tail, and both parts hold the whole five-value
    // pattern.
    constexpr int RowWidth = 13;
    LPDIRECTDRAWSURFACE ranged = Offscreen(RowWidth, 1), rangedTarget = Offscreen(RowWidth, 1);
    ASSERT_TRUE(ranged && rangedTarget);
    DDSURFACEDESC locked = DDSURFACEDESC();
    locked.dwSize = sizeof locked;
    ASSERT_EQ(ranged->Lock(nullptr, &locked, 0, nullptr), DD_OK);
    // Pixel x gets rawRow[x % 5], so x = 7 gets 0x11. With a single row, no pitch is needed.
    for (int x = 0; x < RowWidth; ++x) {
      if (bits == 16)
        static_cast<uint16_t*>(locked.lpSurface)[x] = uint16_t(rawRow[x % 5]);
      else
        static_cast<uint32_t*>(locked.lpSurface)[x] = rawRow[x % 5];
    }
    ASSERT_EQ(ranged->Unlock(nullptr), DD_OK);
    RECT row = {0, 0, RowWidth, 1};
    struct Range {
      DDCOLORKEY key;
      bool copied[5];
    };
    // Key 0x10 to 0x12 keys the middle three values, so only 0x0F and 0x13 are copied. Key 0x11 to
    // 0x100000 keys 0x11, 0x12 and 0x13. Low 0x12 above high 0x10 keys nothing.
    for (const Range& range : {Range{{0x10, 0x12}, {true, false, false, false, true}},
                               Range{{0x11, 0x100000}, {true, true, false, false, false}},
                               Range{{0x12, 0x10}, {true, true, true, true, true}}}) {
      SCOPED_TRACE(range.key.dwColorSpaceHighValue);
      DDCOLORKEY key = range.key;
      ASSERT_EQ(ranged->SetColorKey(DDCKEY_SRCBLT, &key), DD_OK);
      Fill(rangedTarget, green);
      // The target is refilled green for each case, so pixels copied in an earlier case cannot
      // pass for this one.
      ASSERT_EQ(rangedTarget->Blt(&row, ranged, &row, DDBLT_KEYSRC, nullptr), DD_OK);
      for (int x = 0; x < RowWidth; ++x)
        EXPECT_EQ(Raw(rangedTarget, x, 0), range.copied[x % 5] ? rawRow[x % 5] : green) << x;
    }
    ranged->Release();
    rangedTarget->Release();

    // Everything is released and dd is nulled before the next depth changes the mode.
    sprite->Release();
    target->Release();
    dd->Release();
    dd = nullptr;
  }
}

// Exclusive full screen at 800x600x16 with one back buffer, with presented frames captured.
TEST_F(DdrawTest, FlipIsPacedAndShowsTheBackBufferScaledToTheWindow) {
  HWND window = MakeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 640, 480);
  test_hooks::CapturePresentedFrames(true);
  ASSERT_EQ(DirectDrawCreate(nullptr, &dd, nullptr), DD_OK);
  ASSERT_EQ(dd->SetCooperativeLevel(window, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN), DD_OK);
  ASSERT_EQ(dd->SetDisplayMode(800, 600, 16), DD_OK);
  DDSURFACEDESC desc = DDSURFACEDESC();
  desc.dwSize = 108;
  desc.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
  desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX | DDSCAPS_VIDEOMEMORY;
  desc.dwBackBufferCount = 1;
  LPDIRECTDRAWSURFACE primary = nullptr, back = nullptr;
  ASSERT_EQ(dd->CreateSurface(&desc, &primary, nullptr), DD_OK);
  DDSCAPS caps = {DDSCAPS_BACKBUFFER};
  ASSERT_EQ(primary->GetAttachedSurface(&caps, &back), DD_OK);
  DDSURFACEDESC got = DDSURFACEDESC();
  back->GetSurfaceDesc(&got);
  EXPECT_EQ(got.dwWidth, 800u);
  EXPECT_EQ(got.ddpfPixelFormat.dwRGBBitCount, 16u);

  // These are raw 5-6-5 values: 0xF800 is red, and 0x001F is blue in the 10x10 corner.
  Fill(back, 0xF800);  // red
  RECT corner = {0, 0, 10, 10};
  Fill(back, 0x001F, &corner);
  // The first flip may be refused while the layer is still drawing, so it is retried until it is
  // taken.
  HRESULT first = primary->Flip(nullptr, 0);
  while (first == DDERR_WASSTILLDRAWING) first = primary->Flip(nullptr, 0);
  ASSERT_EQ(first, DD_OK);
  // Without DDFLIP_WAIT, a second flip in the same vertical blank period is refused. With the
  // flag, the next call waits and succeeds.
  EXPECT_EQ(primary->Flip(nullptr, 0), DDERR_WASSTILLDRAWING);  // the next vertical blank has not come
  EXPECT_EQ(primary->Flip(nullptr, DDFLIP_WAIT), DD_OK);

  // Two flips later the red picture is the front buffer again.
  test_hooks::Frame frame, window_frame;
  // After the first flip red is in front, the DDFLIP_WAIT flip puts the other buffer in front, and
  // this third flip brings red back to the front.
  EXPECT_EQ(primary->Flip(nullptr, DDFLIP_WAIT), DD_OK);
  ASSERT_TRUE(test_hooks::ReadPresentedFrame(&frame));
  ASSERT_EQ(frame.width, 800);
  ASSERT_EQ(frame.height, 600);
  // Frames hold 0xAARRGGBB. 5-bit red 31 shifted left three is 0xF8, with the low bits zero.
  EXPECT_EQ(frame.At(400, 300), 0xFFF80000u);
  EXPECT_EQ(frame.At(5, 5), 0xFF0000F8u);
  ASSERT_TRUE(test_hooks::ReadWindowFrame(&window_frame));
  EXPECT_GE(window_frame.width, 800);  // the window covers the desktop, the picture scaled into it
  EXPECT_EQ(window_frame.At(window_frame.width / 2, window_frame.height / 2), 0xFFF80000u);

  back->Release();
  primary->Release();
}

// Each pass moves a 200x100 popup to (30,20), so the client origin is not the screen origin.
TEST_F(DdrawTest, WindowedPrimaryShowsTheClientAreaThroughItsClipper) {
  // The window shows the picture at its own size, so both depths take the straight conversion into it.
  struct Depth {
    DWORD bits, blue, white;
    uint32_t shownBlue, shownWhite;
  };
  // 16-bit white 0xFFFF widens to F8 FC F8: five bits shifted left three give 248, and green's six
  // bits shifted left two give 252. 32-bit values pass through unchanged.
  for (const Depth& depth : {Depth{16, 0x001F, 0xFFFF, 0xFF0000F8u, 0xFFF8FCF8u},
                             Depth{32, 0x0000FF, 0xFFFFFF, 0xFF0000FFu, 0xFFFFFFFFu}}) {
    SCOPED_TRACE(depth.bits);
    SetDepth(depth.bits);
    HWND window = MakeWindow(WS_POPUP | WS_VISIBLE, 200, 100);
    MoveWindow(window, 30, 20, 200, 100, FALSE);
    test_hooks::CapturePresentedFrames(true);
    ASSERT_EQ(DirectDrawCreate(nullptr, &dd, nullptr), DD_OK);
    ASSERT_EQ(dd->SetCooperativeLevel(window, DDSCL_NORMAL), DD_OK);
    DDSURFACEDESC desc = DDSURFACEDESC();
    desc.dwSize = 108;
    desc.dwFlags = DDSD_CAPS;
    desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
    LPDIRECTDRAWSURFACE primary = nullptr;
    ASSERT_EQ(dd->CreateSurface(&desc, &primary, nullptr), DD_OK);
    LPDIRECTDRAWCLIPPER clipper = nullptr;
    ASSERT_EQ(dd->CreateClipper(0, &clipper, nullptr), DD_OK);
    ASSERT_EQ(clipper->SetHWnd(0, window), DD_OK);
    ASSERT_EQ(primary->SetClipper(clipper), DD_OK);
    // The primary holds its own reference to the clipper, so this one can be dropped at once.
    clipper->Release();  // the primary keeps it

    // Asks for no placement. At 300x150 the surface is larger than the 200x100 client area.
    LPDIRECTDRAWSURFACE back = Offscreen(300, 150, 0);
    ASSERT_NE(back, nullptr);
    Fill(back, depth.blue);
    RECT left = {0, 0, 50, 150};
    Fill(back, depth.white, &left);
    ASSERT_EQ(dd->WaitForVerticalBlank(DDWAITVB_BLOCKEND, nullptr), DD_OK);
    POINT origin = {0, 0};
    // The primary spans the screen, so the destination is given in screen coordinates starting at
    // the client origin. The blit is one to one, and the clipper trims it to the client area.
    ClientToScreen(window, &origin);
    RECT dest = {origin.x, origin.y, origin.x + 300, origin.y + 150};
    RECT all = {0, 0, 300, 150};
    ASSERT_EQ(primary->Blt(&dest, back, &all, 0, nullptr), DD_OK);

    test_hooks::Frame frame, windowFrame;
    ASSERT_TRUE(test_hooks::ReadPresentedFrame(&frame));
    EXPECT_EQ(frame.width, 200);  // clipped to the client area
    EXPECT_EQ(frame.height, 100);
    EXPECT_EQ(frame.At(10, 10), depth.shownWhite);
    EXPECT_EQ(frame.At(150, 90), depth.shownBlue);
    ASSERT_TRUE(test_hooks::ReadWindowFrame(&windowFrame));
    ASSERT_EQ(windowFrame.width, 200);
    ASSERT_EQ(windowFrame.height, 100);
    // Column 49 is the last white one, 50 the first blue one, and 199 the last column of the
    // client area.
    EXPECT_EQ(windowFrame.At(49, 0), depth.shownWhite);
    EXPECT_EQ(windowFrame.At(50, 99), depth.shownBlue);
    EXPECT_EQ(windowFrame.At(199, 50), depth.shownBlue);
    back->Release();
    primary->Release();
    dd->Release();
    dd = nullptr;
    DestroyWindow(window);
  }
}

TEST_F(DdrawTest, ExclusiveSurfacesAreLostInTheBackgroundAndRestoredOnReturn) {
  HWND window = MakeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 640, 480);
  ASSERT_EQ(DirectDrawCreate(nullptr, &dd, nullptr), DD_OK);
  ASSERT_EQ(dd->SetCooperativeLevel(window, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN), DD_OK);
  ASSERT_EQ(dd->SetDisplayMode(800, 600, 16), DD_OK);
  LPDIRECTDRAWSURFACE video = Offscreen(16, 16), system = Offscreen(16, 16, DDSCAPS_SYSTEMMEMORY);
  ASSERT_TRUE(video && system);
  Fill(video, 0x1234);

  // PumpUntil keeps pumping messages until the video surface reports itself lost.
  test_hooks::SimulateFocusLoss(window);
  ASSERT_TRUE(PumpUntil([&] { return video->IsLost() == DDERR_SURFACELOST; }));
  EXPECT_EQ(GetForegroundWindow(), nullptr);
  // A system-memory surface is not lost, but a blit from a lost source still fails.
  EXPECT_EQ(system->IsLost(), DD_OK);
  EXPECT_EQ(system->BltFast(0, 0, video, nullptr, 0), DDERR_SURFACELOST);
  EXPECT_NE(video->Restore(), DD_OK);  // not while another program has the display
  DEVMODEA mode = DEVMODEA();
  EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode);
  // Expects the display to have left the game's 16-bit mode while the game is in the background.
  EXPECT_NE(mode.dmBitsPerPel, 16u);  // the desktop's mode is back

  test_hooks::SimulateFocusGain(window);
  EXPECT_TRUE(PumpUntil([&] {
    EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode);
    return mode.dmBitsPerPel == 16u;
  }));
  // Getting the focus back does not restore a surface; it stays lost until Restore is called.
  EXPECT_EQ(video->IsLost(), DDERR_SURFACELOST);  // lost until restored
  EXPECT_EQ(video->Restore(), DD_OK);
  // Restore gives back the surface but not the pixels that were filled into it.
  EXPECT_NE(Raw(video, 0, 0), 0x1234u);  // the contents are gone and must be reloaded
  EXPECT_EQ(system->BltFast(0, 0, video, nullptr, 0), DD_OK);
  video->Release();
  system->Release();
}

TEST_F(DdrawTest, SurfaceMemoryBudgetMakesCreationFail) {
  ASSERT_EQ(DirectDrawCreate(nullptr, &dd, nullptr), DD_OK);
  ASSERT_EQ(dd->SetCooperativeLevel(nullptr, DDSCL_NORMAL), DD_OK);
  // A first value of 0 makes both local and nonlocal video memory fail. The -1 second value still
  // lets a surface with no placement be made.
  test_hooks::SetSurfaceMemoryBudget(0, -1);
  EXPECT_EQ(Offscreen(8, 8, DDSCAPS_VIDEOMEMORY), nullptr);
  EXPECT_EQ(Offscreen(8, 8, DDSCAPS_VIDEOMEMORY | DDSCAPS_NONLOCALVIDMEM), nullptr);
  LPDIRECTDRAWSURFACE placed = Offscreen(8, 8, 0);  // no placement asked: falls back to system memory
  ASSERT_NE(placed, nullptr);
  placed->Release();
  // A second value of 0 makes explicit system-memory creation fail as well.
  test_hooks::SetSurfaceMemoryBudget(0, 0);
  EXPECT_EQ(Offscreen(8, 8, DDSCAPS_SYSTEMMEMORY), nullptr);
}

// Small blocks come from memory the process used before, large ones from fresh pages: both read as zero.
TEST_F(DdrawTest, ANewSurfaceReadsAsZeroWhereAnEarlierOneWasDrawn) {
  ASSERT_EQ(DirectDrawCreate(nullptr, &dd, nullptr), DD_OK);
  ASSERT_EQ(dd->SetCooperativeLevel(nullptr, DDSCL_NORMAL), DD_OK);
  // Side 8 gives the small block and side 640 the large one. For each, a fresh surface of the same
  // size is checked at three diagonal points: the first, the middle and the last.
  for (int side : {8, 640}) {
    LPDIRECTDRAWSURFACE drawn = Offscreen(side, side, DDSCAPS_SYSTEMMEMORY);
    ASSERT_NE(drawn, nullptr);
    // 0xFFFFFFFF sets every bit at either depth, so any leftover value would show as non-zero.
    Fill(drawn, 0xFFFFFFFF);
    drawn->Release();
    LPDIRECTDRAWSURFACE fresh = Offscreen(side, side, DDSCAPS_SYSTEMMEMORY);
    ASSERT_NE(fresh, nullptr);
    for (int at : {0, side / 2, side - 1}) EXPECT_EQ(Raw(fresh, at, at), 0u) << side << " at " << at;
    fresh->Release();
  }
}

}  // namespace
