/*
 * Starts an endless swing of the material's intensity after a random delay, and kills it on
 * disabling.
 */
#include "screens/home/HDRFade.h"

#include "core/Device.h"
#include "core/util/ScriptExpand.h"
#include "engine/render/Graphic.h"

namespace quillon {

void HDRFade::OnCreate() { img->OwnMaterial(); }

void HDRFade::OnEnable() {
  constexpr float kIntensity = 1.5f, kSeconds = 1.5f;
  // Undoes the colour that an interrupted swing may have left.
  img->material->SetColor("_Color", kWhite);
  ScriptExpand::DoIntensity(img->material, kIntensity, kSeconds)
      .SetEase(Ease::InQuad)
      .SetLoops(kForever, Loop::Yoyo)
      .SetDelay(device::Rng().Range(0.0f, kSeconds));
}

void HDRFade::OnDisable() {
  if (img) tween::Kill(img->material.get());
}

}  // namespace quillon
