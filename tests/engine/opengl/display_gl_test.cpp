// The OpenGL display as a whole: opening full screen and the display mode, the frame cap, closing,
// the acceleration test, activation changes and the screenshot keys.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/files/app_folder.h"
#include "engine/opengl/graphic_gl.h"
#include "tests/engine/opengl/display_gl_fixture.h"

using namespace display_gl_test;

namespace {

// EnumDisplaySettingsA's result is not checked, so a failed query returns a zeroed mode with only
// dmSize set, and every width comparison below then sees 0.
DEVMODEA CurrentMode() {
  DEVMODEA mode = {};
  mode.dmSize = 156;
  EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode);
  return mode;
}

// Reverses WindowsPathIn: drops a two-character drive prefix and turns backslashes into slashes,
// so "Z:\tmp\a\s.tga" becomes "/tmp/a/s.tga"; a name without a colon in second place only has its
// separators changed.
std::string LinuxPath(std::string windows) {
  if (windows.size() >= 2 && windows[1] == ':') windows.erase(0, 2);
  for (char& c : windows)
    if (c == '\\') c = '/';
  return windows;
}

// A missing or unreadable file yields an empty vector, which the tests take as "not written".
std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

using DisplayGL = DisplayGLTest;

TEST_F(DisplayGL, FullScreenSetsTheModeAndDeletingRestoresTheDesktop) {
  const DEVMODEA desktop = CurrentMode();
  // SetUp opened a windowed display; it is deleted so that a full-screen one can be opened against
  // the same desktop mode read just above.
  delete display_;
  display_ = static_cast<KDisplayGL*>(CreateDisplay(OpenGLBackEnd, false));
  ASSERT_TRUE(display_->OpenDisplay(800, 600, 32, false, "full screen"));
  EXPECT_TRUE(display_->IsFullScreen());
  DEVMODEA mode = CurrentMode();
  EXPECT_EQ(mode.dmPelsWidth, 800u);
  EXPECT_EQ(mode.dmPelsHeight, 600u);
  EXPECT_EQ(mode.dmBitsPerPel, 32u);
  EXPECT_EQ(mode.dmDisplayFrequency, 75u);
  EXPECT_TRUE(display_->SetFullScreen(true)) << "already full screen";
  // Leaving full screen is expected to return false here, yet the desktop width must come back, as
  // the next line checks.
  EXPECT_FALSE(display_->SetFullScreen(false));
  EXPECT_EQ(CurrentMode().dmPelsWidth, desktop.dmPelsWidth);
  EXPECT_TRUE(display_->SetFullScreen(true));
  EXPECT_EQ(CurrentMode().dmPelsWidth, 800u);
  delete display_;
  // Cleared so that TearDown's delete does nothing; the mode checks that follow only hold if the
  // destructor restored the desktop.
  display_ = nullptr;
  EXPECT_EQ(CurrentMode().dmPelsWidth, desktop.dmPelsWidth);
  EXPECT_EQ(CurrentMode().dmPelsHeight, desktop.dmPelsHeight);
}

TEST_F(DisplayGL, FrameCapKeepsPresentsSixteenMillisecondsApart) {
  display_->SetFrameRateCap(60);
  // 1000 / 60 truncated to whole milliseconds gives 16.
  EXPECT_EQ(display_->FrameCapMs(), 16);
  // The first present is not timed, so each of the six intervals runs from one capped present to
  // the next.
  display_->PresentFrame(false, true);
  auto previous = std::chrono::steady_clock::now();
  double total = 0;
  for (int i = 0; i < 6; ++i) {
    display_->PresentFrame(false, true);
    const auto now = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - previous).count();
    EXPECT_GE(ms, 15.0) << "present " << i;  // the engine clock counts whole milliseconds
    total += ms;
    previous = now;
  }
  EXPECT_GE(total / 6, 15.5) << "about 16 on average; the cap counts whole engine milliseconds";
  // Any negative cap reads back as -1 and a zero cap as 0.
  display_->SetFrameRateCap(-5);
  EXPECT_EQ(display_->FrameCapMs(), -1);
  display_->SetFrameRateCap(0);
  EXPECT_EQ(display_->FrameCapMs(), 0);
}

TEST_F(DisplayGL, CloseOnlyRequestsAndAHandlerCanSwallowIt) {
  test_hooks::InjectCloseRequest(display_->GetHandle());
  // Pumps at most five times, stopping as soon as the request is seen.
  for (int i = 0; i < 5 && !display_->IsCloseRequested(); ++i) display_->PumpMessages();
  EXPECT_TRUE(display_->IsCloseRequested());
  EXPECT_TRUE(IsWindow(display_->GetHandle())) << "the window stays open";

  // IsAccelerated runs first, and with Mesa it returns true, so the close flag must already read
  // false when the second call checks it.
  EXPECT_FALSE(display_->IsAccelerated() && display_->IsCloseRequested()) << "the acceleration test clears it";
  // The handler returns false only for WM_CLOSE, and that stops the request from setting the flag;
  // every other message passes.
  display_->SetEventHandler([](EngineEventRecord* record) { return record->message != WM_CLOSE; });
  test_hooks::InjectCloseRequest(display_->GetHandle());
  for (int i = 0; i < 5; ++i) display_->PumpMessages();
  EXPECT_FALSE(display_->IsCloseRequested());
}

TEST_F(DisplayGL, TheGenericRendererIsNotAccelerated) {
  EXPECT_TRUE(display_->IsAccelerated()) << "Mesa's renderer names neither vendor nor renderer of the test";
  delete display_;
  // Set before the display is created so that the new display's renderer check sees the generic
  // name; ResetLayer in TearDown clears it again.
  test_hooks::ReportGenericRenderer(true);
  display_ = static_cast<KDisplayGL*>(CreateDisplay(OpenGLBackEnd, false));
  ASSERT_TRUE(display_->OpenDisplay(800, 600, 32, true, "generic"));
  EXPECT_FALSE(display_->IsAccelerated());
}

TEST_F(DisplayGL, DeactivationRestoresTheDesktopAndMinimisesUntilReactivated) {
  const DEVMODEA desktop = CurrentMode();
  delete display_;
  display_ = static_cast<KDisplayGL*>(CreateDisplay(OpenGLBackEnd, false));
  ASSERT_TRUE(display_->OpenDisplay(800, 600, 32, false, "activation"));
  HWND window = display_->GetHandle();
  // Losing focus must bring back the desktop mode and minimise the window; gaining it must set 800
  // pixels wide again.
  test_hooks::SimulateFocusLoss(window);
  for (int i = 0; i < 5; ++i) display_->PumpMessages();
  EXPECT_EQ(CurrentMode().dmPelsWidth, desktop.dmPelsWidth);
  EXPECT_TRUE(IsIconic(window));
  test_hooks::SimulateFocusGain(window);
  for (int i = 0; i < 5; ++i) display_->PumpMessages();
  EXPECT_EQ(CurrentMode().dmPelsWidth, 800u);
}

class DisplayGLScreenshot : public DisplayGLTest {
 protected:
  // The screenshots live in the application folder, not the scratch folder, so they are removed
  // here before the base TearDown.
  void TearDown() override {
    for (const std::string& file : written_) std::remove(file.c_str());
    DisplayGLTest::TearDown();
  }
  std::string ScreenshotFile(int n) {
    // GetAppFolder gives a Windows name, turned into a Linux path, for example screenshot1.tga in
    // that folder.
    const std::string file = LinuxPath(GetAppFolder()) + "/screenshot" + std::to_string(n) + ".tga";
    written_.push_back(file);
    return file;
  }
  // Presses Left Shift with key and presents; the keys go up from another thread once the display has
  // written the screenshot (it waits for them to go up), or after a generous deadline.
  void PresentWithKeys(UINT key, const std::string& screenshot) {
    HWND window = display_->GetHandle();
    test_hooks::InjectKey(window, VK_LSHIFT, true);
    test_hooks::InjectKey(window, key, true);
    // Polls every 20 ms until the screenshot file has bytes, and runs on its own thread because
    // PresentFrame below does not return before the keys go up.
    std::thread releaser([=] {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      while (ReadFile(screenshot).empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      test_hooks::InjectKey(window, key, false);
      test_hooks::InjectKey(window, VK_LSHIFT, false);
    });
    display_->PresentFrame(false, true);
    releaser.join();
    // After the join, the key-up messages the thread injected are handled, so the next press
    // starts from released keys.
    for (int i = 0; i < 6; ++i) display_->PumpMessages();
  }
  std::vector<std::string> written_;
};

TEST_F(DisplayGLScreenshot, LeftShiftWithF12WritesNumberedFilesOfTheFrame) {
  const std::string first = ScreenshotFile(1), second = ScreenshotFile(2);
  // Stale files from an earlier run are removed, so that only this run's press can make them
  // non-empty.
  std::remove(first.c_str());
  std::remove(second.c_str());
  KGraphicGL fill;
  Clear(0.2f, 0.4f, 0.6f);
  fill.FillRect(100, 100, 300, 200, 1, 0, 0, 1);
  PresentWithKeys(VK_F12, first);
  test_hooks::Frame frame;
  ASSERT_TRUE(test_hooks::ReadPresentedFrame(&frame));
  std::vector<uint8_t> file = ReadFile(first);
  ASSERT_FALSE(file.empty()) << first;
  CxImage image(file.data(), DWORD(file.size()), CXIMAGE_FORMAT_TGA);
  ASSERT_EQ(image.GetWidth(), 800u);
  ASSERT_EQ(image.GetHeight(), 600u);
  for (int y = 0; y < 600; y += 7) {
    for (int x = 0; x < 800; x += 7) {
      // CxImage counts rows from the bottom, so frame row y is file row 599 - y; every seventh
      // pixel in both directions is compared.
      const RGBQUAD q = image.GetPixelColor(x, 599 - y);
      ASSERT_EQ(uint32_t(q.rgbRed) << 16 | uint32_t(q.rgbGreen) << 8 | q.rgbBlue, Rgb(frame, x, y)) << x << "," << y;
      // The saved file carries full alpha everywhere.
      ASSERT_EQ(q.rgbReserved, 255);
    }
  }
  PresentWithKeys(VK_F12, second);
  EXPECT_FALSE(ReadFile(second).empty()) << "the next press writes the next number";
}

TEST_F(DisplayGLScreenshot, F12WithoutLeftShiftWritesNothing) {
  const std::string first = ScreenshotFile(1);
  std::remove(first.c_str());
  HWND window = display_->GetHandle();
  test_hooks::InjectKey(window, VK_F12, true);
  // F12 goes down and up across two presents without Left Shift, so neither present may write
  // screenshot1.
  display_->PresentFrame(false, true);
  test_hooks::InjectKey(window, VK_F12, false);
  display_->PresentFrame(false, true);
  EXPECT_TRUE(ReadFile(first).empty());
}

TEST_F(DisplayGL, SaveScreenImageScalesOrSavesNothingForAnUnknownFormat) {
  KGraphicGL fill;
  Clear(0, 0, 1);
  fill.FillRect(0, 0, 400, 300, 0, 1, 0, 1);  // top-left quarter green
  const std::string scaled = folder_ + "/scaled.png", unknown = folder_ + "/unknown.png";
  // The file written with format 3 is read back as a PNG scaled to 400 by 300, half the frame in
  // each direction.
  EXPECT_TRUE(display_->SaveScreenImage(WindowsPath("scaled.png").c_str(), 3, 400, 300));
  // Format 5 still returns true but leaves no file.
  EXPECT_TRUE(display_->SaveScreenImage(WindowsPath("unknown.png").c_str(), 5, 0, 0));
  EXPECT_TRUE(ReadFile(unknown).empty());
  std::vector<uint8_t> file = ReadFile(scaled);
  CxImage image(file.data(), DWORD(file.size()), CXIMAGE_FORMAT_PNG);
  ASSERT_EQ(image.GetWidth(), 400u);
  ASSERT_EQ(image.GetHeight(), 300u);
  // Rows count from the bottom, so (50, 250) lies in the green top-left quarter and (350, 50) in
  // the blue bottom right.
  const RGBQUAD topLeft = image.GetPixelColor(50, 250), bottomRight = image.GetPixelColor(350, 50);
  EXPECT_EQ(topLeft.rgbGreen, 255);
  EXPECT_EQ(topLeft.rgbBlue, 0);
  EXPECT_EQ(bottomRight.rgbBlue, 255);
  EXPECT_EQ(bottomRight.rgbGreen, 0);
}

}  // namespace
