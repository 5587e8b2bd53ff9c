#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace quillon {

class CanvasGroup;
class Image;
class Text;

/// A full-screen announcement of a difficult stage (the fields "s_") or of a hard one ("h_").
class DifficultyBanner : public Component {
 public:
  Ref<Image> mask;
  Ref<CanvasGroup> cg;

  Ref<Node> s_root, s_Ps, s_Left, s_Right, s_ArrowRoot;
  Ref<Text> s_Text;
  Ref<Image> s_banner;

  Ref<Node> h_root, h_ps;
  Ref<CanvasGroup> h_banner;
  Ref<Image> h_textBg, h_redMask, skull;
  /// The look of the words that run along the two rows.
  Ref<Text> warningTemplate;
  Ref<Node> top, bottom;

  void Show(bool difficult, bool hard);
  void ShowHard();
  void ShowDifficult() { ShowTitle(true); }
  /// The same without the side ornaments.
  void ShowSecond() { ShowTitle(false); }

 private:
  void ShowTitle(bool ornaments);
  void Open(bool hard, double seconds);
  Task PlayHard();
  Task PlayTitle(bool ornaments);
  void LoopWarning();
  void Clear();

  std::vector<Ref<Node>> warningRts;
};

/// The developer's preview of the banner.
class Design : public Component {
 public:
  Ref<DifficultyBanner> db;

  void OnShowClick() { db->ShowHard(); }
};

}  // namespace quillon
