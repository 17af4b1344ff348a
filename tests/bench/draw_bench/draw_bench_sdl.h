// The benchmark's reference: the stage frame drawn with SDL2's own renderer (SDL_RenderCopy), accelerated
// (against the OpenGL display) or software (against the Direct3D display).
#pragma once
#include <string>

#include "draw_bench_scene.h"

namespace draw_bench {

// Medians of the frame times and the name of the renderer SDL chose; false when none could be made.
bool RunSdlRenderer(bool software, Medians* medians, std::string* driver);

}  // namespace draw_bench
