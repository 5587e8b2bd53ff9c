/*
 * Dresses one cell of the level list as passed, current or still ahead, and replays its level on a
 * tap unless it is still ahead.
 */
#include "screens/menus/LevelItem.h"

#include "core/GameData.h"
#include "core/ShareClass.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"

namespace quillon {

void LevelItem::Init(int index, int level) {
  index_ = index;
  // With `level` 5, index 3 gets look 0, index 5 look 1 and index 7 look 2.
  const int look = index < level ? 0 : index == level ? 1 : 2;
  icon->sprite = sprites[look];
  levelText->text = std::to_string(index + 1);
  levelText->outline = outlines[look];
  light->SetEnabled(index == level);
  leaf->SetActive(index < level);
}

void LevelItem::OnLevelClick() {
  if (index_ > GameData::Level()) return;
  ShareClass::Replay(index_);
}

}  // namespace quillon
