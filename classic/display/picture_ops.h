// Classic pictures: each name is tried as a PNG through the picture loader, then as a BMP resource
// and a BMP file; the picture becomes an off-screen surface of the display's format, drawn by blits.
#pragma once

#include <ddraw.h>

// LoadPicture (platform_ops.h) takes the DirectDraw object as its device (none: DirectDrawObject).
// A relative name is a picture of the "gfx\" folder. A name that DataPath returned ends in "png"
// after a PNG load and in "bmp" after a BMP try; other names are only read. PNG pictures keep their own size; BMP pictures are
// stretched to a non-zero width and height. No colour key is set.

// DrawPicture (platform_ops.h) copies into the target surface it is given. In a window it returns 1
// and examines nothing. In full screen it waits for the blitter and returns the blit's result code;
// a lost surface rebuilds the pictures and returns DDERR_SURFACELOST (that draw is not repeated).

// The PNG when the character before the last is 'n' or 'N' and the loader reads it; else none.
IDirectDrawSurface* LoadPngPicture(const char* name);

// A surface of the loader's current image, with the image drawn into it; the image is freed.
IDirectDrawSurface* SurfaceFromPng();

// Stretches the rectangle of the bitmap over the whole surface (width or height 0: the bitmap's
// own). Returns the result of getting the surface's device context.
HRESULT CopyBitmapToSurface(IDirectDrawSurface* surface, HBITMAP bitmap, int x, int y, int width, int height);
