#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace quillon {

class PreferenceDatabase;

/// The saved integers, floats and strings, read from memory and written out by Commit. Main thread only.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;
  using Table = std::map<std::string, Value, std::less<>>;
  using Keys = std::set<std::string, std::less<>>;

  /// Opens the profile in that folder, or keeps everything in memory when it is empty.
  /// Throws std::runtime_error when another copy of the game has the profile, or when it cannot be read.
  explicit Preferences(const std::string& profileDir = {});
  ~Preferences();

  /// A key that is absent, or holds another type, reads as `fallback`.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const { return values_.contains(key); }
  const Table& All() const { return values_; }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void Set(std::string_view key, Value value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Stores all changes since the last commit, or none. A failure is logged, and a later commit tries again.
  void Commit();

 private:
  template <class T>
  const T* Find(std::string_view key) const;
  void Touch(std::string_view key);

  std::unique_ptr<PreferenceDatabase> database_;
  Table values_;
  Keys changed_;
  int commitsToSkip_ = 0;
  bool failing_ = false;
};

}  // namespace quillon
