#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "core/popup/Popup.h"

namespace quillon {

class FlyCoin;
class Image;

/// A scene's popups: builds each kind once, stacks the open ones, and dims what lies behind the top one.
class PopupManager : public SceneSingleton<PopupManager> {
 public:
  /// The parent of the popups and of the mask.
  Ref<Node> PopupRoot;
  /// Full-screen and inactive at first; its tap is bound to `OnESC_ByMask`.
  Ref<Image> PopupMask;

  /// Where the popup's template is registered.
  static std::string TemplatePath(PopupType type) { return "Prefabs/Popup/" + std::string(NameOf(type)); }

  /// The popup shown or already showing, or none if it may not open now.
  Ref<Popup> Show(PopupType type, int v_count = 0, bool v1 = false, float v2 = -1, const std::string& v3 = {});
  Ref<Popup> ShowWithOutMask(PopupType type, int v_count = 0, bool v1 = false, float v2 = -1,
                             const std::string& v3 = {});

  /// Takes a closing popup off the stack, wherever it stands.
  void Hide(Popup& popup);
  /// Closes the top popup.
  void Hide();
  /// Closes every popup, from the top down.
  void HideAll();

  /// The open popups, the front-most last.
  const std::vector<Ref<Popup>>& OpeningPopupStack() const { return openingPopupStack_; }
  /// The top of the stack, or none.
  Ref<Popup> CurrentPopup() const;
  /// Drops the popups that ended without closing. True if one remains on the stack.
  bool ExitOpenPopup();
  /// Offers the back key to the top popup. True if there is one, whether or not it answers.
  bool OnESCBtnClick();
  void OnESC_ByMask();

  /// An active coin, from the pool or new, on a canvas in front of the popups.
  template <class Coin = FlyCoin>
  Coin& GetFlyCoin() {
    return *TakeFlyCoin().Get<Coin>();
  }
  /// Returns a coin to the pool.
  void Clear(Component& flyCoin);

 private:
  void OnFrame() override { ExitOpenPopup(); }

  bool IsShowing(PopupType type) const;
  Popup& LoadPopup(PopupType type);
  /// Removes the popups for which `leaves` holds, and tends to the mask and the new top.
  void Unstack(const std::function<bool(const Ref<Popup>&)>& leaves);
  void AnswerWithTop(bool Popup::*answers);
  void FadeMaskIn();
  void FadeMaskOut();
  void MoveMaskBehindTop();
  Node& TakeFlyCoin();

  std::map<PopupType, Ref<Popup>> popups_;
  std::vector<Ref<Popup>> openingPopupStack_;
  std::vector<Ref<Node>> flyCoinPool_;
  Ref<Node> flyCoinRoot_;
};

}  // namespace quillon
