#pragma once
#include "engine/platform/InputFrame.h"
namespace quillon {
class PointerRouter {
 public:
  void Route(const InputFrame&) {}
};
}  // namespace quillon
