/*
 * Switches a reward slot between its two looks, and keeps in `claim` whether the burst may play.
 */
#include "progression/gifts/DailyClearReward.h"

#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Text.h"

namespace quillon {

void DailyClearReward::State(bool pays) {
  claim = pays;
  ShowLook(pays);
}

void DailyClearReward::Play() {
  if (claim) ps->Play();
}

void DailyClearReward::ShowLook(bool toCollect) {
  // The flag is the index: false picks material 0, the collected look, and true picks material 1.
  icon->material = materials[toCollect];
  light->SetActive(toCollect);
  claimed->SetActive(!toCollect);
  countText->node().SetActive(toCollect);
}

}  // namespace quillon
