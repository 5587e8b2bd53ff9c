#pragma once

#include <string>

#include "core/popup/PopupType.h"
#include "core/util/Debounce.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"

namespace quillon {

/// Base of every dialog. Open one through `PopupManager`.
///
/// From the moment its close or its leave is accepted, a popup takes no tap, back key or video reward until it is shown
/// again. A kind of popup picks its animations by setting the protected fields in its constructor.
class Popup : public Component {
 public:
  PopupType myType = PopupType::Test;
  bool responseESC = true;  ///< It answers the back key.
  bool maskESC = false;     ///< It answers a tap on the dimming mask.

  CanvasGroup& canvasGroup() const { return node().GetOrAdd<CanvasGroup>(); }
  /// Shown, and neither closing nor leaving.
  bool IsOpen() const { return open_; }

  /// The show animation; called by the manager.
  virtual void Show();
  virtual void Show(int v_count, bool v1, float v2, const std::string& v3);
  /// Closes the popup, unless it is not open or its last close was less than 2 s ago.
  virtual void Hide();
  /// `Hide` that the debounce cannot refuse. Use it after a charge or a grant.
  void ForceHide();
  /// The back key, the close button and the mask.
  virtual void OnESCBtnClick() { Hide(); }
  /// The popup is the front-most one again.
  virtual void Recover() {}

 protected:
  enum class Entrance {
    Pop,      ///< Grows from nothing while it fades in.
    Fade,     ///< Only fades in.
    Instant,  ///< Fully there from the first frame; the hooks keep their times.
  };
  enum class Exit { Shrink, Fade };

  Entrance entrance = Entrance::Pop;
  Exit exit = Exit::Shrink;
  /// What grows and shrinks, if not the whole popup.
  Ref<Node> scaledNode;
  bool debounceHide = true;
  /// Each showing is then built afresh from the template.
  bool destroyAfterHide = false;

  /// For a popup that stays on screen while the scene is left. False if it is already closing or leaving.
  bool BeginLeave();
  /// Stops, or resumes, the calls of `OnRewardFinish` for this showing.
  void SetHearsRewards(bool hears);
  int LastHideTime() const { return hideClickTime_.LastTime(); }

  /// The show animation starts.
  virtual void OnPopupShow() {}
  virtual void OnPopupShow(bool /*v1*/, float /*v2*/, const std::string& /*v3*/) {}
  virtual void AfterPopupShow() {}
  /// The close was accepted. Returns the seconds to wait before its animation.
  virtual float BeforePopupHide() { return 0; }
  /// The closing animation starts, is half done, and has ended.
  virtual void OnPopupHide() {}
  virtual void HalfPopupHide() {}
  virtual void AfterPopupHide() {}
  /// "RewardFinish" was raised while the popup was open. `AdManager::rewardType` tells what the video was for.
  virtual void OnRewardFinish() {}

 private:
  friend class PopupManager;

  void SetOpen(bool open);
  Node& Scaled() const { return scaledNode ? *scaledNode : node(); }
  void StopAnimations();
  void PlayEntrance(std::function<void()> onStart);
  void PlayExit();
  void FinishHiding();

  Debounce hideClickTime_{2};
  bool open_ = false;
  bool spent_ = false;
};

}  // namespace quillon
