#pragma once

#include <vector>

#include "core/app/SceneCtrl.h"
#include "core/popup/PopupType.h"
#include "core/util/Debounce.h"

namespace quillon {

class CanvasGroup;
class CorVic;
class Image;
class LevelItemController;
class LevelScrollController;
class Text;

/// The hub between levels. Its buttons do nothing while a popup is open, a gift is pending or a reward still flies.
class Home : public SceneCtrl {
 public:
  /// Below this shown level the player goes straight from one level to the next.
  static constexpr int kFirstLevel = 4;

  /// The node of the level map that offers a random skin.
  inline static Ref<LevelItemController>& levelGift_SkinItem = PerRun(Ref<LevelItemController>());

  /// Its lower edge is kept above the ad banner.
  Ref<Node> panel;
  Ref<Image> BG;
  Ref<Text> levelText;
  Ref<Image> headIcon;
  /// What slides in from each side; the first two of `animRt_Home` pop in, one after the other.
  std::vector<Ref<Node>> animRt_Left, animRt_Right, animRt_Top, animRt_Home;
  Ref<LevelScrollController> levelReward;
  /// Inactive until the win streak has been unlocked.
  Ref<CorVic> corVic;
  Ref<Node> play_Btn;
  /// Controls with handlers of their own, which must rest while the screen is busy too.
  std::vector<Ref<CanvasGroup>> guardedControls;

  void OnPlayClick();
  void OnAchievementClick() { Open(PopupType::Achievement, Coins::PutBack); }
  void OnSettingBtnClick() { Open(PopupType::Setting, Coins::PutBack); }
  void OnStoreClick() { Open(PopupType::Store, Coins::Lifted); }
  void OnWheelClick() { Open(PopupType::Wheel, Coins::Lifted); }
  void OnLevelClick() { Open(PopupType::Level, Coins::PutBack); }
  void OnThemeClick() { Open(PopupType::Theme, Coins::PutBack); }
  void OnHeadIconClick() { Open(PopupType::HeadIcon, Coins::PutBack); }
  void OnSigninClick() { Open(PopupType::Signin, Coins::Lifted); }
  void OnDailyClick();
  void OnConvicDetailClick() { Open(PopupType::ConvicDetail, Coins::Untouched); }
  void OnESCBtnClick() override { Open(PopupType::Exit, Coins::Untouched); }

  /// For developers.
  void OnUnlockAllClick();
  void ClearData();

 private:
  /// What a button does to the coin counter, which stays bright over a popup's dimming while it is lifted.
  enum class Coins { Untouched, Lifted, PutBack };

  /// One element on its way in from beyond the screen's edge.
  struct Slide {
    Ref<Node> element;
    Vec2 from, place;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnScreenResize() override;

  void InitWinStreak();
  Task Enter();
  Task EnterAnim();
  void InitPopupData();
  /// Clears the screen for a popup that covers it, or brings everything back.
  void ClearMyself(bool isClear);

  void UpdateBusy();
  /// True if a button may act.
  bool BeforeBtn();
  void Open(PopupType type, Coins coins);
  static void SetCoins(Coins coins);
  Task Play();
  void Esc_Sys();

  void OnLanguageChange();
  void OnBackgroundChange();
  void OnHeadIconChange();

  bool isInAnim_ = true;
  bool leaving_ = false;
  Debounce lastEscTime_{3};
  std::vector<Slide> slides_;
};

}  // namespace quillon
