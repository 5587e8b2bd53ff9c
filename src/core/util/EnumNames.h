#pragma once

#include <cstddef>
#include <string_view>

namespace quillon {

/// The name of an enum's member from its table, which holds one name for each value from 0 to `kLast`, its last
/// member, and "" for a value that no member takes. A table of another length does not compile, so a member added
/// at the end cannot go without a name. Gives `none` for a value without a name.
template <auto kLast, std::size_t kCount>
constexpr std::string_view NameByValue(const std::string_view (&names)[kCount], decltype(kLast) value,
                                       std::string_view none = {}) {
  static_assert(kCount == static_cast<std::size_t>(kLast) + 1, "the table names every value up to the last member");
  const auto index = static_cast<std::size_t>(value);
  return index < kCount && !names[index].empty() ? names[index] : none;
}

}  // namespace quillon
