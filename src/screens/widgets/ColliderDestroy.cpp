/*
 * Registers DestroyOther for onEnter at creation, if the node has a Collider2D; it is the other
 * node that goes, not this one.
 */
#include "screens/widgets/ColliderDestroy.h"

#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

namespace quillon {
namespace {

void DestroyOther(Collider2D& other) {
  Log::Debug("{}", other.node().name);
  other.node().Destroy();
}

}  // namespace

void ColliderDestroy::OnCreate() {
  if (auto* collider = node().Get<Collider2D>()) collider->onEnter = {this, DestroyOther};
}

}  // namespace quillon
