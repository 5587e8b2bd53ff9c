/*
 * Keeps the values in memory and the names of altered keys in changed_; Commit has the database
 * write just those keys. Without a profile folder there is no database, changed_ stays empty and
 * Commit does nothing.
 */
#include "engine/platform/Preferences.h"

#include "engine/platform/Log.h"
#include "engine/platform/PreferenceDatabase.h"

namespace quillon {
namespace {

/// A full disk is tried again once a second, not in every tick.
constexpr int kCommitsBetweenRetries = 60;

}  // namespace

Preferences::Preferences(const std::string& profileDir) {
  if (profileDir.empty()) return;
  database_ = std::make_unique<PreferenceDatabase>(profileDir);
  PreferenceDatabase::Loaded loaded = database_->Load();
  values_ = std::move(loaded.values);
  if (!loaded.carried) return;
  // Marks the carried values as changed, since Commit would otherwise find nothing to write.
  for (const auto& entry : values_) Touch(entry.first);
  Commit();
}

Preferences::~Preferences() {
  // The last chance to save must not be lost to the wait between retries.
  commitsToSkip_ = 0;
  Commit();
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
  const auto entry = values_.find(key);
  // A value stored as another type counts as missing: GetInt on a float gives the fallback.
  return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
  const auto entry = values_.find(key);
  if (entry != values_.end() && entry->second == value) return;
  Touch(key);
  values_.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
  const auto entry = values_.find(key);
  if (entry == values_.end()) return;
  // Comes before the erase, as key may be a view into the entry itself.
  Touch(key);
  values_.erase(entry);
}

void Preferences::DeleteAll() {
  for (const auto& entry : values_) Touch(entry.first);
  values_.clear();
}

void Preferences::Touch(std::string_view key) {
  if (database_) changed_.emplace(key);
}

void Preferences::Commit() {
  if (changed_.empty()) return;
  if (commitsToSkip_ > 0) {
    --commitsToSkip_;
    return;
  }
  try {
    database_->Store(values_, changed_);
    // Reached only when Store has succeeded; after a failure the keys stay and go out with the
    // next try.
    changed_.clear();
    failing_ = false;
  } catch (const std::exception& error) {
    if (!failing_) Log::Error("Progress cannot be saved for now: {}", error.what());
    failing_ = true;
    // The next 60 calls to Commit return early and the 61st tries again.
    commitsToSkip_ = kCommitsBetweenRetries;
  }
}

}  // namespace quillon
