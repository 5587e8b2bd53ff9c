#include "play/pieces/Key.h"

#include "core/sound/SoundManager.h"
#include "core/util/GUIBezierPathTool.h"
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

void Key::Init_Anim(float timeShow) {
  tween::Scale(node(), 1, timeShow);
  unlock = false;
}

void Key::Watch(Collider2D& area) {
  area.onEnter = {this, [this](Collider2D& other) {
                    if (!unlock && other.OwnerAs<Block>()) FlyToLock();
                  }};
}

void Key::FlyToLock() {
  unlock = true;
  const Vec3 from = node().Position();
  const Vec3 to = hole->node().Position();
  const Vec3 dip = (from + to) / 2.0f - Vec3(0, 1, 0);
  tween::Path(node(), GUIBezierPathTool::bezierPathForPoints({from, dip, to}, 10), 1)
      .SetEase(Ease::InQuart)
      .OnComplete(this, [this] {
        SoundManager::Instance()->CallVibration(20);
        node().Destroy();
      });
}

}  // namespace quillon
