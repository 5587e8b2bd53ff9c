/*
 * Opens the window with its OpenGL ES 3 context and maps between three measures: SDL's window
 * points, drawable pixels, and the game's screen centred within those pixels. Points and pixels
 * differ on a high-density display, so sizes and pointer positions are converted by the ratio of
 * the two. Members are destroyed in reverse order: context, window, then SDL itself.
 */
#include "engine/platform/desktop/Window.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/platform/ScreenSize.h"
#include "engine/platform/desktop/QuietDrivers.h"
#include "engine/render/Bitmap.h"

namespace quillon {
namespace {

constexpr glm::ivec2 kSmallestSize{180, 320};

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

/// 9:16, leaving room for the title bar.
glm::ivec2 SizeForDisplay() {
  // These bounds stay in use if SDL cannot tell the display's own.
  SDL_Rect usable{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &usable);
  // On a usable area of 1920x1080 the units are 60, 213 and 120; the least, 60, gives a window of
  // 540x960.
  const int unit = std::min({usable.h * 9 / 10 / 16, usable.w / 9, 1920 / 16});
  return {9 * unit, 16 * unit};
}

}  // namespace

Window::Library::Library() {
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Through GLX, a missing driver would end the process from inside Xlib.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
  const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
  // The default priority leaves the last word to a driver named in the SDL_VIDEODRIVER environment
  // variable.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
  const QuietDrivers quiet;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
  // SDL may begin with text input on; it should wait until the platform asks for it.
  SDL_StopTextInput();
}

Window::Library::~Library() { SDL_Quit(); }

Window::Window(const char* title, std::optional<glm::ivec2> size)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(bits, 8);
  }
  const glm::ivec2 wanted = size ? *size : SizeForDisplay();
  const QuietDrivers quiet;
  window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.x, wanted.y,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  // The context also stays null when the window could not be made, so one test covers both.
  if (!context_) Fail("OpenGL ES 3 is not available");
  SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);
  SDL_SetWindowMaximumSize(window_.get(), kLongestScreenSide, kLongestScreenSide);
  SDL_GL_SetSwapInterval(1);
}

void Window::SetIcon(Bitmap icon) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  // SDL makes its own copy of the icon. Until then the surface only borrows the bitmap's pixels,
  // which live to the end of this call.
  SDL_SetWindowIcon(window_.get(), surface);
  SDL_FreeSurface(surface);
}

bool Window::IsMinimised() const {
  return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

// Centred in a window that has not yet been taken back within the largest size.
Viewport Window::GameViewport() const {
  const glm::ivec2 window = PixelSize(), drawn = glm::min(window, glm::ivec2(kLongestScreenSide));
  Viewport viewport = Viewport::Within(drawn);
  viewport.origin += (window - drawn) / 2;
  return viewport;
}

// A window manager may heed the largest size, but nothing makes it, and the drawing buffers follow the window.
void Window::KeepWithinLongestSide() {
  const glm::ivec2 pixels = PixelSize();
  const int longest = std::max(pixels.x, pixels.y);
  if (longest <= kLongestScreenSide) return;
  glm::ivec2 points;
  SDL_GetWindowSize(window_.get(), &points.x, &points.y);
  // The limit is in pixels but SDL takes points, so the points shrink by the pixels' ratio. A
  // window of 8192x4096 points with 16384x8192 pixels is halved to 4096x2048 points. The lower
  // bound keeps a very thin window from losing a side.
  const glm::ivec2 within =
      glm::max(glm::ivec2(1), glm::ivec2(glm::vec2(points) * (float(kLongestScreenSide) / longest)));
  SDL_SetWindowSize(window_.get(), within.x, within.y);
}

glm::vec2 Window::ToGameScreen(int x, int y) const {
  glm::ivec2 points;
  SDL_GetWindowSize(window_.get(), &points.x, &points.y);
  // SDL counts y down from the top, so it is flipped, and the half aims at the middle of the
  // point. With 960 points over 1920 pixels, y = 0 becomes 959.5 * 2 = 1919.
  const glm::vec2 pixel = (glm::vec2(x, points.y - 1 - y) + 0.5f) * glm::vec2(PixelSize()) / glm::vec2(points);
  return pixel - glm::vec2(GameViewport().origin);
}

void Window::Present() const { SDL_GL_SwapWindow(window_.get()); }

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  return size;
}

}  // namespace quillon
