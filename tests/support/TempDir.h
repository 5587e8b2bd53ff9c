/*
 * Gives a test its own directory under the system's temporary folder, made on construction and
 * deleted with its contents on destruction, with files read and written by relative name.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace quillon {

/// A fresh folder that goes away with the test.
class TempDir {
 public:
  // `mkdtemp` overwrites the six X's in place, so `path_` afterwards holds the real folder name.
  TempDir() : path_(testing::TempDir() + "quillon-XXXXXX") { EXPECT_NE(mkdtemp(path_.data()), nullptr); }
  ~TempDir() { std::filesystem::remove_all(path_); }

  const std::string& Path() const { return path_; }
  std::string Read(const std::string& name) const {
    std::ifstream file(path_ + '/' + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
  void Write(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path file = path_ + '/' + name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }

 private:
  std::string path_;
};

}  // namespace quillon
