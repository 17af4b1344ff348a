// The Windows build's crt_win.h: the layer's explicit run-time names are the Windows run-time's own
// calls (its clock already counts wall-clock milliseconds, its fopen already takes Windows paths).
#pragma once
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#define CRT_CLOCKS_PER_SEC CLOCKS_PER_SEC
#define CRT_RAND_MAX RAND_MAX

inline long CrtClock(void) { return clock(); }
inline int CrtRand(void) { return rand(); }
inline void CrtSrand(unsigned int seed) { srand(seed); }
inline FILE* CrtFopen(const char* windowsPath, const char* mode) { return fopen(windowsPath, mode); }
inline int CrtRemove(const char* windowsPath) { return remove(windowsPath); }
