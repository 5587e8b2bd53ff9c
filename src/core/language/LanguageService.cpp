/*
 * Reads the list of languages once, then merges every table in the current language's folder into
 * one map for lookups by key. The constructor loads the names first, since the language is an
 * index into them. Damage is contained where it occurs: a bad entry is left out, the gaps of a
 * damaged table are filled from English, and an unusable list shrinks to English alone.
 */
#include "core/language/LanguageService.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "core/Device.h"
#include "core/EventManager.h"
#include "core/state/Saved.h"
#include "engine/Engine.h"
#include "engine/platform/JsonReader.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/text/Unicode.h"
#include "engine/scene/PerRun.h"

namespace quillon {
namespace {

constexpr const char* kLanguageKey = "Language";

// These are places in the configuration's list, so the order of its entries must agree with them.
int GetSystemLanguage() { return device::Current().Device().language == "zh" ? 1 : 0; }

/// An object; throws with the file's name in the message.
nlohmann::ordered_json ReadJsonAsset(const std::string& path) {
  return ReadJsonFile<nlohmann::ordered_json>(device::Current().Files(), path, {},
                                              [&](const auto& json) { RequireObject(json, path); });
}

/// Ten times the longest text any screen shows, in UTF-16 units: a longer one is damage, and would cost its label
/// gigabytes to lay out.
constexpr std::size_t kMostTextUnits = 1000;

/// The text, cut to the bound in whole characters.
std::string Bounded(const std::string& text, const std::string& path, const std::string& key) {
  // UTF-8 never takes fewer bytes than UTF-16 takes units, so a text this short needs no decoding.
  // The reverse does not hold: 600 Chinese characters of three bytes each are 1800 bytes but only
  // 600 units, and come back whole below.
  if (text.size() <= kMostTextUnits) return text;
  const std::u32string letters = DecodeUtf8(text);
  const std::u32string_view kept = CutToUtf16(letters, kMostTextUnits);
  if (kept.size() == letters.size()) return text;
  ReportOnce(fmt::format("{}: {} is {} bytes long, cut to {} letters", path, key, text.size(), kept.size()));
  return EncodeUtf8(kept);
}

/// Answers whether nothing of the table was damaged.
bool TakeTexts(const std::function<nlohmann::ordered_json()>& read, const std::string& path,
               LanguageService::Table& texts) {
  // A table is read again at each change of language, and the log hears of its damage once.
  static auto& reported = PerRun<std::set<std::string, std::less<>>>();
  const auto report = [&](const std::string& fault) {
    // Keyed by path, so only a file's first fault is logged; later ones still clear `whole`.
    if (reported.insert(path).second) Engine::Report(fault);
  };
  bool whole = true;
  try {
    // Read inside the `try`, so that a file that cannot be opened or parsed counts as damage
    // instead of throwing at the caller.
    const auto file = read();
    for (const auto& [key, text] : file.items()) {
      if (text.is_string()) {
        texts.emplace(key, Bounded(text.get_ref<const std::string&>(), path, key));
      } else {
        report(fmt::format("{}: {} is not a text", path, key));
        whole = false;
      }
    }
  } catch (const std::exception& error) {
    report(error.what());
    whole = false;
  }
  return whole;
}

/// The folder whose tables stand in for a damaged one.
constexpr const char* kFallbackLanguage = "English";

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
      // A text that asks for more than it is given, such as "{1}" with one argument, throws here
      // and ends as "Not Found".
      return fmt::vformat(entry->second, args);
    } catch (const fmt::format_error& error) {
      Log::Debug("{}", error.what());
    }
  }
  Log::Debug("{}", key);
  return "Not Found";
}

// These are pieces of keys, as in "item_unscrew_describe", not names to show. They differ from the
// enum's names and must match the tables.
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
  // The constructor's call must get past this even for index 0, which `currentLanguage_` already
  // holds, or no table would be read.
  if (id == currentLanguage_ && !isFirstIn_) return;
  currentLanguage_ = id;
  // The first start saves the device's language too, so from then on the saved index decides.
  device::Prefs().SetInt(kLanguageKey, id);
  try {
    ReadJosnFiles();
    // Raised once the new tables are in, since listeners look their texts up at once. The first
    // call stays silent because the service is still being constructed.
    if (!isFirstIn_) EventManager::TriggerEvent("LanguageChange");
  } catch (const std::exception& error) {
    Engine::Report(error.what());
  }
  isFirstIn_ = false;
}

void LanguageService::LoadAllLanguages() {
  constexpr const char* kPath = "LocalizationConfig.json";
  try {
    // The ordered type keeps the file's order, which gives a saved index its meaning.
    const auto config = ReadJsonAsset(kPath);
    for (const auto& [code, folder] : config.items()) {
      if (folder.is_string()) {
        languageNames_.push_back(folder);
      } else {
        Engine::Report(fmt::format("{}: {} is not a folder's name", kPath, code));
      }
    }
  } catch (const std::exception& error) {
    Engine::Report(error.what());
  }
  if (languageNames_.empty()) languageNames_.push_back(kFallbackLanguage);
}

LanguageService::Table LanguageService::ReadTable(const std::string& path) {
  Table texts;
  ReadTableInto(path, texts);
  return texts;
}

bool LanguageService::ReadTableInto(const std::string& path, Table& texts) {
  return TakeTexts([&] { return ReadJsonAsset(path); }, path, texts);
}

LanguageService::Table LanguageService::ParseTable(std::string_view bytes, const std::string& path) {
  Table texts;
  TakeTexts(
      [&] {
        auto json = ParseJson<nlohmann::ordered_json>(bytes, path);
        RequireObject(json, path);
        return json;
      },
      path, texts);
  return texts;
}

void LanguageService::ReadJosnFiles() {
  languageKeyValue_.clear();
  valueByFile_.clear();
  files_.clear();
  const std::string& folder = languageNames_.at(currentLanguage_);
  // The order of the list matters: when two files share a key, the first one read supplies the
  // text.
  for (const std::string& path : device::Current().Files().List("Localization/" + folder)) ReadTextAsset(path);
  if (files_.empty()) Log::Error("Localization Files Not Found : {}", folder);
}

void LanguageService::ReadTextAsset(const std::string& path) {
  const std::string& file = files_.emplace_back(std::filesystem::path(path).stem());
  Table& own = valueByFile_[file];
  // The texts of a damaged table are taken from the same table in English.
  const std::string fallback = fmt::format("Localization/{}/{}.json", kFallbackLanguage, file);
  if (!ReadTableInto(path, own) && fallback != path && device::Current().Files().Exists(fallback)) {
    // `merge` adds only missing keys. If "a" was read and "b" was damaged, "a" stays in the
    // current language and "b" comes from English.
    own.merge(ReadTable(fallback));
  }
  for (const auto& [key, text] : own) {
    if (!languageKeyValue_.emplace(key, text).second) Log::Warn("Duplicate string : {} : {}", file, key);
  }
}

}  // namespace quillon
