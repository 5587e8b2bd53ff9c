/*
 * An object and its lifelines share one small counted record, made when the first lifeline is
 * taken, and whichever holder goes last deletes it.
 */
#include "engine/scene/Object.h"

#include <stdexcept>

namespace quillon {

Object::~Object() {
  if (!anchor_) return;
  anchor_->alive = false;
  if (--anchor_->holders == 0) delete anchor_;
}

Lifeline::Lifeline(const Object* object) {
  if (!object) return;
  // A new record already counts one holder, the object itself.
  if (!object->anchor_) object->anchor_ = new Object::Anchor;
  anchor_ = object->anchor_;
  ++anchor_->holders;
}

void Lifeline::Release() {
  if (--anchor_->holders == 0) delete anchor_;
}

void ThrowEmptyRef() { throw std::logic_error("followed a reference to an object that does not exist"); }

}  // namespace quillon
