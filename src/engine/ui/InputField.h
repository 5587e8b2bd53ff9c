#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/PointerHandler.h"

namespace quillon {

class Text;

/// One line of text in any script, typed at its end. An edit begins with the whole text selected, so that what is
/// typed first replaces it. The edit ends on Enter, the back key, a press elsewhere or when the field goes away, and
/// always hands on what was typed.
class InputField : public Component, public PointerHandler {
 public:
  /// Shows the text, never as markup, and a blinking caret.
  Ref<Text> label;
  bool interactable = true;
  /// How many UTF-16 code units it takes, as a phone counts them, filled only with whole characters.
  std::size_t characterLimit = 64;
  Callback<std::string> onEndEdit;

  /// UTF-8.
  const std::string& Value() const { return value_; }
  void SetValue(std::string value);
  bool IsFocused() const { return focused_; }
  /// Whether the whole text is selected, as it is when an edit begins, until a key is pressed.
  bool IsSelected() const { return selected_; }
  /// Begins an edit, if the field is interactable.
  void Select();
  void EndEdit();

  void OnPointerClick(const PointerEvent&) override { Select(); }

 protected:
  void OnEnable() override { Refresh(); }
  void OnDisable() override;

 private:
  void OnFrame() override;
  void Type(const std::string& typed);
  void SetFocused(bool focused);
  void Refresh();

  std::string value_;
  bool focused_ = false;
  bool selected_ = false;
  int ticksSinceKey_ = 0;
  Ref<Node> caret_;
  Ref<Node> selection_;
};

}  // namespace quillon
