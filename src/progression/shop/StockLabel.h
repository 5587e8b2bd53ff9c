#pragma once

#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/render/Text.h"

namespace quillon {

/// Shows how many of a booster the player has.
class StockLabel : public Component {
 public:
  PropType type = PropType::Undo;
  Ref<Text> label;

 private:
  void OnCreate() override {
    EventManager::StartListening("PropCountChange", this, &StockLabel::OnPropCountChange);
    OnPropCountChange(type);
  }
  void OnPropCountChange(PropType changed) {
    if (changed == type) label->text = std::to_string(GameData::Stock(type));
  }
};

}  // namespace quillon
