#pragma once

#include <array>
#include <vector>

#include "core/analytics/ReportManager.h"
#include "core/popup/Popup.h"
#include "engine/render/Sprite.h"
#include "progression/skins/SkinKind.h"

namespace quillon {

class Button;
class CoinType1;
class Image;
class ScrollRect;
class SkinShowcase;
class Text;
class ThemeItem;

/// The skin catalogue. A locked skin is had by level, by a video, or at random for coins. It covers the home screen.
class ThemePopup : public Popup {
 public:
  static constexpr int kPrice = 3000;
  /// The grids have this many columns, and rows this far apart.
  static constexpr int kColumns = 3;
  static constexpr float kRowHeight = 300;

  /// The page of one kind of skin.
  struct Tab {
    Ref<Image> btn;
    Sprite sprite_Chose, sprite_NoChose;
    /// Its node is the page, and its content the grid. Disabled until the popup has opened.
    Ref<ScrollRect> scroller;
    std::vector<Ref<ThemeItem>> items;
    int selected = 0;
  };
  /// By kind.
  std::array<Tab, skins::kKindCount> tabs;
  Builder themeItemTemplate;
  /// Shows while neither of the two panels below does.
  Ref<Node> hint;
  /// Tells that the selected skin is in use, or at which level it unlocks.
  Ref<Node> levelLockGo;
  Ref<Text> levelText;
  /// Offers the selected skin for a video, and a random one for coins.
  Ref<Node> coinLockGo;
  Ref<Text> coinText;
  Ref<Button> miniStore;
  Ref<CoinType1> myCoin;
  Ref<SkinShowcase> showcase;

  ThemePopup() { destroyAfterHide = true; }

  void OnScrewBtnClick() { OpenTab(skins::kScrew); }
  void OnBroadBtnClick() { OpenTab(skins::kBoard); }
  void OnThemeBtnClick() { OpenTab(skins::kBackground); }
  void OnScrewItemClick(int index) { OnItemClick(skins::kScrew, index); }
  void OnBroadItemClick(int index) { OnItemClick(skins::kBoard, index); }
  void OnThemeItemClick(int index) { OnItemClick(skins::kBackground, index); }
  void OnCoinClick();
  void OnAdsClick();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnPopupShow() override;
  void AfterPopupShow() override;
  void OnPopupHide() override;
  void HalfPopupHide() override;
  void OnRewardFinish() override;

  void OpenTab(int kind);
  void OnItemClick(int kind, int index);
  /// Moves the selection, and marks the skin in use.
  void Select(int kind, int index);
  /// Unlocks a skin of the open tab and puts it on.
  void Acquire(int index, Skin_GotWay way);

  static constexpr float kNoScroll = -1;
  int openKind_ = skins::kScrew;
  /// The normalised position to which the open tab is scrolling.
  float verPos_ = kNoScroll;
};

}  // namespace quillon
