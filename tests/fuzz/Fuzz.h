#pragma once

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/platform/HeadlessPlatform.h"

/// What every reader's target shares. A target returns normally for an input that the reader reads or refuses as the
/// game expects, and ends the process, which the fuzzer records as a finding, for anything else: a reader that
/// crashes, leaks, runs out of memory or time, lets through what it promises to refuse, or refuses without a message
/// that names what it read.
namespace quillon::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// A finding of the target's own. It goes to standard output, since the game's warnings on standard error are shut out.
[[noreturn]] inline void Fault(const std::string& what) {
  std::printf("FAULT: %s\n", what.c_str());
  std::fflush(stdout);
  std::abort();
}

inline void Expect(bool holds, const std::string& what) {
  if (!holds) Fault(what);
}

/// Within -most..most, and so no infinity or NaN either.
inline bool Within(float value, float most) { return std::abs(value) <= most; }

/// A refusal must begin with the name of what was read.
inline void ExpectNamed(const std::exception& error, std::string_view name) {
  Expect(std::string_view(error.what()).starts_with(name),
         "a refusal does not name " + std::string(name) + ": " + error.what());
}

/// A folder of its own for the target's files, emptied for each input.
class Folder {
 public:
  /// In memory where it can be, since some targets write a file for every input.
  Folder() : path_(Root() / ("quillon-fuzz-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~Folder() { std::filesystem::remove_all(path_); }

  const std::filesystem::path& Path() const { return path_; }
  void Clear() const {
    for (const auto& entry : std::filesystem::directory_iterator(path_)) std::filesystem::remove_all(entry);
  }
  void Write(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  static std::filesystem::path Root() {
    return std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
  }

  std::filesystem::path path_;
};

/// A fresh game device and engine that read `file` as `bytes`, in front of the packaged assets. Everything that the
/// engine caches for a run starts afresh with it.
class WithAsset {
 public:
  WithAsset(const Folder& folder, const std::string& file, std::string_view bytes)
      : platform_((folder.Clear(), folder.Write(file, bytes), HeadlessOptions{.assetsDir = folder.Path()})),
        engine_(platform_) {}

  HeadlessPlatform& platform() { return platform_; }

 private:
  HeadlessPlatform platform_;
  Engine engine_;
};

}  // namespace quillon::fuzz
