// The classic picture loader, a library of its own: one current PNG image, loaded from a file, drawn
// into a device context. C names and the system's calling convention, so that a separately built
// library serves these calls.
#pragma once
#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

// Non-zero when the file was read as a PNG; it then replaces the current image. Zero keeps the old one.
BOOL WINAPI DLL_LoadPNG(const char* path);
int WINAPI DLL_GetImageHeight(void);
int WINAPI DLL_GetImageWidth(void);
// The whole image at (0, 0), pixel for pixel through SetPixel, its alpha ignored.
void WINAPI DLL_DrawPNG(HDC dc);
void WINAPI DLL_FreeImage(void);

#ifdef __cplusplus
}
#endif
