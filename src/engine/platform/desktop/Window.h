#pragma once

#include <memory>
#include <optional>

#include "engine/platform/Viewport.h"

struct SDL_Window;

namespace quillon {

struct Bitmap;

/// The game's resizable window, with a current OpenGL ES 3 context. SDL is up for as long as it lives.
class Window {
 public:
  /// Without a size it is a portrait window that fits the display.
  /// Throws std::runtime_error when there is no display or no OpenGL ES 3.
  Window(const char* title, std::optional<glm::ivec2> size);

  void SetIcon(Bitmap icon);
  bool IsMinimised() const;
  /// Takes a window that has been made larger than a screen the game draws on back to the largest of that shape.
  void KeepWithinLongestSide();
  Viewport GameViewport() const;
  /// From a position in an SDL event to pixels from the bottom left of the game's screen.
  glm::vec2 ToGameScreen(int x, int y) const;

  void Present() const;

 private:
  struct Library {
    Library();
    ~Library();
  };

  glm::ivec2 PixelSize() const;

  Library library_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace quillon
