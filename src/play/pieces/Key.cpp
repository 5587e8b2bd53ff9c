/*
 * Shows a key and sends it to its hole when a board that touches it can move. Watch keeps the list
 * of touching boards up to date through the trigger's callbacks, and Listen checks that list after
 * each physics step. FlyToLock sets `unlock`, which also ends the loop in Listen, and destroys the
 * key's node on arrival.
 */
#include "play/pieces/Key.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/util/GUIBezierPathTool.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "play/pieces/Block.h"
#include "play/pieces/Hole.h"

namespace quillon {

void Key::Init(Hole& itsHole, const Config::Key& keyH) {
  hole = itsHole;
  type = keyH.type;
  unlock = true;
  sr->sprite = Sprite::Load(sprites.at(type));
  node().SetLocalPosition({keyH.pos, 0});
  node().SetLocalScale(0);
}

void Key::Init_Anim(float timeShow) { tween::Scale(node(), 1, timeShow); }

void Key::Watch(Collider2D& area) {
  area.onEnter = {this, [this](Collider2D& other) {
                    auto* board = other.OwnerAs<Block>();
                    // Colliders that belong to no board are passed over, and a board is listed
                    // once.
                    if (board && std::find(touching_.begin(), touching_.end(), board) == touching_.end()) {
                      touching_.emplace_back(board);
                    }
                  }};
  area.onExit = {this, [this](Collider2D& other) { std::erase(touching_, other.OwnerAs<Block>()); }};
}

Task Key::Listen() {
  unlock = false;
  // After the contacts of each step: a board held by its screws lies still, whatever it covers.
  while (!unlock) {
    co_await NextPhysicsStep();
    const bool moved = std::any_of(touching_.begin(), touching_.end(), [](const Ref<Block>& board) {
      // The reference may have gone empty since the contact, so it is tested before its body.
      return board && board->rb2d->Type() == BodyType::Dynamic;
    });
    if (moved) FlyToLock();
  }
}

void Key::FlyToLock() {
  unlock = true;
  sr->sortingOrder = flyingOrder;
  const Vec3 from = node().Position();
  const Vec3 to = hole->node().Position();
  // The path sags one unit below the midpoint: from (0, 4) to (4, 0) it bends towards (2, 1).
  const Vec3 dip = (from + to) / 2.0f - Vec3(0, 1, 0);
  tween::Path(node(), GUIBezierPathTool::bezierPathForPoints({from, dip, to}, 10), 1)
      .SetEase(Ease::InQuart)
      .OnComplete(this, [this] {
        SoundManager::Instance()->CallVibration(20);
        node().Destroy();
      });
}

}  // namespace quillon
