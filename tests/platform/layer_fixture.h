// A fixture that gives each layer test a fresh layer (no windows, empty queue, hooks off) on a desktop
// treated as having no window manager, and a window class whose procedure records what it receives.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <windows.h>

#include "platform/testing/testing_hooks.h"

class LayerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override { test_hooks::ResetLayer(); }

  // A visible window of the recording class; the style decides caption or pop-up.
  HWND MakeWindow(DWORD style = WS_POPUP | WS_VISIBLE, int width = 320, int height = 240);
  // Takes messages with PeekMessageA until one with this number arrives (dispatching the rest), or none is left.
  bool TakeUntil(UINT message, MSG* found);
  // Takes and dispatches messages until the condition holds; false when it still fails at the deadline,
  // generous for a loaded machine.
  bool PumpUntil(const std::function<bool()>& condition, int deadlineMs = 30000);


 public:
  static std::vector<MSG> received;  // every message the recording procedure saw
  static bool postQuitOnDestroy;
};
