/*
 * Keeps the pick in select_, which OnItemClick moves and only OnOKClcik hands to LanguageService;
 * reopening starts again from the current language.
 */
#include "screens/settings/LanguagePopup.h"

#include <algorithm>

#include "core/language/LanguageService.h"
#include "core/sound/SoundManager.h"

namespace quillon {
namespace {

/// The list opens with this many rows above the current language.
constexpr float kRowsAbove = 2.75f;
constexpr float kLongestScroll = 1744;

}  // namespace

void LanguagePopup::OnPopupShow() {
  OnItemClick(LanguageService::Instance().CurrentLanguage());
  // For row 5 the offset is (5 - 2.75) * 129 = 290.25; rows 0 to 2 come out negative and stay at
  // 0.
  content->SetAnchoredPosition({0, std::clamp((select_ - kRowsAbove) * kRowPitch, 0.0f, kLongestScroll)});
}

void LanguagePopup::OnItemClick(int id) {
  select_ = id;
  for (int row = 0; row < std::ssize(ticks); ++row) ticks[row]->SetActive(row == select_);
}

void LanguagePopup::OnOKClcik() {
  SoundManager::Instance()->PlayOneShot("CommonClick");
  LanguageService::Instance().SetCurrentLanguage(select_);
  ForceHide();
}

}  // namespace quillon
