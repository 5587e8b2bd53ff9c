/*
 * Builds the avatar grid once, scrolls it to the avatar in use, and keeps the picked avatar and
 * the name in GameData. The views are refreshed from that store after a change, so a refused name
 * turns back into the saved one. Unlocking by video runs through unlockIndex_: the tap notes the
 * cell, and the reward unlocks and picks it.
 */
#include "screens/menus/HeadIconPopup.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/ads/AdManager.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/render/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "screens/menus/HeadIconItem.h"
#include "screens/widgets/SpriteListAsset.h"

namespace quillon {
namespace {

/// The longest run of whole characters, from the start of the text, that fits in so many UTF-16 units.
std::string CutTo(std::size_t units, const std::string& text) {
  return EncodeUtf8(CutToUtf16(DecodeUtf8(text), units));
}

/// Too few characters that show: a name of one letter, or of spaces and invisible characters alone.
bool IsTooShort(const std::string& name) {
  const std::u32string decoded = DecodeUtf8(name);
  // Counts whole characters, not code points: a letter with a combining mark is one, and so too
  // short on its own.
  const auto shown = std::ranges::count_if(
      Characters(decoded), [](std::u32string_view character) { return !std::ranges::all_of(character, IsInvisible); });
  return static_cast<std::size_t>(shown) < HeadIconPopup::kShortestName;
}

}  // namespace

Sprite HeadIconPopup::AvatarInUse() {
  // The pictures count from 1: index 0 loads `avatar (1)`.
  return Sprite::Load(fmt::format("Sprites2/HeadIcon/avatar ({})", GameData::HeadIconIndex() + 1));
}

void HeadIconPopup::OnCreate() {
  changeNameInput->onEndEdit = {this, [this](const std::string& typed) { OnEndEdit(typed); }};
  changeNameBtn->OnTap(HANDLER(*this, OnChangeNameClick));
  // Tags typed into a name are to show as plain text.
  myId->richText = false;
  ShowName();
  BuildGrid();

  const int row = GameData::HeadIconIndex() / kColumns;
  const int rows = static_cast<int>(headItems_.size()) / kColumns;
  // Needs the grid built: index 9 among 20 cells is row 2 of 5, which gives 1 - 0.4 = 0.6, while
  // row 0 gives 1.
  verPos_ = 1 - static_cast<float>(row) / static_cast<float>(rows);
  myScroller->SetVerticalNormalizedPosition(verPos_);
}

void HeadIconPopup::BuildGrid() {
  for (const Sprite& avatar : SpriteListAsset::Load("Sprites2/HeadIconPreview", GameData::kHeadIconCount).sprites) {
    const int index = static_cast<int>(headItems_.size());
    auto& item = *headRoot->Build("HeadIconItem", HeadIconItemTemplate).Get<HeadIconItem>();
    item.icon->sprite = avatar;
    item.btn->OnTap(HANDLER(*this, OnHeadIconItemClick, index));
    item.unlockBtn->OnTap(HANDLER(*this, OnHeadIconUnlockClick, index));
    headItems_.emplace_back(item);
  }
}

void HeadIconPopup::OnFrame() {
  if (verPos_ < 0) return;
  // Sets the position again each frame until it reads back within 0.02, and then lets go so that
  // the player can scroll.
  if (std::abs(myScroller->VerticalNormalizedPosition() - verPos_) > 0.02f) {
    myScroller->SetVerticalNormalizedPosition(verPos_);
  } else {
    verPos_ = -1;
  }
}

void HeadIconPopup::OnPopupShow() {
  const auto& owned = GameData::skin().headIcon;
  for (int i = 0; i < std::ssize(headItems_); ++i) {
    headItems_[i]->Init(true, std::ranges::count(owned, i) > 0);
  }
  ShowAvatar();
  ShowName();
}

void HeadIconPopup::ShowAvatar() {
  headItems_.at(GameData::HeadIconIndex())->Select(true);
  myHead->sprite = AvatarInUse();
}

void HeadIconPopup::OnHeadIconItemClick(int index) {
  // Must come before the new index is stored, as the stored one is what tells which cell has the
  // tick.
  headItems_.at(GameData::HeadIconIndex())->Select(false);
  GameData::SetHeadIconIndex(index);
  ShowAvatar();
  EventManager::TriggerEvent("HeadIconChange");
}

void HeadIconPopup::OnHeadIconUnlockClick(int index) {
  unlockIndex_ = index;
  AdManager::Instance()->OnAdBtnClick(RewardType::GetHeadIcon);
}

void HeadIconPopup::OnRewardFinish() {
  // A reward of another kind must not unlock the cell last noted.
  if (AdManager::rewardType != RewardType::GetHeadIcon) return;
  GameData::UnlockHeadIcon(unlockIndex_);
  headItems_.at(unlockIndex_)->Unlock();
  OnHeadIconItemClick(unlockIndex_);
}

void HeadIconPopup::OnChangeNameClick() {
  changeNameInput->interactable = true;
  changeNameInput->Select();
}

void HeadIconPopup::OnEndEdit(const std::string& typed) {
  SaveName(typed);
  Start(LockEditor());
}

void HeadIconPopup::SaveName(const std::string& typed) {
  if (!IsTooShort(typed)) GameData::SetMyID(CutTo(kLongestName, typed));
  ShowName();
}

Task HeadIconPopup::LockEditor() {
  // Locks the field only once the frame is over, not inside its own end-of-edit callback.
  co_await EndOfFrame();
  changeNameInput->interactable = false;
}

void HeadIconPopup::ChangeName() { SaveName(inputField->Value()); }

void HeadIconPopup::ShowName() {
  // A damaged save may hold a name of any length: it is shown as it could have been typed, or as much of its first
  // character as can be read.
  const std::string saved = GameData::myID();
  constexpr std::size_t kLongestCharacter = 4;  // bytes
  // Without a line break find_first_of gives npos, and the minimum is 4 * 12 = 48 bytes, so a huge
  // name is not decoded whole.
  const std::string firstLine =
      saved.substr(0, std::min(saved.find_first_of("\r\n"), kLongestCharacter * kLongestName));
  myId->text = EncodeUtf8(CutToUtf16Readably(DecodeUtf8(firstLine), kLongestName));
  changeNameInput->SetValue(myId->text);
  // Both may refer to one field, which is then set just once.
  if (&*inputField != &*changeNameInput) inputField->SetValue(myId->text);
}

}  // namespace quillon
