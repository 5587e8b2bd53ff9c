/*
 * Sets up the calendar scene's background and layout, and routes its back and achievement buttons.
 */
#include "progression/daily/Calendar.h"

#include "core/GameData.h"
#include "core/ShareClass.h"
#include "core/ads/AdManager.h"
#include "core/app/SceneManager.h"
#include "core/popup/PopupManager.h"
#include "engine/render/Image.h"

namespace quillon {

void Calendar::OnEnable() {
  BG->sprite = Sprite::Load(ShareClass::BackgroundPicture(GameData::BGIndex()));
  OnScreenResize();
}

// Raises the panel's lower edge by the banner's height so that the banner does not cover it,
// leaving the left edge alone.
void Calendar::OnScreenResize() { panel->SetOffsetMin({panel->OffsetMin().x, AdManager::Instance()->BannerHeight()}); }

void Calendar::OnESCBtnClick() { SceneManager::LoadScene("Home"); }

void Calendar::OnAchievementClick() { PopupManager::Instance()->Show(PopupType::Achievement); }

}  // namespace quillon
