#pragma once

#include <span>
#include <vector>

#include "core/ShareClass.h"
#include "engine/render/Sprite.h"

/// The three kinds of skin behind one set of calls. A kind that does not exist has no skins, and changes nothing.
namespace quillon::skins {

/// As they are saved.
inline constexpr int kBackground = 0, kBoard = 1, kScrew = 2;
inline constexpr int kKindCount = 3;

/// One picture for each skin.
std::vector<Sprite> Previews(int kind);
/// How each skin is obtained.
std::span<const SkinLockType> Locks(int kind);
bool IsOwned(int kind, int index);
/// The coin-locked skins that the player does not own.
std::vector<int> ForSale(int kind);
/// Does nothing if the skin is already owned.
void Unlock(int kind, int index);
int InUse(int kind);
void PutOn(int kind, int index);

}  // namespace quillon::skins
