/*
 * Reads preferences so that bad contents yield usable values: numbers are clamped, and JSON that
 * cannot be read is backed up and reported as false.
 */
#include "core/state/Saved.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/Device.h"
#include "engine/platform/JsonReader.h"
#include "engine/platform/Log.h"

namespace quillon::saved {

// Clamps before the cast, because converting a double beyond int's range is undefined.
int ToCount(double number) { return static_cast<int>(std::clamp<double>(number, 0, kMaxCount)); }

int Count(const char* key, int fallback, int most) {
  return std::clamp(device::Prefs().GetInt(key, fallback), 0, most);
}

int Index(const char* key, size_t size) {
  const int index = Count(key);
  // Count never returns a negative, so the cast keeps the value. An empty list also gives 0.
  return static_cast<size_t>(index) < size ? index : 0;
}

bool Flag(const char* key, bool fallback) { return device::Prefs().GetInt(key, fallback ? 1 : 0) == 1; }

bool ReadJson(const char* key, const std::function<void(const nlohmann::ordered_json&)>& read) {
  Preferences& prefs = device::Prefs();
  if (!prefs.HasKey(key)) return false;
  try {
    read(ParseJson<nlohmann::ordered_json>(prefs.GetString(key), key));
    return true;
  } catch (const std::exception& error) {
    Log::Warn("{} is damaged, and is kept under {}: {}", key, BackupKey(key), error.what());
    // Copies the stored value as it is and leaves the original key in place.
    prefs.Set(BackupKey(key), prefs.All().find(key)->second);
    return false;
  }
}

std::string BackupKey(const char* key) { return std::string(key) + "_Damaged"; }

void Store(const char* key, const nlohmann::ordered_json& json) { device::Prefs().SetString(key, json.dump()); }

}  // namespace quillon::saved
