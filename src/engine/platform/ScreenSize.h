#pragma once

#include <charconv>
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

namespace quillon {

/// The sides of a screen the game draws on, in pixels. A larger screen would take gigabytes for nothing.
inline constexpr int kShortestScreenSide = 16, kLongestScreenSide = 8192;

/// Reads "540x960". None for anything else, and for a size that no screen has.
inline std::optional<glm::ivec2> ParseScreenSize(std::string_view text) {
  const auto side = [](std::string_view digits) {
    int pixels = 0;
    const char* end = digits.data() + digits.size();
    const bool whole = std::from_chars(digits.data(), end, pixels).ptr == end;
    return whole && pixels >= kShortestScreenSide && pixels <= kLongestScreenSide ? pixels : 0;
  };
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const glm::ivec2 size{side(text.substr(0, cross)), side(text.substr(cross + 1))};
  return size.x && size.y ? std::optional(size) : std::nullopt;
}

}  // namespace quillon
