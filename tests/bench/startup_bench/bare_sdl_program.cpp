// The bare SDL2 programs the editions' start-up is measured against. "gl": a full-screen GL window, the
// given BMP pictures decoded, the first drawn and presented once. "surface": a small grey window (the
// launcher's part), and on Return the given PNG pictures decoded, as quarvel does then, and a full-screen
// window showing the first. Both then wait until they are ended.
#include <SDL.h>
#include <SDL_opengl.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

SDL_Surface* DecodeBmp(const char* path) {
  SDL_Surface* loaded = SDL_LoadBMP(path);
  if (!loaded) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R, G, B, A
  SDL_FreeSurface(loaded);
  return rgba;
}

SDL_Surface* DecodePng(const char* path) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path)) return nullptr;
  image.format = PNG_FORMAT_BGRA;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, int(image.width), int(image.height), 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
  if (!surface || !png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
    png_image_free(&image);
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

void WaitUntilEnded() {
  SDL_Event event;
  while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
  }
}

int RunGl(const std::vector<SDL_Surface*>& pictures) {
  SDL_Window* window = SDL_CreateWindow("bare gl", 0, 0, 800, 600, SDL_WINDOW_OPENGL | SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) return 1;
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const SDL_Surface* first = pictures.front();
  // Rows go bottom-up in GL: start at the top and step down.
  glRasterPos2f(-1, 1);
  glPixelZoom(float(width) / float(first->w), -float(height) / float(first->h));
  glPixelStorei(GL_UNPACK_ROW_LENGTH, first->pitch / 4);
  glDrawPixels(first->w, first->h, GL_RGBA, GL_UNSIGNED_BYTE, first->pixels);
  SDL_GL_SwapWindow(window);
  WaitUntilEnded();
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  return 0;
}

bool Show(SDL_Window* window, SDL_Surface* picture) {
  SDL_Surface* target = SDL_GetWindowSurface(window);
  return target && SDL_BlitScaled(picture, nullptr, target, nullptr) == 0 && SDL_UpdateWindowSurface(window) == 0;
}

bool DecodeAll(char** paths, int count, bool bmp, std::vector<SDL_Surface*>* pictures) {
  for (int i = 0; i < count; ++i) {
    SDL_Surface* picture = bmp ? DecodeBmp(paths[i]) : DecodePng(paths[i]);
    if (!picture) {
      std::fprintf(stderr, "bare_sdl_program: cannot decode %s\n", paths[i]);
      return false;
    }
    pictures->push_back(picture);
  }
  return true;
}

int RunSurface(char** paths, int count, std::vector<SDL_Surface*>* pictures) {
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) return 1;
  SDL_Window* launcher = SDL_CreateWindow("bare launcher", (desktop.w - 320) / 2, (desktop.h - 240) / 2, 320, 240, 0);
  SDL_Surface* face = launcher ? SDL_GetWindowSurface(launcher) : nullptr;
  if (!face || SDL_FillRect(face, nullptr, SDL_MapRGB(face->format, 192, 192, 192)) != 0 ||
      SDL_UpdateWindowSurface(launcher) != 0)
    return 1;
  SDL_Event event;
  while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_RETURN) break;
  }
  SDL_DestroyWindow(launcher);
  if (!DecodeAll(paths, count, false, pictures)) return 1;
  SDL_Window* game = SDL_CreateWindow("bare game", 0, 0, 800, 600, SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (!game || !Show(game, pictures->front())) return 1;
  WaitUntilEnded();
  SDL_DestroyWindow(game);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || (std::strcmp(argv[1], "gl") != 0 && std::strcmp(argv[1], "surface") != 0)) {
    std::fprintf(stderr, "usage: bare_sdl_program gl|surface PICTURE...\n");
    return 2;
  }
  const bool gl = std::strcmp(argv[1], "gl") == 0;
  // The window's own X11 framebuffer, as the layer presents: SDL would otherwise load GL for it.
  if (!gl) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  std::vector<SDL_Surface*> pictures;
  int result = 1;
  if (!gl)
    result = RunSurface(argv + 2, argc - 2, &pictures);
  else if (DecodeAll(argv + 2, argc - 2, true, &pictures))
    result = RunGl(pictures);
  for (SDL_Surface* picture : pictures) SDL_FreeSurface(picture);
  SDL_Quit();
  return result;
}
