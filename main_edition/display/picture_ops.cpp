// LoadPicture, DrawPicture and DeletePicture over KGraphic: pure blue is the colour key of every load,
// and every draw goes into the frame on the display (the target is for editions with surfaces).
#include "main_edition/display/picture_ops.h"

#include <cstring>
#include <vector>

#include "engine/display/display.h"

PictureHandle LoadPicture(void* /*device*/, const char* name, int /*width*/, int /*height*/) {
  KGraphic* graphic = CreateGraphic();
  if (!graphic || !name) {
    delete graphic;
    return nullptr;
  }
  graphic->SetTransparentColor(true, 0, 0, 255);
  // The OpenGL loader may lower the name in place; the caller's text stays untouched.
  std::vector<char> path(name, name + std::strlen(name) + 1);
  if (!graphic->LoadFromFile(path.data(), true, true)) {
    delete graphic;
    return nullptr;
  }
  return HandleOf(graphic);
}

bool DrawPicture(PictureHandle source, PictureHandle /*target*/, int sourceX, int sourceY, int destX, int destY,
                 int width, int height, bool keyed) {
  KGraphic* graphic = GraphicOf(source);
  if (!graphic || width == 0 || height == 0) return true;
  const float x1 = float(sourceX), y1 = float(sourceY);
  const float x2 = float(sourceX + width), y2 = float(sourceY + height);
  if (keyed) {
    graphic->BlendRect(x1, y1, x2, y2, short(destX), short(destY), false, false);
  } else {
    graphic->CopyRect(x1, y1, x2, y2, short(destX), short(destY), false, false);
  }
  return true;
}

void DeletePicture(PictureHandle picture) { delete GraphicOf(picture); }
