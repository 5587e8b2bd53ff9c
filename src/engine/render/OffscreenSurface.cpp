/*
 * Draws frames into a framebuffer of its own behind a hidden window and reads them back. The first
 * Draw opens the context; later ones make it current again, resize the buffers if the size has
 * changed, render, and wait for the result. Capture builds on Draw and SavePng on Capture, so a
 * frame takes the same path whichever is called.
 */
#include "engine/render/OffscreenSurface.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Viewport.h"
#include "engine/render/Renderer.h"

namespace quillon {
namespace {

[[noreturn]] void FailToStart() {
  throw std::runtime_error(std::string("cannot draw without a display: ") + SDL_GetError());
}

/// Once in a process, and for good: the driver keeps memory that only unloading it would strand, where leak checkers
/// report it, and loading it afresh for every surface would only cost time.
void LoadDriver() {
  // The result is kept even when it is false, so after one failure every later call throws as
  // well.
  static const bool loaded = [] {
    // SDL reads this hint as the video subsystem starts, so it has to be set first.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    return SDL_GL_LoadLibrary(nullptr) == 0;
  }();
  if (!loaded) FailToStart();
}

}  // namespace

struct OffscreenSurface::Context {
  ~Context() {
    if (gl) {
      // The renderer is destroyed while its context is current, then the context, then the window
      // it was made for. The tests let a context that only partly opened be cleaned up too.
      SDL_GL_MakeCurrent(window, gl);
      renderer.reset();
      SDL_GL_DeleteContext(gl);
    }
    if (window) SDL_DestroyWindow(window);
  }

  void Open(const AssetFiles& files) {
    LoadDriver();
    // One pixel is enough, because frames go to the framebuffer and not to the window.
    window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    gl = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!gl) FailToStart();
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &color);
    glGenRenderbuffers(1, &stencil);
    renderer.emplace(files);
  }

  void Resize(glm::ivec2 wanted) {
    if (wanted == size) return;
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
      glBindRenderbuffer(GL_RENDERBUFFER, buffer);
      glRenderbufferStorage(GL_RENDERBUFFER, format, wanted.x, wanted.y);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(stencil, GL_STENCIL_INDEX8, GL_STENCIL_ATTACHMENT);
    if (glGetError() != GL_NO_ERROR || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      throw std::runtime_error("cannot draw a frame of " + std::to_string(wanted.x) + "x" + std::to_string(wanted.y));
    }
    size = wanted;
  }

  SDL_Window* window = nullptr;
  SDL_GLContext gl = nullptr;
  GLuint framebuffer = 0;
  GLuint color = 0;
  GLuint stencil = 0;
  glm::ivec2 size{0};
  std::optional<Renderer> renderer;
};

OffscreenSurface::OffscreenSurface() = default;

OffscreenSurface::~OffscreenSurface() = default;

void OffscreenSurface::Draw(const Engine& engine, glm::ivec2 window) {
  if (!context_) {
    auto context = std::make_unique<Context>();
    context->Open(engine.platform().Files());
    // Stored only once Open has succeeded, so a later Draw does not find a half-opened context.
    context_ = std::move(context);
  }
  SDL_GL_MakeCurrent(context_->window, context_->gl);
  if (window == glm::ivec2{0, 0}) window = glm::ivec2(engine.camera().ScreenSize());
  context_->Resize(window);
  context_->renderer->Draw(engine, Viewport::Within(window).origin);
  Finish();
}

void OffscreenSurface::Finish() { glFinish(); }

Bitmap OffscreenSurface::Capture(const Engine& engine, glm::ivec2 window) {
  Draw(engine, window);
  Bitmap frame(context_->size.x, context_->size.y);
  glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
  // OpenGL returns the bottom row first and a Bitmap starts at the top. With 5 rows, 0 swaps with
  // 4 and 1 with 3, and row 2 stays.
  for (int y = 0; y < frame.height / 2; ++y) {
    std::swap_ranges(&frame.At(0, y), &frame.At(0, y + 1), &frame.At(0, frame.height - 1 - y));
  }
  return frame;
}

void OffscreenSurface::SavePng(const Engine& engine, const std::string& file, glm::ivec2 window) {
  const std::string png = Capture(engine, window).ToPng();
  std::ofstream out(file, std::ios::binary);
  // The flush brings out write errors that would otherwise surface only when the stream closes,
  // unnoticed.
  if (!(out << png).flush()) throw std::runtime_error("cannot write " + file);
}

const Renderer& OffscreenSurface::renderer() const { return *context_->renderer; }

}  // namespace quillon
