#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace quillon {

/// Makes the text on its node show a key's text, in whatever language is in use.
class LanguageText : public Component {
 public:
  std::string Key;
  std::vector<std::string> para1;  ///< The text's arguments.
  bool isToUpper = false;

  /// Writes the text.
  void OnLanguageChange();

 private:
  void OnCreate() override;
  void OnFirstFrame() override { OnLanguageChange(); }
};

}  // namespace quillon
