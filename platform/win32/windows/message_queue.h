// The thread's message queue inside the layer: posted messages, deferred sent messages and the quit flag.
#pragma once
#include <windows.h>

namespace platform {

// A message the layer sends on the Windows side (activation): dispatched inside the next
// PeekMessageA/GetMessageA before any posted message, and not counted as the message taken.
void QueueSentMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Moves every waiting SDL event into the queue and the key-state table.
void PumpSdlEvents();
void ResetQueue();
// How many times a GetMessageA of any thread has found nothing to take and begun to wait.
unsigned MessageWaitsBegun();

}  // namespace platform
