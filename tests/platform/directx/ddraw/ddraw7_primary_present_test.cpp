// A windowed version-7 primary shows a straight copy from the source into the window alone; its own pixels
// come back from the window before anything reads them, writes them or changes the window's surface.
#include <functional>

#include "tests/platform/directx/d3d/d3d_device_fixture.h"

namespace {

// The window's client size, which is also the size of the source picture and of each pixel
// comparison.
constexpr int Width = 64, Height = 32;

class PrimaryPresentTest : public D3DDeviceTest {
 protected:
  void SetUp() override {
    // shown is built once and used again by every case, since each Prepare writes it to a fresh
    // source.
    D3DDeviceTest::SetUp();
    // Every byte differs, the unused top byte too: the copy that comes back must be the copy given.
    for (int i = 0; i < Width * Height; ++i) shown.push_back(uint32_t(i) * 2654435761u);
  }

  // A window, its primary and a source that holds the picture to show.
  void Prepare() {
    // A popup has no frame, so once moved, its client area covers screen pixels x 30 to 93 and y
    // 20 to 51, the area ShowBack and ClientPixels use.
    window = MakeWindow(WS_POPUP | WS_VISIBLE, Width, Height);
    MoveWindow(window, 30, 20, Width, Height, FALSE);
    // The primary comes after the window because its clipper is bound to that window.
    primary = Primary();
    back = Target(Width, Height);
    Write(back, shown);
  }

  IDirectDrawSurface7* Primary() {
    DDSURFACEDESC2 desc = {};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_CAPS;
    desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
    IDirectDrawSurface7* made = nullptr;
    EXPECT_EQ(dd->CreateSurface(&desc, &made, nullptr), DD_OK);
    if (!made) return nullptr;
    surfaces.push_back(made);
    IDirectDrawClipper* clipper = nullptr;
    EXPECT_EQ(dd->CreateClipper(0, &clipper, nullptr), DD_OK);
    // The clipper ties the primary to this window; it is released right after being set, and the
    // primary keeps it.
    clipper->SetHWnd(0, window);
    made->SetClipper(clipper);
    clipper->Release();
    return made;
  }

  HRESULT ShowBack(IDirectDrawSurface7* onto) {
    RECT client = {30, 20, 30 + Width, 20 + Height};
    // Copies the whole source into the client rectangle, given in screen coordinates.
    return onto->Blt(&client, back, nullptr, DDBLT_WAIT, nullptr);
  }

  // The primary's pixels under the window's client area.
  std::vector<uint32_t> ClientPixels() {
    DDSURFACEDESC2 desc = {};
    desc.dwSize = sizeof desc;
    std::vector<uint32_t> values;
    // Each row is read as 32-bit pixels from column 30; a lock that fails gives an empty vector.
    if (primary->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr) != DD_OK) return values;
    for (int y = 20; y < 20 + Height; ++y) {
      const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(desc.lpSurface) + y * desc.lPitch);
      values.insert(values.end(), row + 30, row + 30 + Width);
    }
    primary->Unlock(nullptr);
    return values;
  }

  HWND window = nullptr;
  IDirectDrawSurface7* primary = nullptr;
  IDirectDrawSurface7* back = nullptr;
  std::vector<uint32_t> shown;
};

TEST_F(PrimaryPresentTest, TheShownCopyComesBackWhateverHappensNext) {
  struct Case {
    const char* what;
    std::function<void()> then;
    std::function<void(std::vector<uint32_t>&)> expect;  // changes to the copy shown
  };
  const Case cases[] = {
      {"nothing", [] {}, [](std::vector<uint32_t>&) {}},
      {"the source is drawn over", [this] { Write(back, std::vector<uint32_t>(Width * Height, 7)); },
       [](std::vector<uint32_t>&) {}},
      {"a corner of the primary is filled",
       [this] {
         DDBLTFX fx = {};
         fx.dwSize = sizeof fx;
         fx.dwFillColor = 0x00ABCDEF;
         RECT corner = {30, 20, 32, 21};
         // Fills the top-left two pixels of the client area, so copy[0] and copy[1] are expected
         // to change.
         primary->Blt(&corner, nullptr, nullptr, DDBLT_COLORFILL, &fx);
       },
       [](std::vector<uint32_t>& copy) { copy[0] = copy[1] = 0x00ABCDEF; }},
      {"another primary shows another picture in the window",
       [this] {
         Write(back, std::vector<uint32_t>(Width * Height, 7));
         // The second primary goes into surfaces as well, and it shows the sevens through the same
         // window.
         ShowBack(Primary());
       },
       [](std::vector<uint32_t>&) {}},
      {"the window is resized and the change reaches SDL",
       [this] {
         MoveWindow(window, 30, 20, 2 * Width, Height, TRUE);
         // PumpUntil keeps pumping until the resize has reached the window's SDL size.
         EXPECT_TRUE(PumpUntil([this] {
           const test_hooks::WindowSize size = test_hooks::SdlWindowSize(window);
           return size.width == 2 * Width && size.height == Height;
         }));
       },
       [](std::vector<uint32_t>&) {}},
      {"the window is destroyed", [this] { DestroyWindow(window); },
       [](std::vector<uint32_t>&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Prepare();
    ASSERT_EQ(ShowBack(primary), DD_OK);
    // A full straight copy is expected to leave the picture held by the window.
    ASSERT_TRUE(test_hooks::WindowHoldsPicture(window));
    std::vector<uint32_t> expected = shown;
    c.then();
    c.expect(expected);
    EXPECT_EQ(ClientPixels(), expected);
    // Each case gets a new window from Prepare, so any window that is still there is destroyed
    // first.
    if (IsWindow(window)) DestroyWindow(window);
  }
}

TEST_F(PrimaryPresentTest, APartCopyIsKeptInThePrimaryItself) {
  Prepare();
  RECT part = {30, 20, 30 + Width / 2, 20 + Height};
  RECT half = {0, 0, Width / 2, Height};
  // Copies the source's left half into the client's left half only.
  ASSERT_EQ(primary->Blt(&part, back, &half, DDBLT_WAIT, nullptr), DD_OK);
  // A copy of part of the window does not count as a picture held by the window, so it stays in
  // the primary.
  EXPECT_FALSE(test_hooks::WindowHoldsPicture(window));
  const std::vector<uint32_t> copy = ClientPixels();
  ASSERT_EQ(copy.size(), shown.size());
  // Row 1, column 3 lies inside the copied left half.
  EXPECT_EQ(copy[Width + 3], shown[Width + 3]);
}

}  // namespace
