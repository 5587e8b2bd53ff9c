#pragma once

#include <string>
#include <vector>

#include "core/popup/Popup.h"
#include "engine/render/Sprite.h"

namespace quillon {

class Button;
class HeadIconItem;
class Image;
class InputField;
class ScrollRect;
class Text;

/// The player's profile: a name to edit and a grid of avatars to pick from.
class HeadIconPopup : public Popup {
 public:
  static constexpr int kColumns = 4;
  /// The bounds of a name: at least so many whole characters that show, and at most so many UTF-16 units, which the
  /// editor fills with whole characters only.
  static constexpr std::size_t kShortestName = 2, kLongestName = 12;

  /// The large picture of the avatar that the player has picked.
  static Sprite AvatarInUse();

  HeadIconPopup() { destroyAfterHide = true; }

  /// The name editor, which takes input only after a tap on its button.
  Ref<InputField> changeNameInput;
  Ref<Button> changeNameBtn;
  /// Both mirror the saved name. They may be the editor and its label.
  Ref<InputField> inputField;
  Ref<Text> myId;
  Ref<Image> myHead;

  /// Builds a cell, with its `HeadIconItem`, under `headRoot`.
  Builder HeadIconItemTemplate;
  Ref<Node> headRoot;
  Ref<ScrollRect> myScroller;

  void OnHeadIconItemClick(int index);
  /// Asks for the video that unlocks the avatar.
  void OnHeadIconUnlockClick(int index);
  /// Saves what stands in `inputField` as the name, as the editor saves it: a name too short is refused.
  void ChangeName();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnPopupShow() override;
  void OnRewardFinish() override;

  void BuildGrid();
  void ShowAvatar();

  void OnChangeNameClick();
  void OnEndEdit(const std::string& typed);
  void SaveName(const std::string& typed);
  Task LockEditor();
  void ShowName();

  std::vector<Ref<HeadIconItem>> headItems_;
  int unlockIndex_ = 0;
  /// The scroll position to hold until the view has settled on it; below 0 once it has.
  float verPos_ = -1;
};

}  // namespace quillon
