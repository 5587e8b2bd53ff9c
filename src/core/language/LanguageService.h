#pragma once

#include <fmt/core.h>

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/PropType.h"
#include "core/Singleton.h"
#include "core/language/TextKey.h"

namespace quillon {

/// The texts of the language in use, by key.
class LanguageService : public Singleton<LanguageService> {
 public:
  using Table = std::map<std::string, std::string, std::less<>>;

  /// Starts in the saved language, or else in the device's.
  LanguageService();

  /// The key's text with {0}, {1}, ... replaced by the arguments. "Not Found" on any failure.
  std::string GetStringByKey(std::string_view key, const std::vector<std::string>& formatArgs = {}) const;
  /// The part of a booster's text keys that names it; empty if it has none.
  static std::string GetBoosterName(PropType type);

  /// An index into `LanguageNames`.
  int CurrentLanguage() const { return currentLanguage_; }
  /// Saves the choice and raises "LanguageChange", unless that language is already in use.
  void SetCurrentLanguage(int id);

  /// The languages' folder names.
  const std::vector<std::string>& LanguageNames() const { return languageNames_; }
  const Table& LanguageKeyValue() const { return languageKeyValue_; }
  const std::map<std::string, Table>& GetValueByFile() const { return valueByFile_; }
  /// The current language's files, in the order in which they were read.
  const std::vector<std::string>& Files() const { return files_; }

  /// The texts of one table file. What is damaged is left out, with a line in the log that names the file.
  static Table ReadTable(const std::string& path);
  /// The same for a table's bytes; `path` names it in the log.
  static Table ParseTable(std::string_view bytes, const std::string& path);

 private:
  void LoadAllLanguages();
  void ReadJosnFiles();
  void ReadTextAsset(const std::string& path);
  /// Answers whether nothing of the file was damaged.
  static bool ReadTableInto(const std::string& path, Table& texts);

  std::vector<std::string> languageNames_;
  int currentLanguage_ = 0;
  Table languageKeyValue_;
  std::map<std::string, Table> valueByFile_;
  std::vector<std::string> files_;
  bool isFirstIn_ = true;
};

/// `GetStringByKey` for short: `Localized("homepage_level", 7)`. Given other than the key's number of arguments, it
/// throws.
template <class... Args>
std::string Localized(TextKey key, const Args&... args) {
  if (sizeof...(args) != key.Entry().arguments) {
    throw std::logic_error(fmt::format("\"{}\" takes {} arguments", key.Name(), key.Entry().arguments));
  }
  return LanguageService::Instance().GetStringByKey(key.Name(), {fmt::format("{}", args)...});
}

}  // namespace quillon
