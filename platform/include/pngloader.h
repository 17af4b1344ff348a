// The classic picture loader: one current PNG image, loaded from a file, drawn into a device context.
#pragma once
#include <windows.h>

// Non-zero when the file was read as a PNG; it then replaces the current image. Zero keeps the old one.
BOOL DLL_LoadPNG(const char* path);
int DLL_GetImageHeight(void);
int DLL_GetImageWidth(void);
// The whole image at (0, 0), pixel for pixel, its alpha ignored; clipped to the device context.
void DLL_DrawPNG(HDC dc);
void DLL_FreeImage(void);
