// The display factory's back-end integer: 0 makes Direct3D displays and pictures, any other value
// OpenGL ones.
#include <gtest/gtest.h>

#include <memory>

#include "engine/direct3d/display_d3d.h"
#include "engine/direct3d/graphic_d3d.h"
#include "engine/display/display.h"
#include "engine/opengl/display_gl.h"
#include "engine/opengl/graphic_gl.h"

namespace {

TEST(DisplayFactory, AnyNonZeroBackEndIsOpenGL) {
  struct Case {
    int backEnd;
    bool openGL;
  };
  // As a display's game mode would: an OpenGL picture made before it tells the player so in a box.
  KGraphicGL::SetScreenSize(800, 600, 32);
  for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{-1, true}}) {
    SCOPED_TRACE(c.backEnd);
    std::unique_ptr<KDisplay> display(CreateDisplay(c.backEnd, false));
    ASSERT_NE(display, nullptr);
    std::unique_ptr<KGraphic> graphic(CreateGraphic());
    EXPECT_EQ(dynamic_cast<KDisplayGL*>(display.get()) != nullptr, c.openGL);
    EXPECT_EQ(dynamic_cast<KDisplayD3D*>(display.get()) != nullptr, !c.openGL);
    EXPECT_EQ(dynamic_cast<KGraphicGL*>(graphic.get()) != nullptr, c.openGL);
    EXPECT_EQ(dynamic_cast<KGraphicD3D*>(graphic.get()) != nullptr, !c.openGL);
  }
  KGraphicGL::SetScreenSize(0, 0, 0);
}

}  // namespace
