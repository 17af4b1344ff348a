// InitializeDdraw's choice of back end: OpenGL where it is accelerated, Direct3D where OpenGL is the
// generic software renderer, both opened at 800 x 600.
#include <gtest/gtest.h>

#include "engine/direct3d/display_d3d.h"
#include "engine/opengl/display_gl.h"
#include "main_edition/display/game_display.h"
#include "platform/testing/testing_hooks.h"

namespace {

class GameDisplayTest : public ::testing::Test {
 protected:
  void TearDown() override {
    delete GameDisplay;
    GameDisplay = nullptr;
    test_hooks::ResetLayer();
  }
};

TEST_F(GameDisplayTest, AnAcceleratedOpenGLDisplayIsKept) {
  ASSERT_TRUE(InitializeDdraw());
  EXPECT_NE(dynamic_cast<KDisplayGL*>(GameDisplay), nullptr);
  EXPECT_EQ(GameDisplay->GetWidth(), 800);
  EXPECT_EQ(GameDisplay->GetHeight(), 600);
}

TEST_F(GameDisplayTest, TheGenericRendererFallsBackToDirect3D) {
  test_hooks::ReportGenericRenderer(true);
  ASSERT_TRUE(InitializeDdraw());
  EXPECT_NE(dynamic_cast<KDisplayD3D*>(GameDisplay), nullptr);
  EXPECT_EQ(GameDisplay->GetWidth(), 800);
  EXPECT_EQ(GameDisplay->GetHeight(), 600);
  GameDisplay->PresentFrame(true, true);
  EXPECT_FALSE(GameDisplay->IsCloseRequested());
}

}  // namespace
