// Draws a dialog in the layer's own look: a grey face, bevelled push buttons, check boxes, radio buttons,
// texts in the dialog font and static pictures, then presents it in the dialog's window.
#include <algorithm>
#include <vector>

#include "platform/win32/dialogs/dialog_font.h"
#include "platform/win32/dialogs/dialog_state.h"
#include "platform/win32/gdi/gdi_device_context.h"
#include "platform/win32/gdi/gdi_window_present.h"

namespace platform {
namespace {

const uint32_t kFace = 0xC0C0C0, kLight = 0xFFFFFF, kShadow = 0x808080, kDark = 0x000000, kWhite = 0xFFFFFF;

void FillRect(const PixelView& v, int x0, int y0, int x1, int y1, uint32_t color) {
  for (int y = std::max(y0, 0); y < std::min(y1, v.height); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, v.width); ++x) WritePixel(v, x, y, color);
}

void Frame(const PixelView& v, const RECT& r, uint32_t topLeft, uint32_t bottomRight) {
  FillRect(v, r.left, r.top, r.right, r.top + 1, topLeft);
  FillRect(v, r.left, r.top, r.left + 1, r.bottom, topLeft);
  FillRect(v, r.left, r.bottom - 1, r.right, r.bottom, bottomRight);
  FillRect(v, r.right - 1, r.top, r.right, r.bottom, bottomRight);
}

int TextTop(const RECT& r) { return int(r.top + (r.bottom - r.top - kGlyphHeight) / 2); }

void PaintButton(const PixelView& v, const DialogControl& c, bool focused, bool pressed) {
  Frame(v, c.rect, pressed ? kDark : kLight, pressed ? kLight : kDark);
  RECT inner = {c.rect.left + 1, c.rect.top + 1, c.rect.right - 1, c.rect.bottom - 1};
  Frame(v, inner, pressed ? kShadow : kFace, pressed ? kFace : kShadow);
  int x = int(c.rect.left + (c.rect.right - c.rect.left - TextWidth(c.text)) / 2);
  DrawText(v, x, TextTop(c.rect), c.text, kDark);
  if (focused) {
    RECT ring = {c.rect.left + 3, c.rect.top + 3, c.rect.right - 3, c.rect.bottom - 3};
    Frame(v, ring, kShadow, kShadow);
  }
}

void PaintMark(const PixelView& v, const DialogControl& c, bool focused) {
  int size = 9, left = int(c.rect.left), top = int(c.rect.top + (c.rect.bottom - c.rect.top - size) / 2);
  RECT box = {left, top, left + size, top + size};
  FillRect(v, box.left, box.top, box.right, box.bottom, kWhite);
  Frame(v, box, kShadow, kLight);
  if (c.checked && c.kind == ControlKind::CheckBox) {
    for (int i = 0; i < 5; ++i) {  // a cross
      WritePixel(v, left + 2 + i, top + 2 + i, kDark);
      WritePixel(v, left + 6 - i, top + 2 + i, kDark);
    }
  } else if (c.checked) {
    FillRect(v, left + 3, top + 3, left + 6, top + 6, kDark);
  }
  int textX = left + size + 4;
  DrawText(v, textX, TextTop(c.rect), c.text, kDark);
  if (focused) Frame(v, RECT{textX - 2, c.rect.top, textX + TextWidth(c.text) + 2, c.rect.bottom}, kShadow, kShadow);
}

void PaintText(const PixelView& v, const DialogControl& c) {
  int width = TextWidth(c.text), x = int(c.rect.left);
  DWORD align = c.style & SS_TYPEMASK;
  if (align == SS_RIGHT) x = int(c.rect.right) - width;
  if (align == SS_CENTER) x = int(c.rect.left + (c.rect.right - c.rect.left - width) / 2);
  DrawText(v, x, int(c.rect.top), c.text, kDark);
}

void PaintBitmap(const PixelView& v, const DialogControl& c) {
  if (!c.bitmap) return;
  const HBITMAP__& b = *c.bitmap;
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x)
      if (v.Contains(int(c.rect.left) + x, int(c.rect.top) + y))
        WritePixel(v, int(c.rect.left) + x, int(c.rect.top) + y, b.pixels[size_t(y) * size_t(b.width) + size_t(x)]);
}

}  // namespace

void PaintDialog(Dialog& dialog) {
  RECT client;
  if (!GetClientRect(dialog.window, &client) || client.right <= 0 || client.bottom <= 0) return;
  static std::vector<uint32_t> canvas;
  canvas.assign(size_t(client.right) * size_t(client.bottom), kFace);
  PixelView v;
  v.bits = reinterpret_cast<uint8_t*>(canvas.data());
  v.width = int(client.right);
  v.height = int(client.bottom);
  v.pitch = v.width * 4;
  v.bitsPerPixel = 32;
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
  dialog.dirty = false;
}

}  // namespace platform
