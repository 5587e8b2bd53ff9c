#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>
#include <vector>

namespace quillon {

/// One of the names in the fixed list `kList`, whose entries each have a `name`. A literal that the list lacks does
/// not compile, so the list holds every name that code can use, and a test can check them all.
template <const auto& kList>
class Listed {
 public:
  consteval Listed(const char* name) : index_(IndexOf(name)) {}

  const auto& Entry() const { return kList[index_]; }
  std::string_view Name() const { return Entry().name; }
  operator std::string_view() const { return Name(); }

  /// Every name of the list, in its order.
  static std::vector<Listed> All() {
    std::vector<Listed> all;
    for (std::size_t index = 0; index < std::size(kList); ++index) all.push_back(Listed(Index{index}));
    return all;
  }
  bool operator==(const Listed&) const = default;

 private:
  struct Index {
    std::size_t value;
  };
  explicit Listed(Index index) : index_(index.value) {}

  static consteval std::size_t IndexOf(std::string_view name) {
    for (std::size_t index = 0; index < std::size(kList); ++index) {
      if (kList[index].name == name) return index;
    }
    throw "the name is not in the list";
  }

  std::size_t index_;
};

}  // namespace quillon
