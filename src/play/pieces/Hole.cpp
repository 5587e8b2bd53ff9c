// A hole's set-up, its locks and the booster modes. The screw's animations are in HoleScrew.cpp, and what the hole
// knows of the boards over it in HoleCover.cpp.
#include "play/pieces/Hole.h"

#include <fmt/format.h>

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/ads/AdManager.h"
#include "engine/render/GraphicTweens.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "play/control/GameManagerBase.h"
#include "play/pieces/Block.h"
#include "play/pieces/Key.h"

namespace quillon {

void Hole::OnCreate() {
  thread->OwnMaterial();
  oriScale_screw_ = screwTrs->LocalScale();
  isAnimShow = false;
}

void Hole::OnDestroy() { DestroyKey(); }

void Hole::DestroyKey() {
  if (key) key->node().Destroy();
}

void Hole::Init(float /*timeShow*/, const Config::Hole& /*data*/) {
  selected = false;
  for (Node* hidden : {screwTrs.Get(), &rb2d->node(), rewardLock.Get(), &light->node()}) hidden->SetActive(false);
  ShowThread(false);
  LoadSkin();
  SetHeadOrder(kSeatedOrder);
  // Read before the scale is zeroed, because Init_Anim grows the hole back to it. Calling Init
  // again while the hole is still at scale 0 would make 0 its full size.
  oriScale_Trs_ = node().LocalScale();
  node().SetLocalScale(0);
}

// Skins count from 0 but their folders from 1: index 6 loads folder 7, with the polygonal bottom
// and centre and screw_nut_7 as its nut. Index 7 takes the same bottom and centre, yet falls
// through to screw_nut_cicle.
void Hole::LoadSkin() {
  const int skin = GameData::ScrewIndex();
  const bool polygonal = skin >= 6;
  screw_bot_ = polygonal ? screw_bot_poly : screw_bot_cicle;
  screw_center_ = polygonal ? screw_center_poly : screw_center_cicle;
  screw_nut_ = skin == 6 ? screw_nut_7 : skin == 10 ? screw_nut_one : screw_nut_cicle;
  nutLock_ = polygonal ? nutLock_poly : nutLock_circle;

  const auto show = [skin](SpriteRenderer& part, std::string_view picture) {
    part.sprite = Sprite::Load(fmt::format("Sprites/Screw/螺丝皮肤/螺丝{}/{}", skin + 1, picture));
    part.node().SetActive(true);
  };
  show(*screw_bot_, "螺丝顶1");
  show(*screw_center_, "螺丝顶2");
  show(*screw_nut_, "螺丝顶3");
  show(*thread, "螺丝底");
}

void Hole::Init_Anim(float timeShow) {
  node().SetLocalScale(0);
  tween::Scale(node(), oriScale_Trs_, timeShow);
}

void Hole::reset_Anim(float timeShow) {
  if (hasScrew) {
    screwTrs->SetActive(false);
    screwClearPs->Play();
  }
  tween::Scale(node(), 0, timeShow / 2).SetDelay(timeShow / 2);
}

Config::Hole Hole::GetConfig() const {
  Config::Hole config{.pos = node().LocalPosition(), .rot = node().Euler().z};
  if (key) config.key = {.type = 0, .pos = key->node().LocalPosition()};
  return config;
}

// While gameAnimShow is set, neither this nor the physics step updates the cover, so wasHide keeps
// its last answer.
void Hole::OnFrame() {
  if (GameManagerBase::gameAnimShow) return;
  UpdateCover();
  Wobble();
}

void Hole::OnPhysicsStep() {
  if (!GameManagerBase::gameAnimShow) UpdateCover();
}

void Hole::SetRewardLock(float timeShow) {
  const Vec3 restScale = ad->LocalScale();
  ad->SetLocalScale(0);
  rewardLock->SetActive(true);
  Start(BounceLock());
  tween::Scale(ad, restScale, timeShow);
}

// With a video loaded, the lock bounces about every 10 seconds: 6 are waited out here and 4 in the
// loop's step. Without one it asks again after 4. Hiding rewardLock ends the loop at its next
// check, not at once.
Task Hole::BounceLock() {
  for (co_await Seconds(4); hasRewardLock(); co_await Seconds(4)) {
    if (!AdManager::Instance()->IsRewardLoaded()) continue;
    tween::Scale(ad, 1.8f, 0.15).SetLoops(4, Loop::Yoyo);
    co_await Seconds(6);
  }
}

void Hole::OnRewardLockClick() {
  GameManagerBase::unlockHole = this;
  AdManager::Instance()->OnAdBtnClick(RewardType::UnlockHole);
}

void Hole::Touch() {
  hasScrew = false;
  selected = false;
  rb2d->node().SetActive(false);
  screwTrs->SetActive(false);
}

// Touch comes before the event: when Block::OnScrewOut records poses, it passes over holes whose
// hasScrew is set, so this hole would miss its record of the board.
void Hole::OnBomb() {
  Touch();
  DestroyKey();
  EventManager::TriggerEvent("ScrewOut", this);
}

void Hole::OnPropClick(bool on, bool highlight, bool isFromBomb) {
  if (isDriver || !hasScrew) return;
  if (isFromBomb) nutLock_->node().SetActive(on);
  if (selected) {
    selected = false;
    ShowThread(false);
    StopScrewTweens();
    Sink(0.1f);
    SpinNut(720, 0.1f);
    GameManagerBase::setFirstScrew(nullptr);
    RaiseSelection();
  }
  highlighted_ = on;
  SetHeadOrder(kSeatedOrder);
  if (!highlight) return;
  // The fade loops forever, so it has to be killed before the colour is reset, and also when the
  // light goes off.
  tween::Kill(light);
  light->color = kWhite;
  light->node().SetActive(on);
  if (on) tween::Fade(light, 0.2f, 0.75).SetLoops(kForever, Loop::Yoyo);
}

void Hole::OnGuideChoose() { light->node().SetActive(true); }

void Hole::OnScrewdriver() {
  DestroyKey();
  isDriver = false;
  hasByBooster = false;
}

void Hole::PlayDestroyParticles() { screwDestroyPs->Play(); }

void Hole::PlayTurnParticles() { screwTdPs->Play(); }

void Hole_ColTrigger::Watch(Collider2D& area) {
  area.onEnter = {this, [this](Collider2D& other) {
                    // A screw in one of its drilled holes is not in its way, and must not keep it raised.
                    auto* board = other.OwnerAs<Block>();
                    if (board && !board->isMyHoleInTheHole(node().Position())) board->onInMe(node());
                  }};
  // Leaving is reported without the test made on entering, so a board can get onOutMe for a screw
  // that it never got onInMe for.
  area.onExit = {this, [this](Collider2D& other) {
                   if (auto* board = other.OwnerAs<Block>()) board->onOutMe(node());
                 }};
}

}  // namespace quillon
