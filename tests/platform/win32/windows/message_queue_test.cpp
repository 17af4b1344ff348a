// The message model: one message per PeekMessageA, sent before posted, WM_PAINT until validated, the close
// chain, keys as messages and as key state, mouse messages, and GetMessageA waiting for focus.
#include <chrono>
#include <thread>

#include "tests/platform/layer_fixture.h"

// After TakeUntil returns the WM_USER post with wParam 1, the very next removal must be the second
// post, so each PeekMessageA with PM_REMOVE takes exactly one message and keeps posting order.
TEST_F(LayerTest, PostedMessagesArriveOneAtATimeAndDispatchToTheProcedure) {
  HWND w = MakeWindow();
  PostMessageA(w, WM_USER, 1, 2);
  PostMessageA(w, WM_USER + 1, 3, 4);
  MSG msg;
  ASSERT_TRUE(TakeUntil(WM_USER, &msg));
  EXPECT_EQ(msg.wParam, 1u);
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, UINT(WM_USER + 1));
  // Cleared so that the size check below counts only the procedure calls made by this one
  // dispatch.
  received.clear();
  DispatchMessageA(&msg);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].lParam, 4);
}

// A new window has a pending paint that two removals in a row both return, so WM_PAINT is not a
// queue entry taken once but is produced again on each removal until something validates the
// window.
TEST_F(LayerTest, PaintIsSynthesisedUntilValidatedAndUpdateWindowSendsIt) {
  HWND w = MakeWindow();
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, UINT(WM_PAINT));
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, UINT(WM_PAINT));  // not validated yet
  DispatchMessageA(&msg);                 // default handling validates
  // Once the start-up paint is validated nothing else may be waiting, so any stray posted message
  // would fail here.
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  InvalidateRect(w, nullptr, FALSE);
  received.clear();
  // UpdateWindow must call the procedure directly: received holds the WM_PAINT without any message
  // being taken from the queue.
  UpdateWindow(w);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].message, UINT(WM_PAINT));
}

TEST_F(LayerTest, CloseBoxLeadsToDestroyAndQuit) {
  HWND w = MakeWindow();
  test_hooks::InjectCloseRequest(w);
  MSG msg;
  ASSERT_TRUE(TakeUntil(WM_CLOSE, &msg));
  DispatchMessageA(&msg);  // DefWindowProcA destroys, the procedure posts quit on WM_DESTROY
  // The window must already be gone when the dispatch returns, so the destroy runs inside that
  // dispatch and is not queued for later.
  EXPECT_FALSE(IsWindow(w));
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, UINT(WM_QUIT));
  EXPECT_EQ(msg.wParam, 7u);
  // Only one WM_QUIT is posted, and nothing follows it in the queue.
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(LayerTest, InjectedKeysAreMessagesWithScanCodesAndKeyState) {
  HWND w = MakeWindow();
  struct Case {
    UINT injected;
    WPARAM messageKey;
    int scanCode;
    bool extended;
  };
  // Each case gives the key to inject, the wParam the message must carry, the byte expected in
  // lParam bits 16 to 23 and whether bit 24 is set; the side-specific keys VK_LSHIFT and
  // VK_RCONTROL must arrive as the generic VK_SHIFT and VK_CONTROL.
  const Case cases[] = {{VK_LEFT, VK_LEFT, 0x4B, true},
                        {'A', 'A', 0x1E, false},
                        {VK_LSHIFT, VK_SHIFT, 0x2A, false},
                        {VK_RCONTROL, VK_CONTROL, 0x1D, true},
                        {VK_RETURN, VK_RETURN, 0x1C, false}};
  for (const Case& c : cases) {
    test_hooks::InjectKey(w, c.injected, true);
    // The key state is seen without taking any message, as in a busy wait.
    EXPECT_TRUE(GetAsyncKeyState(int(c.injected)) & 0x8000) << c.injected;
    MSG msg;
    ASSERT_TRUE(TakeUntil(WM_KEYDOWN, &msg)) << c.injected;
    EXPECT_EQ(msg.wParam, c.messageKey);
    EXPECT_EQ((msg.lParam >> 16) & 0xFF, c.scanCode);
    EXPECT_EQ(((msg.lParam >> 24) & 1) != 0, c.extended);
    test_hooks::InjectKey(w, c.injected, false);
    ASSERT_TRUE(TakeUntil(WM_KEYUP, &msg));
    // The whole value must be 0 after the key-up, so neither the high bit nor any other bit may
    // remain.
    EXPECT_EQ(GetAsyncKeyState(int(c.injected)), 0);
  }
}

// Only right shift is pressed. The generic code must also read as down and the left code as up,
// and a code far outside the key range gives 0 rather than failing.
TEST_F(LayerTest, SidesOfShiftAreToldApartAndGenericReportsEither) {
  HWND w = MakeWindow();
  test_hooks::InjectKey(w, VK_RSHIFT, true);
  EXPECT_TRUE(GetAsyncKeyState(VK_RSHIFT) & 0x8000);
  EXPECT_TRUE(GetAsyncKeyState(VK_SHIFT) & 0x8000);
  EXPECT_FALSE(GetAsyncKeyState(VK_LSHIFT) & 0x8000);
  // 9999 is out of range for any key code, so this only checks that such a query gives 0.
  EXPECT_EQ(GetAsyncKeyState(9999), 0);
}

TEST_F(LayerTest, TranslateMessagePostsCharacters) {
  HWND w = MakeWindow();
  test_hooks::InjectKey(w, 'Q', true);
  MSG msg;
  ASSERT_TRUE(TakeUntil(WM_KEYDOWN, &msg));
  // TranslateMessage returns true and posts a WM_CHAR. With no shift held, the injected virtual
  // key 'Q' must give a lowercase 'q'.
  EXPECT_TRUE(TranslateMessage(&msg));
  ASSERT_TRUE(TakeUntil(WM_CHAR, &msg));
  EXPECT_EQ(msg.wParam, WPARAM('q'));
}

TEST_F(LayerTest, MouseMovesButtonsDoubleClicksAndWheel) {
  HWND w = MakeWindow();
  test_hooks::InjectMouseMove(w, 10, 20);
  MSG msg;
  ASSERT_TRUE(TakeUntil(WM_MOUSEMOVE, &msg));
  // GET_X_LPARAM and GET_Y_LPARAM read the signed low and high words of lParam, which hold the
  // client position.
  EXPECT_EQ(GET_X_LPARAM(msg.lParam), 10);
  EXPECT_EQ(GET_Y_LPARAM(msg.lParam), 20);
  POINT p;
  // The cursor position must follow the injected move; only x is compared.
  GetCursorPos(&p);
  EXPECT_EQ(p.x, 10);
  test_hooks::InjectMouseButton(w, 1, true);
  ASSERT_TRUE(TakeUntil(WM_LBUTTONDOWN, &msg));
  // The test expects button 1 to give WM_LBUTTONDOWN, and button 3 with the extra argument 2 to
  // give WM_MBUTTONDBLCLK.
  test_hooks::InjectMouseButton(w, 3, true, 2);
  ASSERT_TRUE(TakeUntil(WM_MBUTTONDBLCLK, &msg));
  test_hooks::InjectWheel(w, -1);
  ASSERT_TRUE(TakeUntil(WM_MOUSEWHEEL, &msg));
  // One notch of -1 must give a delta of -WHEEL_DELTA, that is, -120.
  EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(msg.wParam), -WHEEL_DELTA);
}

TEST_F(LayerTest, FocusChangesAreSentActivationAndGetMessageWaitsForFocus) {
  HWND w = MakeWindow();
  EXPECT_EQ(GetForegroundWindow(), w);
  MSG msg;
  TakeUntil(WM_NULL, &msg);  // drain start-up messages
  received.clear();
  test_hooks::SimulateFocusLoss(w);
  // Focus loss must not leave a WM_ACTIVATEAPP in the queue; it has to be sent straight to the
  // procedure instead, as the received checks below show.
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message == WM_ACTIVATEAPP);
  ASSERT_FALSE(received.empty());
  EXPECT_EQ(received.back().message, UINT(WM_ACTIVATEAPP));
  EXPECT_EQ(received.back().wParam, 0u);
  EXPECT_EQ(GetForegroundWindow(), nullptr);

  // The focus comes back only once GetMessageA has nothing to take and waits.
  const unsigned waitsBefore = test_hooks::MessageWaitsBegun();
  bool waited = false;
  // The helper polls the wait counter every millisecond for up to 30 seconds and then restores
  // focus whatever happened, so the main loop ends even if GetMessageA never blocked; waited
  // records which case occurred.
  std::thread later([w, waitsBefore, &waited] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (test_hooks::MessageWaitsBegun() == waitsBefore && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    waited = test_hooks::MessageWaitsBegun() != waitsBefore;
    test_hooks::SimulateFocusGain(w);
  });
  // The main loop's 60-second limit is longer than the helper's 30 seconds, so the focus gain
  // arrives before the loop gives up. GetMessageA blocks here once the queue is empty, and that
  // wait is what the helper is watching for.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (GetForegroundWindow() != w && std::chrono::steady_clock::now() < deadline) {
    if (GetMessageA(&msg, nullptr, 0, 0)) DispatchMessageA(&msg);
  }
  // The join comes before waited is read, so the helper's write to it is complete and visible.
  later.join();
  EXPECT_TRUE(waited) << "GetMessageA never waited";
  EXPECT_EQ(GetForegroundWindow(), w);
}

TEST_F(LayerTest, MinimisedWindowIsIconicAndNotForeground) {
  HWND w = MakeWindow();
  // Minimising must both make the window iconic and drop it from the foreground, and restoring
  // must bring back both.
  ShowWindow(w, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(w));
  EXPECT_EQ(GetForegroundWindow(), nullptr);
  ShowWindow(w, SW_SHOWNORMAL);
  EXPECT_FALSE(IsIconic(w));
  EXPECT_EQ(GetForegroundWindow(), w);
}

TEST_F(LayerTest, WindowUserDataHoldsAPointer) {
  HWND w = MakeWindow(WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
  int object = 0;
  // The stored pointer must come back unchanged; object stays on the stack for the whole check.
  SetWindowLongPtrA(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&object));
  EXPECT_EQ(reinterpret_cast<int*>(GetWindowLongPtrA(w, GWLP_USERDATA)), &object);
}

TEST_F(LayerTest, ACaptionChangeReadsBack) {
  HWND w = MakeWindow(WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
  SetWindowTextA(w, "Quarvel is Loading...");
  char title[64];
  GetWindowTextA(w, title, sizeof title);
  EXPECT_STREQ(title, "Quarvel is Loading...");
}

// The create call must return nullptr and not make a window when the class name was never
// registered.
TEST_F(LayerTest, AWindowOfAnUnknownClassIsNotMade) {
  EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
}
