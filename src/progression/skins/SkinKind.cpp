/*
 * Gives all kinds of skin one interface, by looking up each kind's data and `GameData` functions
 * in a table. An unknown kind yields an empty or neutral answer, and changes nothing.
 */
#include "progression/skins/SkinKind.h"

#include <algorithm>

#include "core/GameData.h"
#include "screens/widgets/SpriteListAsset.h"

namespace quillon::skins {
namespace {

// `owned` points to a member, so it is applied to the current `GameData::skin()` at each call.
struct Kind {
  const char* previews;
  std::span<const SkinLockType> locks;
  std::vector<int> Skin::*owned;
  void (*unlock)(int);
  int (*inUse)();
  void (*putOn)(int);
};

// The row number is the `kind` that callers pass, so the order of the rows must stay.
constexpr Kind kKinds[kKindCount] = {
    {"Sprites/BgTheme/BgPreview", ShareClass::SkinBGUnlockType, &Skin::bg, GameData::UnlockBG, GameData::BGIndex,
     GameData::SetBGIndex},
    {"Sprites/BroadTheme/BroadPreview", ShareClass::SkinBroadUnlockType, &Skin::broad, GameData::UnlockBroad,
     GameData::BroadIndex, GameData::SetBroadIndex},
    {"Sprites/ScrewTheme/ScrewPreview", ShareClass::SkinScrewUnlockType, &Skin::screw, GameData::UnlockScrew,
     GameData::ScrewIndex, GameData::SetScrewIndex},
};

bool Exists(int kind) { return kind >= 0 && kind < kKindCount; }

}  // namespace

std::vector<Sprite> Previews(int kind) {
  return Exists(kind) ? SpriteListAsset::Load(kKinds[kind].previews, kKinds[kind].locks.size()).sprites
                      : std::vector<Sprite>();
}

std::span<const SkinLockType> Locks(int kind) {
  return Exists(kind) ? kKinds[kind].locks : std::span<const SkinLockType>();
}

bool IsOwned(int kind, int index) {
  return Exists(kind) && std::ranges::count(GameData::skin().*kKinds[kind].owned, index) > 0;
}

std::vector<int> ForSale(int kind) {
  std::vector<int> indices;
  const auto locks = Locks(kind);
  for (int index = 0; index < std::ssize(locks); ++index) {
    // If entries 0 and 2 are locked by coins and 0 is owned, the answer is {2}.
    if (locks[index] == SkinLockType::Coins && !IsOwned(kind, index)) indices.push_back(index);
  }
  return indices;
}

void Unlock(int kind, int index) {
  // Skips a skin already owned, so that it is not unlocked twice.
  if (Exists(kind) && !IsOwned(kind, index)) kKinds[kind].unlock(index);
}

// An unknown kind answers 0, just as a kind whose skin 0 is in use.
int InUse(int kind) { return Exists(kind) ? kKinds[kind].inUse() : 0; }

// Ownership is not checked here; that is up to the caller.
void PutOn(int kind, int index) {
  if (Exists(kind)) kKinds[kind].putOn(index);
}

}  // namespace quillon::skins
