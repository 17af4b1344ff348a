// The engine's message box: modal, OK only, owned by the foreground window.
#pragma once

void ShowMessage(const char* caption, const char* text);
