// The message entry shared by both displays' window procedures: the program's filter, then its event handler
// with an EngineEventRecord; either can swallow the message.
#pragma once
#include <windows.h>

#include "engine/display/display.h"

// What the entry needs from the display and the input module (KUserInput) for one message.
struct EngineMessageContext {
  MessageFilter filter;
  EventHandler handler;
  int mouseX;                          // cursor in client pixels of the input module's window
  int mouseY;
  int (*keyCodeOf)(int virtualKey);    // engine key code, KeyNone when none
  void (*setWheelDelta)(short delta);  // receives the wheel delta when the handler sees a wheel event
};

// Fills the record for a message the way the handler sees it.
void FillEventRecord(const EngineMessageContext& context, UINT message, WPARAM wParam, LPARAM lParam,
                     EngineEventRecord* record);
// True when the back end's own handling should follow; false when the filter or handler swallowed the message.
bool PassMessageToProgram(const EngineMessageContext& context, HWND window, UINT message, WPARAM wParam,
                          LPARAM lParam);
