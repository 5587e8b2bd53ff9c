#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "drive/Driver.h"
#include "drive/Invariants.h"
#include "engine/render/Bitmap.h"
#include "soak/Player.h"
#include "soak/Soak.h"
#include "soak/Trials.h"

namespace quillon::soak {
namespace {

constexpr double kMostPeakMib = 600;

/// Appends bits to a deflate stream, the first bit lowest.
class Bits {
 public:
  void Put(std::uint32_t value, int count) {
    for (int bit = 0; bit < count; ++bit) Push((value >> bit) & 1);
  }
  /// A Huffman code goes in from its highest bit.
  void PutCode(std::uint32_t code, int count) {
    for (int bit = count - 1; bit >= 0; --bit) Push((code >> bit) & 1);
  }
  std::string Bytes() const { return bytes_; }

 private:
  void Push(std::uint32_t bit) {
    if (filled_ % 8 == 0) bytes_ += '\0';
    bytes_.back() = static_cast<char>(bytes_.back() | (bit << (filled_ % 8)));
    ++filled_;
  }
  std::string bytes_;
  std::size_t filled_ = 0;
};

std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = 0xffffffff;
  for (const char byte : bytes) {
    crc ^= static_cast<std::uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

std::string BigEndian(std::uint32_t word) {
  return {static_cast<char>(word >> 24), static_cast<char>(word >> 16), static_cast<char>(word >> 8),
          static_cast<char>(word)};
}

std::string Chunk(std::string_view type, const std::string& data) {
  const std::string typed = std::string(type) + data;
  return BigEndian(static_cast<std::uint32_t>(data.size())) + typed + BigEndian(Crc32(typed));
}

/// A black picture of one bit a pixel, which packs a vast picture in a small file: each run of 258 zero bytes is one
/// back-reference of the deflate stream's fixed codes.
std::string VastPng(std::uint32_t side) {
  const std::uint64_t rowBytes = 1 + (side + 7) / 8;
  const std::uint64_t total = rowBytes * side;
  Bits deflate;
  deflate.Put(1, 1);  // the last block
  deflate.Put(1, 2);  // of fixed codes
  constexpr std::uint32_t kLiteralZero = 0x30, kLength258 = 0xc5, kEnd = 0;
  deflate.PutCode(kLiteralZero, 8);
  std::uint64_t written = 1;
  for (; written + 258 <= total; written += 258) {
    deflate.PutCode(kLength258, 8);
    deflate.PutCode(0, 5);  // at a distance of one byte
  }
  for (; written < total; ++written) deflate.PutCode(kLiteralZero, 8);
  deflate.PutCode(kEnd, 7);
  const auto adler = static_cast<std::uint32_t>(((total % 65521) << 16) | 1);
  const std::string zlib = "\x78\x01" + deflate.Bytes() + BigEndian(adler);
  const std::string header = BigEndian(side) + BigEndian(side) + std::string("\x01\0\0\0\0", 5);
  return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + Chunk("IDAT", zlib) + Chunk("IEND", "");
}

struct Case {
  const char* name;
  const char* file;
  std::string (*bytes)();
};

const std::array kCases{
    Case{"as shipped", nullptr, nullptr},
    Case{"a 23000x23000 background", "Sprites/Background/0.png", [] { return VastPng(23'000); }},
    Case{
        "a 1 MB settings text", "Localization/English/settings.json",
        [] {
          return nlohmann::json{{"settings_title", "Settings"}, {"settings_sound", std::string(1'000'000, 'W')}}.dump();
        }},
};

double PeakResidentMib() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  throw std::runtime_error("the system does not tell the peak of resident memory");
}

/// Home, settings, a drawn stage: where the damaged files are read and shown.
std::string PlayWith(const Case& trial) {
  // From this copy of the process on, not the one it was forked from.
  std::ofstream("/proc/self/clear_refs") << "5";
  std::string assets = (std::filesystem::temp_directory_path() / "quillon-peaks-XXXXXX").string();
  if (!mkdtemp(assets.data())) throw std::runtime_error("no folder for the damaged assets");
  if (trial.file) {
    const std::filesystem::path file = std::filesystem::path(assets) / trial.file;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << trial.bytes();
  }
  const struct Cleanup {
    std::string folder;
    ~Cleanup() { std::filesystem::remove_all(folder); }
  } cleanup{assets};
  Driver game({.device = {.assetsDir = assets, .size = {540, 960}}});
  SaveAtLevel(game, 20, 0);
  game.Launch();
  game.Wait(4);
  game.Draw();
  FindWayOut(game);
  Press(game, "OnSettingBtnClick");
  game.Draw();
  game.Back();
  game.Wait(1);
  GoToStage(game);
  game.Wait(3);
  game.Draw();
  return fmt::format("{:.0f}", PeakResidentMib());
}

}  // namespace

Outcome RunPeaks(int workers) {
  // The vast picture is a sound one, which the game would decode whole if it did not read its header first.
  if (const Bitmap small = Bitmap::FromPng(VastPng(1000));
      small.width != 1000 || small.pixels.front() != Pixel{0, 0, 0, 255}) {
    throw std::runtime_error("the vast picture is not a black one");
  }
  std::vector<std::string> names;
  for (const Case& trial : kCases) names.emplace_back(trial.name);
  nlohmann::ordered_json peaks;
  std::vector<std::string> figures(kCases.size());
  auto faults = RunTrials(
      names, workers, [&](int index) { return names[index] + "=" + PlayWith(kCases[index]); },
      [&](const std::string& text) {
        const auto cut = text.rfind('=');
        peaks[text.substr(0, cut)] = std::stod(text.substr(cut + 1));
      });
  for (const auto& [name, mib] : peaks.items()) {
    if (mib.get<double>() > kMostPeakMib) faults.push_back(fmt::format("{}: a peak of {} MiB", name, mib.dump()));
  }
  return {{{"peak_mib", peaks}, {"most_mib", kMostPeakMib}}, faults};
}

}  // namespace quillon::soak
