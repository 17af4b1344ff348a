// The WGL extensions the engine looks up through wglGetProcAddress: here only swap control.
#pragma once
#include "win_types.h"

typedef BOOL(WINAPI* PFNWGLSWAPINTERVALEXTPROC)(int interval);
