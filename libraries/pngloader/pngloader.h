// The classic picture loader, a library of its own: one current PNG image, loaded from a file, drawn
// into a device context. C names and the system's calling convention, so that a separately built
// library serves these calls.
#pragma once
#include <windows.h>

// The library's own Windows build marks these as its exports; callers see plain declarations.
#ifndef PNGLOADER_API
#define PNGLOADER_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Non-zero when the file was read as a PNG; it then replaces the current image. Zero keeps the old one.
PNGLOADER_API BOOL WINAPI DLL_LoadPNG(const char* path);
PNGLOADER_API int WINAPI DLL_GetImageHeight(void);
PNGLOADER_API int WINAPI DLL_GetImageWidth(void);
// The whole image at (0, 0), pixel for pixel through SetPixel, its alpha ignored.
PNGLOADER_API void WINAPI DLL_DrawPNG(HDC dc);
PNGLOADER_API void WINAPI DLL_FreeImage(void);

#ifdef __cplusplus
}
#endif
