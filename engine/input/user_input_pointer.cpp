// KUserInput software pointer: the engine's 16 by 16 arrow, made into a picture of the current display
// back end on first use and drawn blended at the mouse position.
#include "engine/display/display.h"
#include "engine/display/graphic.h"
#include "engine/input/user_input.h"

namespace {

constexpr uint32_t W = 0xFFFFFFFFu, K = 0xFF000000u, o = 0;

// Lives as long as the program: the picture made from it keeps pointing at it.
uint32_t arrowPixels[16 * 16] = {
    W, W, o, o, o, o, o, o, o, o, o, o, o, o, o, o,  //
    W, K, W, o, o, o, o, o, o, o, o, o, o, o, o, o,  //
    W, K, K, W, o, o, o, o, o, o, o, o, o, o, o, o,  //
    W, K, K, K, W, o, o, o, o, o, o, o, o, o, o, o,  //
    W, K, K, K, K, W, o, o, o, o, o, o, o, o, o, o,  //
    W, K, K, K, K, K, W, o, o, o, o, o, o, o, o, o,  //
    W, K, K, K, K, K, K, W, o, o, o, o, o, o, o, o,  //
    W, K, K, K, K, K, K, K, W, o, o, o, o, o, o, o,  //
    W, K, K, K, K, K, K, K, K, W, o, o, o, o, o, o,  //
    W, K, K, K, K, K, K, K, W, o, o, o, o, o, o, o,  //
    W, K, K, K, K, K, W, W, o, o, o, o, o, o, o, o,  //
    W, K, K, K, K, K, W, o, o, o, o, o, o, o, o, o,  //
    W, K, K, W, K, W, o, o, o, o, o, o, o, o, o, o,  //
    W, K, W, o, W, o, o, o, o, o, o, o, o, o, o, o,  //
    W, W, o, o, o, o, o, o, o, o, o, o, o, o, o, o,  //
    o, o, o, o, o, o, o, o, o, o, o, o, o, o, o, o,  //
};

KGraphic* pointerPicture = nullptr;

}  // namespace

namespace KUserInput {

void CreatePointerSprite() {
  pointerPicture = CreateGraphic();
  if (pointerPicture) pointerPicture->CreateFromPixels(arrowPixels, 16, 16, false);
}

void FreePointerSprite() {
  delete pointerPicture;
  pointerPicture = nullptr;
}

void DrawPointerSprite() {
  if (!pointerPicture) CreatePointerSprite();
  if (pointerPicture) pointerPicture->BlendRect(0, 0, 16, 16, GetMouseX(), GetMouseY(), false, false);
}

}  // namespace KUserInput
