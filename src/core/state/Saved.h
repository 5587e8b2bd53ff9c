#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

/// Reads of the preference storage that stay usable whatever the key holds.
namespace quillon::saved {

/// The largest count that a read returns. Two of them still add up within an int.
constexpr int kMaxCount = 999'999'999;

/// The number, brought into 0..kMaxCount.
int ToCount(double number);
/// The stored count, brought into 0..most.
int Count(const char* key, int fallback = 0, int most = kMaxCount);
/// The stored index into a list of `size` entries, or 0 if there is no such entry.
int Index(const char* key, size_t size);
/// True exactly when the key holds 1.
bool Flag(const char* key, bool fallback = false);

/// Hands the key's JSON to `read`. Returns false if the key is absent or damaged: its text is no JSON, or `read` throws
/// on it. Damaged text is logged and kept under `BackupKey(key)`.
bool ReadJson(const char* key, const std::function<void(const nlohmann::ordered_json&)>& read);
/// Where the damaged text of a key is kept.
std::string BackupKey(const char* key);

/// The record stored as JSON under the key, or a new one if it is absent or damaged.
template <class T>
T Load(const char* key) {
  T record{};
  return ReadJson(key, [&](const auto& json) { json.get_to(record); }) ? record : T{};
}

/// Stores compact JSON under the key.
void Store(const char* key, const nlohmann::ordered_json& json);

}  // namespace quillon::saved
