// The classic picture loader: a PNG file becomes the current image with its size, draws pixel for pixel
// into a 16-bit surface's device context (pure blue giving the surface's key value), and a damaged or
// missing file leaves the current image alone.
#include <ddraw.h>
#include <pngloader.h>
#include <stdio.h>
#include <stdlib.h>
#include <ximage.h>

#include <string>

#include "tests/platform/layer_fixture.h"

namespace {

std::string WindowsPath(std::string path) {
  for (char& c : path) c = c == '/' ? '\\' : c;
  return "Z:" + path;
}

class PngLoaderTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    char folder[] = "/tmp/pngloaderXXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    dir = folder;
    // 3 x 2: top row blue, white, red; bottom row black, green, blue (rows given top first).
    BYTE pixels[] = {255, 0, 0, 255, 255, 255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0};
    CxImage image;
    ASSERT_TRUE(image.CreateFromArray(pixels, 3, 2, 24, 9, true));
    ASSERT_TRUE(image.Save(WindowsPath(dir + "/pic.png").c_str(), CXIMAGE_FORMAT_PNG));
    FILE* bad = fopen((dir + "/bad.png").c_str(), "wb");
    fputs("\x89PNG\r\n\x1a\n broken", bad);
    fclose(bad);
  }
  void TearDown() override {
    DLL_FreeImage();
    std::system(("rm -rf " + dir).c_str());
    LayerTest::TearDown();
  }
  std::string dir;
};

TEST_F(PngLoaderTest, LoadsAndDrawsThePictureInTheSurfaceFormat) {
  ASSERT_TRUE(DLL_LoadPNG(WindowsPath(dir + "/pic.png").c_str()));
  EXPECT_EQ(DLL_GetImageHeight(), 2);
  EXPECT_EQ(DLL_GetImageWidth(), 3);
  EXPECT_FALSE(DLL_LoadPNG(WindowsPath(dir + "/bad.png").c_str()));
  EXPECT_FALSE(DLL_LoadPNG(WindowsPath(dir + "/none.png").c_str()));
  EXPECT_EQ(DLL_GetImageWidth(), 3);  // the failed loads kept the current image

  DEVMODEA mode = DEVMODEA();
  mode.dmFields = DM_BITSPERPEL;
  mode.dmBitsPerPel = 16;
  ASSERT_EQ(ChangeDisplaySettingsA(&mode, 0), DISP_CHANGE_SUCCESSFUL);
  LPDIRECTDRAW dd = nullptr;
  ASSERT_EQ(DirectDrawCreate(nullptr, &dd, nullptr), DD_OK);
  DDSURFACEDESC desc = DDSURFACEDESC();
  desc.dwSize = 108;
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
  desc.dwWidth = 3;
  desc.dwHeight = 2;
  desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_VIDEOMEMORY;
  LPDIRECTDRAWSURFACE surface = nullptr;
  ASSERT_EQ(dd->CreateSurface(&desc, &surface, nullptr), DD_OK);
  HDC dc = nullptr;
  ASSERT_EQ(surface->GetDC(&dc), DD_OK);
  DLL_DrawPNG(dc);
  EXPECT_EQ(GetPixel(dc, 1, 0), RGB(248, 252, 248));
  surface->ReleaseDC(dc);

  ASSERT_EQ(surface->Lock(nullptr, &desc, 0, nullptr), DD_OK);
  const uint16_t* top = static_cast<const uint16_t*>(desc.lpSurface);
  const uint16_t* bottom = reinterpret_cast<const uint16_t*>(static_cast<const BYTE*>(desc.lpSurface) + desc.lPitch);
  EXPECT_EQ(top[0], 0x001F);  // pure blue: the key value the game finds
  EXPECT_EQ(top[2], 0xF800);
  EXPECT_EQ(bottom[0], 0x0000);
  EXPECT_EQ(bottom[1], 0x07E0);
  EXPECT_EQ(bottom[2], 0x001F);
  surface->Unlock(nullptr);
  surface->Release();
  dd->Release();
}

}  // namespace
