/*
 * Plays the highlight by writing the current engine time into the shared material's _RunTime,
 * which the first frame sets to 2.
 */
#include "screens/home/UILightBtn.h"

#include "engine/Engine.h"
#include "engine/render/Graphic.h"

namespace quillon {

void UILightBtn::OnFirstFrame() { material->material->SetFloat("_RunTime", 2); }

void UILightBtn::OnPlay() { material->material->SetFloat("_RunTime", static_cast<float>(Engine::Current().Time())); }

}  // namespace quillon
