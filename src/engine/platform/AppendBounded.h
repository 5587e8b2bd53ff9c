#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace quillon {

/// Adds to a record that a test may read, dropping its older half when it has grown long.
template <class T, class Entry>
void AppendBounded(std::vector<T>& record, Entry&& entry) {
  constexpr std::size_t kMostEntries = 4096;
  if (record.size() >= kMostEntries) record.erase(record.begin(), record.begin() + kMostEntries / 2);
  record.emplace_back(std::forward<Entry>(entry));
}

}  // namespace quillon
