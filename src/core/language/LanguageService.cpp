#include "core/language/LanguageService.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/Device.h"
#include "core/EventManager.h"
#include "core/state/Saved.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace quillon {
namespace {

constexpr const char* kLanguageKey = "Language";

int GetSystemLanguage() { return device::Current().Device().language == "zh" ? 1 : 0; }

nlohmann::ordered_json ReadJsonAsset(const std::string& path) {
  return nlohmann::ordered_json::parse(device::Current().Files().ReadText(path));
}

}  // namespace

LanguageService::LanguageService() {
  LoadAllLanguages();
  const bool chosen = device::Prefs().HasKey(kLanguageKey);
  SetCurrentLanguage(chosen ? saved::Index(kLanguageKey, languageNames_.size()) : GetSystemLanguage());
}

std::string LanguageService::GetStringByKey(std::string_view key, const std::vector<std::string>& formatArgs) const {
  if (const auto entry = languageKeyValue_.find(key); entry != languageKeyValue_.end()) {
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    for (const std::string& arg : formatArgs) args.push_back(std::string_view(arg));
    try {
      return fmt::vformat(entry->second, args);
    } catch (const fmt::format_error& error) {
      Log::Debug("{}", error.what());
    }
  }
  Log::Debug("{}", key);
  return "Not Found";
}

std::string LanguageService::GetBoosterName(PropType type) {
  switch (type) {
    case PropType::Undo:
      return "undo";
    case PropType::Screwdriver:
      return "unscrew";
    case PropType::Bomb_Block:
      return "lighting";
    case PropType::Reset:
      return "replay";
    default:
      return "";
  }
}

void LanguageService::SetCurrentLanguage(int id) {
  if (id == currentLanguage_ && !isFirstIn_) return;
  currentLanguage_ = id;
  device::Prefs().SetInt(kLanguageKey, id);
  try {
    ReadJosnFiles();
    if (!isFirstIn_) EventManager::TriggerEvent("LanguageChange");
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
  isFirstIn_ = false;
}

void LanguageService::LoadAllLanguages() {
  for (const auto& folder : ReadJsonAsset("LocalizationConfig.json")) languageNames_.push_back(folder);
}

void LanguageService::ReadJosnFiles() {
  languageKeyValue_.clear();
  valueByFile_.clear();
  files_.clear();
  const std::string& folder = languageNames_.at(currentLanguage_);
  for (const std::string& path : device::Current().Files().List("Localization/" + folder)) ReadTextAsset(path);
  if (files_.empty()) Log::Error("Localization Files Not Found : {}", folder);
}

void LanguageService::ReadTextAsset(const std::string& path) {
  const auto texts = ReadJsonAsset(path);
  const std::string& file = files_.emplace_back(std::filesystem::path(path).stem());
  Table& own = valueByFile_[file];
  for (const auto& [key, text] : texts.items()) {
    own.emplace(key, text);
    if (!languageKeyValue_.emplace(key, text).second) Log::Warn("Duplicate string : {} : {}", file, key);
  }
}

}  // namespace quillon
