// The shared message entry of the display window procedures.
#include "engine/display/engine_messages.h"

#include "engine/input/key_codes.h"

// The record is zeroed first, so fields an event leaves are 0, except keyCode, which starts as
// KeyNone.
void FillEventRecord(const EngineMessageContext& context, UINT message, WPARAM wParam, LPARAM lParam,
                     EngineEventRecord* r) {
  *r = EngineEventRecord();
  r->keyCode = KeyNone;
  r->message = message;
  r->lParam = int32_t(lParam);
  // The cursor is cut to 16 bits and sign-extended: 100 stays 100, but 40000 would become -25536.
  r->mouseX = int32_t(int16_t(context.mouseX));
  r->mouseY = int32_t(int16_t(context.mouseY));
  switch (message) {
    case WM_MOUSEMOVE:
      r->type = EventMouseMove;
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      r->type = EventButtonDown;
      r->button = message == WM_LBUTTONDOWN   ? MouseButtonLeft
                  : message == WM_RBUTTONDOWN ? MouseButtonRight
                                              : MouseButtonMiddle;
      break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      r->type = EventButtonUp;
      r->button = message == WM_LBUTTONUP   ? MouseButtonLeft
                  : message == WM_RBUTTONUP ? MouseButtonRight
                                            : MouseButtonMiddle;
      break;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
      // Only the left and right double-clicks are mapped; a middle double-click falls to default
      // and keeps type 0.
      r->type = EventDoubleClick;
      r->button = message == WM_LBUTTONDBLCLK ? MouseButtonLeft : MouseButtonRight;
      break;
    case WM_CHAR:
      r->type = EventChar;
      // Only the low byte of the character code is kept.
      r->keyByte = uint8_t(wParam & 0xFF);
      break;
    case WM_KEYDOWN:
    case WM_KEYUP:
      r->type = message == WM_KEYDOWN ? EventKeyDown : EventKeyUp;
      r->virtualKey = int32_t(wParam);
      r->keyCode = context.keyCodeOf ? context.keyCodeOf(int(wParam)) : KeyNone;
      // A key-down event takes bits 16 to 23 of lParam, the scan code; a key-up event takes the
      // low byte of the virtual key.
      r->keyByte = message == WM_KEYDOWN ? uint8_t((lParam >> 16) & 0xFF) : uint8_t(wParam & 0xFF);
      break;
    case WM_MOUSEWHEEL:
      r->type = EventWheel;
      // The high word of wParam is read as signed, so 0xFF88 gives -120, a turn towards the user.
      r->wheelDelta = int16_t(HIWORD(wParam));
      break;
    case WM_CONTEXTMENU:
      r->type = EventContextMenu;
      break;
    default:
      break;
  }
}

bool PassMessageToProgram(const EngineMessageContext& context, HWND window, UINT message, WPARAM wParam,
                          LPARAM lParam) {
  // A filter that returns false ends the message here: neither the handler nor the back end sees
  // it.
  if (context.filter && !context.filter(window, message, wParam, lParam)) return false;
  if (context.handler) {
    EngineEventRecord record;
    FillEventRecord(context, message, wParam, lParam, &record);
    // The input module gets the wheel delta before the handler runs, so the handler already sees
    // it there.
    if (message == WM_MOUSEWHEEL && context.setWheelDelta) context.setWheelDelta(record.wheelDelta);
    // With no handler set, the message goes on to the back end unless the filter swallowed it.
    if (!context.handler(&record)) return false;
  }
  return true;
}
