// The Windows shell: opening a document with the desktop's handler.
#pragma once
#include "win_types.h"

// verb "open" (or NULL) starts xdg-open on the file, without waiting; a result above 32 means started.
HINSTANCE ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory, INT show);
