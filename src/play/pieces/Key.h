#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "play/stage/LevelData.h"

namespace quillon {

class Block;
class Collider2D;
class Hole;
class SpriteRenderer;

/// A key lying on the panel, which flies into its hole when a board touches it. It opens nothing.
class Key : public Component {
 public:
  Ref<SpriteRenderer> sr;
  /// Its sorting order once it flies: above every board, which it passes over on its way.
  int flyingOrder = 0;
  /// The picture of each type of key, by path.
  std::vector<std::string> sprites;

  int type = 0;
  Ref<Hole> hole;
  /// It does not answer a touch: until the boards have their final shapes, and once it flies.
  bool unlock = true;

  /// For the builder: listens to the key's trigger.
  void Watch(Collider2D& area);
  /// Leaves the key at scale 0 until `Init_Anim`.
  void Init(Hole& itsHole, const Config::Key& keyH);
  void Init_Anim(float timeShow);
  /// From when every board has its openings cut: flies once a board that touches the key moves.
  Task Listen();
  void FlyToLock();

 private:
  std::vector<Ref<Block>> touching_;
};

}  // namespace quillon
