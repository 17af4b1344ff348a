// Draws a dialog in the layer's own look: a grey face, bevelled push buttons, square check boxes, round
// radio buttons, texts in the dialog font clipped to their controls as the system clips them, and static
// pictures; then presents it in the dialog's window.
#include <algorithm>
#include <vector>

#include "platform/win32/dialogs/dialog_font.h"
#include "platform/win32/dialogs/dialog_state.h"
#include "platform/win32/gdi/gdi_device_context.h"
#include "platform/win32/gdi/gdi_window_present.h"

namespace platform {
namespace {

// Colours are laid out as the canvas's 32-bit XRGB pixels: FaceColour has 0xC0 in each channel.
const uint32_t FaceColour = 0xC0C0C0, LightColour = 0xFFFFFF, ShadowColour = 0x808080, DarkColour = 0x000000,
               WhiteColour = 0xFFFFFF;
const int MarkSize = 11;  // the round mark; the square one is two pixels smaller
const int MarkGap = 4;    // between a mark and its text

// Half-open rectangle clipped to the view: x0 = -3, x1 = 2 writes only columns 0 and 1.
void FillRect(const PixelView& v, int x0, int y0, int x1, int y1, uint32_t color) {
  for (int y = std::max(y0, 0); y < std::min(y1, v.height); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, v.width); ++x) WritePixel(v, x, y, color);
}

// One-pixel edges along the inside of the rectangle. The bottom and right edges are drawn last, so
// the top-right and bottom-left corners take bottomRight.
void Frame(const PixelView& v, const RECT& r, uint32_t topLeft, uint32_t bottomRight) {
  FillRect(v, r.left, r.top, r.right, r.top + 1, topLeft);
  FillRect(v, r.left, r.top, r.left + 1, r.bottom, topLeft);
  FillRect(v, r.left, r.bottom - 1, r.right, r.bottom, bottomRight);
  FillRect(v, r.right - 1, r.top, r.right, r.bottom, bottomRight);
}

// Centres a glyph row vertically: a rectangle with top 10 and height 21 gives 10 + (21 - 8) / 2 =
// 16.
int TextTop(const RECT& r) { return int(r.top + (r.bottom - r.top - GlyphHeight) / 2); }

// Text at (x, y) of the view, drawn only inside the control's rectangle.
void DrawClippedText(const PixelView& v, const RECT& clip, int x, int y, const std::string& text) {
  int left = std::max(int(clip.left), 0), top = std::max(int(clip.top), 0);
  int right = std::min(int(clip.right), v.width), bottom = std::min(int(clip.bottom), v.height);
  if (right <= left || bottom <= top) return;
  // The copied view keeps the pitch but starts at the clip's corner with the clip's size, so
  // DrawText's own clipping trims the text to the control.
  PixelView inside = v;
  inside.bits = v.Row(top) + ptrdiff_t(left) * v.BytesPerPixel();
  inside.width = right - left;
  inside.height = bottom - top;
  DrawText(inside, x - left, y - top, text, DarkColour);
}

void PaintButton(const PixelView& v, const DialogControl& c, bool focused, bool pressed) {
  // Pressed swaps both bevels so that the button looks sunken.
  Frame(v, c.rect, pressed ? DarkColour : LightColour, pressed ? LightColour : DarkColour);
  RECT inner = {c.rect.left + 1, c.rect.top + 1, c.rect.right - 1, c.rect.bottom - 1};
  Frame(v, inner, pressed ? ShadowColour : FaceColour, pressed ? FaceColour : ShadowColour);
  // Centred over the whole rectangle; text wider than the button gives a negative offset, and the
  // inner clip cuts both sides.
  int x = int(c.rect.left + (c.rect.right - c.rect.left - TextWidth(c.text)) / 2);
  DrawClippedText(v, inner, x, TextTop(c.rect), c.text);
  if (focused) {
    RECT ring = {c.rect.left + 3, c.rect.top + 3, c.rect.right - 3, c.rect.bottom - 3};
    Frame(v, ring, ShadowColour, ShadowColour);
  }
}

// The classic round mark: a sunken ring (shadow and dark above left, light and face below right)
// around a white face, with a dot when chosen.
void PaintRound(const PixelView& v, int left, int top, bool checked) {
  const int c = MarkSize / 2;
  for (int y = 0; y < MarkSize; ++y)
    for (int x = 0; x < MarkSize; ++x) {
      int dx = x - c, dy = y - c, d2 = dx * dx + dy * dy;
      // True for pixels above the anti-diagonal through the centre, which take the shadowed
      // colours.
      bool upperLeft = dx + dy < 0;
      uint32_t color;
      // With c = 5: d2 above 30 is outside, 21 to 30 is the outer ring, 14 to 21 is the inner
      // ring, and d2 <= 2 is the 3 x 3 dot. Each r * r + r bound stands for radius r plus a half.
      if (d2 > c * c + c) continue;  // outside the circle: the face shows
      if (d2 > (c - 1) * (c - 1) + (c - 1)) color = upperLeft ? ShadowColour : LightColour;
      else if (d2 > (c - 2) * (c - 2) + (c - 2)) color = upperLeft ? DarkColour : FaceColour;
      else color = checked && d2 <= 2 ? DarkColour : WhiteColour;
      if (v.Contains(left + x, top + y)) WritePixel(v, left + x, top + y, color);
    }
}

void PaintSquare(const PixelView& v, int left, int top, bool checked) {
  const int size = MarkSize - 2;
  // A 9 x 9 box one row below the round mark's top, so both marks sit at the same centre.
  RECT box = {left, top + 1, left + size, top + 1 + size};
  FillRect(v, box.left, box.top, box.right, box.bottom, WhiteColour);
  Frame(v, box, ShadowColour, LightColour);
  if (!checked) return;
  // Two five-pixel diagonals, from (2, 2) to (6, 6) and from (6, 2) to (2, 6) inside the box,
  // sharing the centre pixel.
  for (int i = 0; i < 5; ++i) {  // a cross
    WritePixel(v, left + 2 + i, box.top + 2 + i, DarkColour);
    WritePixel(v, left + 6 - i, box.top + 2 + i, DarkColour);
  }
}

void PaintMark(const PixelView& v, const DialogControl& c, bool focused) {
  // The mark is centred vertically in the control, and its text starts MarkSize + MarkGap pixels
  // in.
  int left = int(c.rect.left), top = int(c.rect.top + (c.rect.bottom - c.rect.top - MarkSize) / 2);
  if (c.kind == ControlKind::RadioButton) PaintRound(v, left, top, c.checked);
  else PaintSquare(v, left, top, c.checked);
  int textX = left + MarkSize + MarkGap;
  RECT room = {textX, c.rect.top, c.rect.right, c.rect.bottom};
  DrawClippedText(v, room, textX, TextTop(c.rect), c.text);
  if (focused)
    Frame(v, RECT{textX - 2, c.rect.top, textX + TextWidth(c.text) + 2, c.rect.bottom}, ShadowColour, ShadowColour);
}

void PaintText(const PixelView& v, const DialogControl& c) {
  int width = TextWidth(c.text), x = int(c.rect.left);
  DWORD align = c.style & SS_TYPEMASK;
  if (align == SS_RIGHT) x = int(c.rect.right) - width;
  if (align == SS_CENTER) x = int(c.rect.left + (c.rect.right - c.rect.left - width) / 2);
  // Static text is drawn from the rectangle's top edge rather than centred as button labels are.
  DrawClippedText(v, c.rect, x, int(c.rect.top), c.text);
}

void PaintBitmap(const PixelView& v, const DialogControl& c) {
  if (!c.bitmap) return;
  // The pixel rows are width long, copied unscaled from the control's top-left corner and clipped
  // pixel by pixel.
  const HBITMAP__& b = *c.bitmap;
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x)
      if (v.Contains(int(c.rect.left) + x, int(c.rect.top) + y))
        WritePixel(v, int(c.rect.left) + x, int(c.rect.top) + y, b.pixels[size_t(y) * size_t(b.width) + size_t(x)]);
}

}  // namespace

int TextRoom(const DialogControl& c) {
  int width = int(c.rect.right - c.rect.left);
  // Matches PaintMark's layout: a check box 100 pixels wide leaves 100 - 11 - 4 = 85.
  if (c.kind == ControlKind::CheckBox || c.kind == ControlKind::RadioButton) return width - MarkSize - MarkGap;
  if (c.kind == ControlKind::PushButton) return width - 2;  // inside the outer bevel
  return width;
}

void PaintDialog(Dialog& dialog) {
  RECT client;
  if (!GetClientRect(dialog.window, &client) || client.right <= 0 || client.bottom <= 0) return;
  // The canvas is kept between paints and refilled with the face colour at the current client size
  // each time.
  static std::vector<uint32_t> canvas;
  canvas.assign(size_t(client.right) * size_t(client.bottom), FaceColour);
  PixelView v;
  v.bits = reinterpret_cast<uint8_t*>(canvas.data());
  v.width = int(client.right);
  v.height = int(client.bottom);
  v.pitch = v.width * 4;
  v.bitsPerPixel = 32;
  // Controls are painted in template order, so where they overlap a later control covers an
  // earlier one.
  for (size_t i = 0; i < dialog.controls.size(); ++i) {
    const DialogControl& c = dialog.controls[i];
    bool focused = int(i) == dialog.focus;
    switch (c.kind) {
      case ControlKind::PushButton:
        PaintButton(v, c, focused, int(i) == dialog.pressed);
        break;
      case ControlKind::CheckBox:
      case ControlKind::RadioButton:
        PaintMark(v, c, focused);
        break;
      case ControlKind::Text:
        PaintText(v, c);
        break;
      case ControlKind::Bitmap:
        PaintBitmap(v, c);
        break;
    }
  }
  PresentPixels(dialog.window, v);
  // Cleared only after presenting, so RunLoop repaints again only once input or an item call sets
  // dirty.
  dialog.dirty = false;
}

}  // namespace platform
