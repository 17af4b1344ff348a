// The application folder and MakeAppPath, the engine clock's Resync, and the shared message entry.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/clock/engine_clock.h"
#include "engine/display/display.h"
#include "engine/display/engine_messages.h"
#include "engine/files/app_folder.h"

TEST(AppFolder, IsTheProgramsFolderAndPathsJoinWithBackslashes) {
  char module[MAX_PATH];
  GetModuleFileNameA(nullptr, module, MAX_PATH);
  std::string folder(module, std::strrchr(module, '\\'));
  const char* path = MakeAppPath("mosk/timing.ini");  // sets the folder up on first use
  EXPECT_EQ(std::string(path), folder + "\\mosk\\timing.ini");
  EXPECT_EQ(std::string(GetAppFolder()), folder);
  EXPECT_EQ(std::string(MakeAppPath("/data.dat")), folder + "\\data.dat");
  EXPECT_EQ(std::string(MakeAppPath("\\data.dat")), folder + "\\data.dat");
  EXPECT_STREQ(MakeAppPath("E:/x/y.tga"), "E:\\x\\y.tga");
  const char* again = MakeAppPath("a");
  EXPECT_EQ(again, path);  // one buffer, overwritten
  EXPECT_EQ(std::strlen(MakeAppPath(std::string(300, 'n').c_str())), 259u);
}

TEST(EngineClock, ResyncLeavesOutTheTimeSinceTheLastReading) {
  using Steady = std::chrono::steady_clock;
  // Whole milliseconds of the steady clock; each clock reading may be cut by one.
  auto ms = [](Steady::duration d) { return double(std::chrono::duration_cast<std::chrono::microseconds>(d).count()) / 1000; };
  KClock::Init();
  const uint32_t start = KClock::GetGameTime();
  EXPECT_LE(start, KClock::GetGameTime());
  Sleep(200);  // time must pass: the pause that is to be left out
  const auto beforeResync = Steady::now();
  KClock::Resync();
  const uint32_t resynced = KClock::GetGameTime();
  const auto afterResync = Steady::now();
  EXPECT_LE(resynced - start, ms(afterResync - beforeResync) + 2);
  Sleep(200);  // time must pass: it counts in full
  const auto beforeLast = Steady::now();
  const uint32_t counted = KClock::GetGameTime() - resynced;
  const auto afterLast = Steady::now();
  // The time after the resync counts in full, however long the sleep really took.
  EXPECT_GE(counted + 2, ms(beforeLast - afterResync));
  EXPECT_LE(counted, ms(afterLast - beforeResync) + 2);
}

namespace {

int KeyCodeOf(int virtualKey) { return virtualKey == VK_LEFT ? 0 : 100; }
short lastWheel = 0;
void SetWheel(short delta) { lastWheel = delta; }
EngineEventRecord lastRecord;
bool Refuse(EngineEventRecord* r) {
  lastRecord = *r;
  return false;
}

}  // namespace

TEST(EngineMessages, RecordsFollowTheMessageTable) {
  EngineMessageContext context = {nullptr, nullptr, 12, -3, KeyCodeOf, SetWheel};
  EngineEventRecord r;
  FillEventRecord(context, WM_KEYDOWN, 0x87, MAKELPARAM(1, 0x5B), &r);
  EXPECT_EQ(r.type, 6);
  EXPECT_EQ(r.keyCode, 100);  // a key outside the table
  EXPECT_EQ(r.keyByte, 0x5B);
  FillEventRecord(context, WM_KEYUP, VK_LEFT, 0, &r);
  EXPECT_EQ(r.type, 7);
  EXPECT_EQ(r.keyCode, 0);
  EXPECT_EQ(r.keyByte, VK_LEFT);
  FillEventRecord(context, WM_MBUTTONDBLCLK, 0, 0, &r);
  EXPECT_EQ(r.type, 0);
  EXPECT_EQ(r.button, 0);
  FillEventRecord(context, WM_RBUTTONDBLCLK, 0, 0, &r);
  EXPECT_EQ(r.type, 8);
  EXPECT_EQ(r.button, 2);
  EXPECT_EQ(r.mouseY, -3);
}

TEST(EngineMessages, HandlerThatRefusesSwallowsTheMessage) {
  EngineMessageContext context = {nullptr, Refuse, 0, 0, KeyCodeOf, SetWheel};
  EXPECT_FALSE(PassMessageToProgram(context, nullptr, WM_CLOSE, 0, 0));
  EXPECT_EQ(lastRecord.message, UINT(WM_CLOSE));
  EXPECT_EQ(lastRecord.type, 0);
  EXPECT_FALSE(PassMessageToProgram(context, nullptr, WM_MOUSEWHEEL, MAKEWPARAM(0, -120), 0));
  EXPECT_EQ(lastWheel, -120);
  EngineMessageContext open = {nullptr, nullptr, 0, 0, KeyCodeOf, SetWheel};
  EXPECT_TRUE(PassMessageToProgram(open, nullptr, WM_CLOSE, 0, 0));
}

TEST(DisplayFactory, PicturesAreDirect3DBeforeAnyDisplay) {
  // In a process of its own: another test of this program may have made a display already.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(LastDisplayBackEnd() == Direct3DBackEnd ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST(DisplayFactory, PicturesFollowTheLastDisplaysBackEnd) {
  delete CreateDisplay(OpenGLBackEnd, false);
  EXPECT_EQ(LastDisplayBackEnd(), OpenGLBackEnd);
  delete CreateDisplay(Direct3DBackEnd, false);
  EXPECT_EQ(LastDisplayBackEnd(), Direct3DBackEnd);
}
