/*
 * Ties a hole to its board and confines its mask to that board: one drawn at 20 gets mask orders
 * 19 and 21, clear of the layers at 18 and 22.
 */
#include "play/pieces/BlockHole.h"

#include "engine/render/SpriteRenderer.h"
#include "play/pieces/Block.h"

namespace quillon {

void BlockHole::Bind(Block& board) { block = board; }

void BlockHole::SetOrder(int boardOrder) {
  sr->sortingOrder = boardOrder + 1;
  sm->frontOrder = boardOrder + 1;
  sm->backOrder = boardOrder - 1;
}

}  // namespace quillon
