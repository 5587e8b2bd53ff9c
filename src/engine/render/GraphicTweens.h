#pragma once

#include <string>

#include "engine/render/Image.h"
#include "engine/tween/Tween.h"

/// The graphic or the material is the tween's target, for `tween::Kill`. A tween of nothing does nothing.
namespace quillon::tween {

Tween Fade(const Ref<Graphic>& graphic, float to, double seconds);
/// All four channels.
Tween Tint(const Ref<Graphic>& graphic, Color to, double seconds);
Tween Fill(const Ref<Image>& image, float to, double seconds);

Tween MaterialFloat(const MaterialPtr& material, const std::string& name, float to, double seconds);
Tween MaterialColor(const MaterialPtr& material, const std::string& name, Color to, double seconds);

}  // namespace quillon::tween
