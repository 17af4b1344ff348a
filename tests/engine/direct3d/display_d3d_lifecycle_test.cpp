// The Direct3D display's life: the back end the factories pick, loads before any display, texture sizes,
// the registry of pictures, the lost primary after a focus loss that rebuilds surfaces and device and
// reloads every picture, and a focus loss the gain overtook before the display saw it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/direct3d/picture_registry.h"
#include "tests/engine/direct3d/display_d3d_fixture.h"

using namespace display_d3d_test;

namespace {

// Runs KDisplayD3D through its life on the fixture's freshly opened 800 by 600 display: the
// picture class the factory makes, a load with no display, texture sides, the order of the picture
// registry, and the two ways a focus loss can reach the present. The focus tests drive the window
// through test_hooks and start a second thread, either to give the focus back once the message
// pump begins to wait or to end the process if the present never returns. After recovery, each
// focus test draws, presents and reads the frame back to prove the rebuilt device draws.
class DisplayD3DLifecycle : public DisplayD3DTest {};

// CreateGraphic follows the back end of the last display made, and the fixture opened a Direct3D
// one, so the picture must be a KGraphicD3D.
TEST_F(DisplayD3DLifecycle, FactoriesMakeDirect3DPicturesForBackEndZero) {
  KGraphic* picture = CreateGraphic();
  EXPECT_NE(dynamic_cast<KGraphicD3D*>(picture), nullptr);
  delete picture;
  EXPECT_TRUE(display_->IsAccelerated());
  EXPECT_TRUE(display_->QueryRectTextures());
}

TEST_F(DisplayD3DLifecycle, LoadsWithoutADisplayFailAndLeaveNothingToReload) {
  std::vector<char> path = WritePicture("a.bmp", 2, 2, std::vector<uint32_t>(4, 0xFF112233));
  delete display_;
  // Open deletes display_ first, so it is nulled here to keep that delete from freeing the display
  // a second time.
  display_ = nullptr;
  KGraphicD3D picture;
  EXPECT_FALSE(picture.LoadFromFile(path.data(), true, false));
  Open(false);
  // The failed load must not have left the picture where a reload could find it: after a new
  // display and ReloadAll it still has no texture.
  KGraphicD3D::ReloadAll();
  EXPECT_EQ(picture.Texture(), nullptr);
}

TEST_F(DisplayD3DLifecycle, TextureSidesAndSizes) {
  struct Case {
    int w, h, side;
  };
  // The texture is square with a power-of-two side: 300 by 200 gives 512 for both sides, though
  // 200 alone would round to 256; sides already a power of two, 1 and 16, stay as they are.
  for (const Case& c : {Case{1, 1, 1}, Case{300, 200, 512}, Case{16, 16, 16}}) {
    std::vector<char> path = WritePicture("s.bmp", c.w, c.h, std::vector<uint32_t>(size_t(c.w * c.h), 0xFF808080));
    KGraphicD3D picture;
    ASSERT_TRUE(picture.LoadFromFile(path.data(), true, false));
    EXPECT_EQ(picture.TextureWidth(), c.side) << c.w;
    EXPECT_EQ(picture.TextureHeight(), c.side) << c.w;
    EXPECT_EQ(picture.GetImageWidth(), c.w);
    EXPECT_EQ(picture.GetImageHeight(), c.h);
  }
  uint32_t pixels[10] = {};
  KGraphicD3D fromPixels;
  // From pixels the width rounds up the same way: 5 gives 8, and 3 gives 4 below.
  ASSERT_TRUE(fromPixels.CreateFromPixels(pixels, 5, 2, false));
  EXPECT_EQ(fromPixels.TextureWidth(), 8);
  EXPECT_EQ(fromPixels.GetImageWidth(), 5);
  ASSERT_TRUE(fromPixels.CreateFromPixels(pixels, 3, 3, false));
  EXPECT_EQ(fromPixels.TextureWidth(), 4);
  EXPECT_FALSE(fromPixels.CreateFromPixels(nullptr, 3, 3, false));
}

TEST_F(DisplayD3DLifecycle, RegistryKeepsCreationOrderWhenOneGoes) {
  // The registry is process-wide, so the counts and indexes are taken relative to what was
  // registered before.
  const size_t before = PictureRegistry::Count();
  auto* first = new KGraphicD3D;
  auto* second = new KGraphicD3D;
  auto* third = new KGraphicD3D;
  // Deleting the middle picture closes the gap without reordering: first and third become
  // neighbours.
  delete second;
  ASSERT_EQ(PictureRegistry::Count(), before + 2);
  EXPECT_EQ(PictureRegistry::At(before), first);
  EXPECT_EQ(PictureRegistry::At(before + 1), third);
  delete first;
  delete third;
  EXPECT_EQ(PictureRegistry::Count(), before);
}

TEST_F(DisplayD3DLifecycle, LostPrimaryAfterFocusLossIsRebuiltAndPicturesReloaded) {
  std::vector<char> path = WritePicture("p.bmp", 4, 4, std::vector<uint32_t>(16, 0xFF20C040));
  KGraphicD3D picture, sprite, fromPixels;
  ASSERT_TRUE(picture.LoadFromFile(path.data(), true, false));
  ASSERT_TRUE(sprite.LoadSpriteSurface(path.data(), -1, 0));
  uint32_t pixels[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
  ASSERT_TRUE(fromPixels.CreateFromPixels(pixels, 2, 2, true));

  HWND window = display_->GetHandle();
  test_hooks::SimulateFocusLoss(window);
  // The window waits minimised in the pump until the program is switched back to: once the pump waits
  // for messages, the focus comes back.
  const unsigned waitsBefore = test_hooks::MessageWaitsBegun();
  std::thread switchBack([window, waitsBefore] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (test_hooks::MessageWaitsBegun() == waitsBefore && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    test_hooks::SimulateFocusGain(window);
  });
  display_->PresentFrame(false, true);  // takes the focus loss: surfaces lost, window minimised
  display_->PresentFrame(false, true);  // waits, then rebuilds and reloads
  switchBack.join();

  EXPECT_FALSE(IsIconic(window));
  ASSERT_NE(display_->Device(), nullptr);
  // IsLost returning DD_OK means the rebuilt primary is usable.
  EXPECT_EQ(display_->PrimarySurface()->IsLost(), DD_OK);
  EXPECT_NE(picture.Texture(), nullptr);
  EXPECT_NE(sprite.Texture(), nullptr);
  EXPECT_EQ(fromPixels.Texture(), nullptr) << "a picture from pixels has no file to come back from";

  Clear(0, 0, 0);
  picture.CopyRect(0, 0, 4, 4, 10, 10, false, false);
  sprite.DrawSprite(0, 0, 4, 4, 30, 10);
  display_->ResetView();
  const test_hooks::Frame frame = Present();
  // Both points fall inside the 4 by 4 draws at (10, 10) and (30, 10).
  EXPECT_EQ(Rgb(frame, 11, 11), 0x20C040u);
  EXPECT_EQ(Rgb(frame, 31, 11), 0x20C040u) << "the sprite surface lost its video memory and was reloaded";
}

TEST_F(DisplayD3DLifecycle, AFocusLossTheGainOvertookNeitherSpinsNorLeavesTheWindowMinimised) {
  HWND window = display_->GetHandle();
  // Both reach the pump before the first activation message is handled.
  test_hooks::SimulateFocusLoss(window);
  // The gain is queued straight after the loss, so the present meets both before it has handled
  // either.
  test_hooks::SimulateFocusGain(window);
  std::atomic<bool> presented{false};
  // If the present spins, the main thread never returns, so the watchdog ends the whole process at
  // once rather than waiting on it.
  std::thread watchdog([&presented] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!presented && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (presented) return;
    std::fputs("the present spins in activation messages\n", stderr);
    std::_Exit(1);
  });
  display_->PresentFrame(false, true);
  presented = true;
  watchdog.join();

  EXPECT_FALSE(IsIconic(window));
  EXPECT_EQ(GetForegroundWindow(), window);
  ASSERT_NE(display_->Device(), nullptr);
  EXPECT_EQ(display_->PrimarySurface()->IsLost(), DD_OK);
  // A pure green clear must come back as 0x00FF00, so the device draws after the overtaken loss.
  Clear(0, 1, 0);
  EXPECT_EQ(Rgb(Present(), 11, 11), 0x00FF00u);
}

}  // namespace
