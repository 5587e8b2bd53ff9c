/*
 * Each function wraps one property of a graphic, image or material in a getter and a setter and
 * hands both to `To`, with the object's raw pointer as the target. The lambdas copy that pointer,
 * so they hold no share in the object's lifetime.
 */
#include "engine/render/GraphicTweens.h"

namespace quillon::tween {

Tween Fade(const Ref<Graphic>& graphic, float to, double seconds) {
  Graphic* target = graphic.Get();
  return To(
      target, [=] { return target->color.a; }, [=](float alpha) { target->color.a = alpha; }, to, seconds);
}

Tween Tint(const Ref<Graphic>& graphic, Color to, double seconds) {
  Graphic* target = graphic.Get();
  return To(
      target, [=] { return target->color; }, [=](Color color) { target->color = color; }, to, seconds);
}

Tween Fill(const Ref<Image>& image, float to, double seconds) {
  Image* target = image.Get();
  return To(
      target, [=] { return target->fillAmount; }, [=](float fill) { target->fillAmount = fill; }, to, seconds);
}

Tween MaterialFloat(const MaterialPtr& material, const std::string& name, float to, double seconds) {
  Material* target = material.get();
  // `name` is copied into both lambdas, which outlive this call. It is looked up again on each
  // read and write, and an unknown one throws there.
  return To(
      target, [=] { return target->GetFloat(name); }, [=](float value) { target->SetFloat(name, value); }, to, seconds);
}

Tween MaterialColor(const MaterialPtr& material, const std::string& name, Color to, double seconds) {
  Material* target = material.get();
  return To(
      target, [=] { return target->GetColor(name); }, [=](Color value) { target->SetColor(name, value); }, to, seconds);
}

}  // namespace quillon::tween
