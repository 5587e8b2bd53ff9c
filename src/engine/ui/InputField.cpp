#include "engine/ui/InputField.h"

#include <iterator>

#include <utf8cpp/utf8.h>

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"

namespace quillon {
namespace {

constexpr int kBlinkTicks = 30;

std::u32string Decode(const std::string& text) { return utf8::utf8to32(utf8::replace_invalid(text)); }

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7f && c < 0xa0); }

}  // namespace

void InputField::SetValue(std::string value) {
  value_ = std::move(value);
  ticksSinceKey_ = 0;
  Refresh();
}

void InputField::Select() {
  if (interactable && IsActiveAndEnabled() && GroupsAllowInteraction(node())) SetFocused(true);
}

void InputField::EndEdit() {
  if (!focused_) return;
  SetFocused(false);
  onEndEdit(value_);
}

void InputField::OnFrame() {
  if (!focused_) return;
  Engine& engine = Engine::Current();
  const InputFrame& input = engine.input();
  if (!input.text.empty()) Type(input.text);
  if (input.backspace && !value_.empty()) {
    auto characters = Decode(value_);
    characters.pop_back();
    SetValue(utf8::utf32to8(characters));
  }
  ++ticksSinceKey_;
  Refresh();
  const bool pressedElsewhere =
      input.pressed && !node().WorldRect().Contains(engine.camera().ScreenToWorld(input.pointer));
  if (input.enter || pressedElsewhere) EndEdit();
}

void InputField::Type(const std::string& typed) {
  auto characters = Decode(value_);
  for (const char32_t c : Decode(typed)) {
    if (!IsControl(c) && characters.size() < characterLimit) characters.push_back(c);
  }
  SetValue(utf8::utf32to8(characters));
}

void InputField::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) == focused) return;
  Engine::Current().platform().SetTextInput(focused);
  ticksSinceKey_ = 0;
  Refresh();
}

void InputField::Refresh() {
  if (!label) return;
  label->richText = false;
  label->text = value_;
  if (!caret_) {
    caret_ = label->node().Child("Caret").Anchored({label->alignment.x, 0.5f}).Hidden();
    caret_->Add<Image>().color = label->color;
  }
  caret_->SetActive(focused_ && ticksSinceKey_ / kBlinkTicks % 2 == 0);
  if (!caret_->IsActive()) return;
  const float size = label->FittedFontSize();
  const float width = label->PreferredWidth() * size / label->fontSize;
  caret_->Sized(size / 12, size).At(width * (1 - label->alignment.x) + size / 10, 0);
}

}  // namespace quillon
