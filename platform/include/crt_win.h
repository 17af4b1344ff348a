// C run-time calls with the behaviour of the Windows run-time that the programs rely on.
// Explicit names: libc's own rand, clock and fopen stay untouched.
#pragma once
#include <stdio.h>

#define CRT_CLOCKS_PER_SEC 1000
#define CRT_RAND_MAX 0x7FFF

// Wall-clock milliseconds since the process started (the Windows clock(), not CPU time).
long CrtClock(void);
// The run-time's linear congruential generator: state * 214013 + 2531011, bits 16 to 30.
int CrtRand(void);
void CrtSrand(unsigned int seed);
// fopen on a Windows path (drive Z:, either separator, case-insensitive fallback); always binary.
FILE* CrtFopen(const char* windowsPath, const char* mode);
int CrtRemove(const char* windowsPath);
// Rewrites a Windows path in place in the form the host's own fopen takes (as CrtFopen resolves it);
// left as it is when it has no host form (a drive other than Z:), empty when that form does not fit in
// capacity bytes. Returns path.
char* CrtHostPath(char* path, size_t capacity);
// ASCII-only case helpers of the Windows run-time.
char* _strlwr(char* text);
char* _strupr(char* text);
int _stricmp(const char* a, const char* b);
int _strnicmp(const char* a, const char* b, size_t count);
