/*
 * Keeps one list of the living holders, which each joins when created and leaves when destroyed,
 * for the renderer to read.
 */
#include "engine/render/PicturesAhead.h"

#include <algorithm>

namespace quillon {
namespace {

std::vector<const PicturesAhead*>& Holders() {
  static std::vector<const PicturesAhead*> holders;
  return holders;
}

}  // namespace

void PicturesAhead::OnCreate() { Holders().push_back(this); }

void PicturesAhead::OnDestroy() { std::erase(Holders(), this); }

const std::vector<const PicturesAhead*>& PicturesAhead::All() { return Holders(); }

}  // namespace quillon
