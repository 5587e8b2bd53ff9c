#include "screens/widgets/SpriteListAsset.h"

#include <fmt/core.h>

namespace quillon {

SpriteListAsset SpriteListAsset::Load(std::string_view pattern, int first) {
  const auto path = [pattern](int number) { return fmt::format(fmt::runtime(pattern), number); };
  SpriteListAsset list;
  for (int number = first; Sprite::Exists(path(number)); ++number) list.sprites.push_back(Sprite::Load(path(number)));
  return list;
}

}  // namespace quillon
