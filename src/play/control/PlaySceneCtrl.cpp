#include "play/control/PlaySceneCtrl.h"

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/ShareClass.h"
#include "core/ads/AdManager.h"
#include "core/popup/PopupManager.h"
#include "core/startup/Splash.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "play/control/GameManagerBase.h"

namespace quillon {

void PlaySceneCtrl::OnEnable() {
  Splash::isClosed = true;
  EventManager::StartListening("BackgroundChange", this, &PlaySceneCtrl::Dress);
  Dress();
}

void PlaySceneCtrl::Dress() {
  BG->sprite = Sprite::Load(ShareClass::BackgroundPicture(GameData::BGIndex(), BackgroundVariant()));
  panel->SetOffsetMin({panel->OffsetMin().x, AdManager::Instance()->BannerHeight()});
}

void PlaySceneCtrl::OnESCBtnClick() { OnPauseClick(); }

// Not once a stage is won: nothing may leave it before its win is saved and shown.
void PlaySceneCtrl::OnPauseClick() {
  if (!GameManagerBase::gameAnimShow && !ShareClass::CloseInput) PopupManager::Instance()->Show(PopupType::Setting);
}

}  // namespace quillon
