/*
 * Builds the services in the order their members are declared, and carries out the simple
 * vibration and mail calls through the virtual VibrateSegments and OpenUrl that a device supplies.
 */
#include "engine/platform/Platform.h"

#include <fmt/core.h>

#include "engine/render/text/Font.h"

namespace quillon {
namespace {

constexpr int kFullAmplitude = 255;

/// Percent-encodes a field of a mailto link, where a line break is CR LF.
std::string EncodeMailField(std::string_view text) {
  constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~@";
  std::string encoded;
  for (const char c : text) {
    if (kPlain.find(c) != std::string_view::npos) {
      encoded += c;
    } else if (c == '\n') {
      // A CR is dropped and an LF stands for the pair, so "a\r\nb" and "a\nb" both give
      // "a%0D%0Ab".
      encoded += "%0D%0A";
    } else if (c != '\r') {
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

}  // namespace

// Now() ends in the pure virtual UtcNow(), so the analytics clock may be called only once the
// derived device is built.
Platform::Platform(const std::string& profileDir, const std::string& assetsDir, std::uint64_t seed)
    : files_(assetsDir),
      settings_(DeploymentSettings::Read(files_)),
      prefs_(profileDir),
      rng_(seed),
      analytics_(profileDir, [this] { return Now(); }) {
  Font::Default(files_);  // A game that cannot show its letters refuses at once.
}

void Platform::Vibrate(int milliseconds) { VibrateSegments({{milliseconds, kFullAmplitude}}); }

void Platform::VibratePattern(const std::vector<int>& milliseconds) {
  Vibration segments;
  // size() is still the index of the segment being added: {100, 200} gives a pause of 100 ms, then
  // 200 ms at full amplitude.
  for (const int length : milliseconds) segments.push_back({length, segments.size() % 2 == 1 ? kFullAmplitude : 0});
  VibrateSegments(segments);
}

void Platform::DraftMail(std::string_view recipient, std::string_view subject, std::string_view body) {
  OpenUrl(fmt::format("mailto:{}?subject={}&body={}", EncodeMailField(recipient), EncodeMailField(subject),
                      EncodeMailField(body)));
}

}  // namespace quillon
