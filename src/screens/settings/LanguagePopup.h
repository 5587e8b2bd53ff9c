#pragma once

#include <vector>

#include "core/popup/Popup.h"

namespace quillon {

/// The list of languages. A pick counts only once it is confirmed.
class LanguagePopup : public Popup {
 public:
  static constexpr float kRowPitch = 129;

  /// The scrolling list, hung from its top.
  Ref<Node> content;
  /// One for each language, in the order of `LanguageService::LanguageNames`.
  std::vector<Ref<Node>> ticks;

  void OnItemClick(int id);
  void OnOKClcik();

 private:
  void OnPopupShow() override;

  int select_ = 0;
};

}  // namespace quillon
