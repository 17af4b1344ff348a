// GDI bitmaps and memory device contexts: BMP loading (from files and the program's resources) and the
// blits that copy a bitmap into a surface's device context. One RGB->pixel rule serves every write.
#pragma once
#include "win_types.h"

#define IMAGE_BITMAP 0
#define IMAGE_ICON 1
#define LR_DEFAULTCOLOR 0x00000000
#define LR_LOADFROMFILE 0x00000010
#define LR_CREATEDIBSECTION 0x00002000

#ifndef SRCCOPY
#define SRCCOPY 0x00CC0020u
#endif

typedef struct tagBITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  LPVOID bmBits;
} BITMAP, *LPBITMAP;

// name: a resource id (MAKEINTRESOURCE) or name of the instance's resources, or a file path with
// LR_LOADFROMFILE. Non-zero width or height stretch the picture to that size while loading.
HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int width, int height, UINT flags);
HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name);

// A memory device context holds one selected bitmap; SelectObject gives back the one it held before.
HDC CreateCompatibleDC(HDC dc);
HBITMAP SelectObject(HDC dc, HBITMAP bitmap);
BOOL DeleteDC(HDC dc);
BOOL DeleteObject(HBITMAP bitmap);
int GetObjectA(HBITMAP bitmap, int size, LPVOID info);  // fills a BITMAP
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop);
// Nearest-neighbour when the sizes differ; only SRCCOPY is supported.
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop);
