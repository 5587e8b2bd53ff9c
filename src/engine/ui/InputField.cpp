#include "engine/ui/InputField.h"

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/render/text/Unicode.h"
#include "engine/ui/Button.h"

namespace quillon {
namespace {

constexpr int kBlinkTicks = 30;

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

void InputField::OnDisable() {
  // The back key, or anything else that closes what holds the field, ends the edit as a press elsewhere does.
  EndEdit();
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
  if (input.backspace && std::exchange(selected_, false)) {
    SetValue({});
  } else if (input.backspace && !value_.empty()) {
    // The last whole character goes, with its marks, or the whole of an emoji sequence.
    const std::u32string characters = DecodeUtf8(value_);
    const std::size_t last = characters.size() - Characters(characters).back().size();
    SetValue(EncodeUtf8(std::u32string_view(characters).substr(0, last)));
  }
  ++ticksSinceKey_;
  Refresh();
  const bool pressedElsewhere =
      input.pressed && !node().WorldRect().Contains(engine.camera().ScreenToWorld(input.pointer));
  if (input.enter || input.back || pressedElsewhere) EndEdit();
}

void InputField::Type(const std::string& typed) {
  std::u32string characters = std::exchange(selected_, false) ? std::u32string() : DecodeUtf8(value_);
  const std::size_t before = characters.size();
  for (const char32_t c : DecodeUtf8(typed)) {
    // A mark with no letter before it would only be drawn on whatever came to stand there.
    if (!IsControl(c) && !(characters.empty() && IsCombiningMark(c))) characters.push_back(c);
  }
  // What does not fit is left out whole; a mark that would push the letter before it out is not taken.
  const std::u32string_view kept = CutToUtf16(characters, characterLimit);
  if (kept.size() >= before) SetValue(EncodeUtf8(kept));
}

void InputField::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) == focused) return;
  selected_ = focused && !value_.empty();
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
    // The selection lies under the text, so that the letters keep their colour.
    Node& under = label->node().Parent() ? *label->node().Parent() : label->node();
    selection_ = under.Child("Selection").Hidden();
    if (&under != &label->node()) selection_->SetSiblingIndex(label->node().SiblingIndex());
    selection_->Add<Image>().color = {0.35f, 0.6f, 1.0f, 0.4f};
  }
  selection_->SetActive(focused_ && selected_);
  caret_->SetActive(focused_ && !selected_ && ticksSinceKey_ / kBlinkTicks % 2 == 0);
  if (!focused_) return;
  const float size = label->FittedFontSize();
  const TextLayout& layout = label->Layout();
  const TextLayout::Line& line = layout.Lines().back();
  const float left = -line.width * size * label->alignment.x;
  if (selected_) {
    const Rect box = label->node().LocalRect();
    const float anchor = box.min.x + box.Size().x * label->alignment.x;
    selection_->Sized(line.width * size + size / 5, size * 1.1f)
        .SetPosition(label->node().ToWorld(Vec3(anchor + left + line.width * size / 2, box.Center().y, 0)));
  }
  if (!caret_->IsActive()) return;
  // The caret stands after the last typed letter: on its right if it reads from left to right, else on its left.
  const std::vector<std::size_t> order = layout.LeftToRight(line);
  float x = 0;
  bool rightToLeft = line.rightToLeft;
  for (const std::size_t letter : order) {
    const TextLayout::Letter& drawn = layout.Letters()[letter];
    if (letter + 1 == line.end) {
      rightToLeft = drawn.level % 2 == 1;
      if (!rightToLeft) x += drawn.advance;
      break;
    }
    x += drawn.advance;
  }
  const float gap = size / 10;
  caret_->Sized(size / 12, size).At(left + x * size + (rightToLeft ? -gap : gap), 0);
}

}  // namespace quillon
