#include "core/language/LanguageText.h"

#include "core/EventManager.h"
#include "core/language/LanguageService.h"
#include "engine/render/Text.h"
#include "engine/render/text/Unicode.h"
#include "engine/scene/Node.h"

namespace quillon {

void LanguageText::OnCreate() {
  // A label that appears late in a tick is drawn before its first frame, and must not be blank then.
  if (!Key.empty()) OnLanguageChange();
  EventManager::StartListening("LanguageChange", this, &LanguageText::OnLanguageChange);
}

void LanguageText::OnLanguageChange() {
  const std::string text = LanguageService::Instance().GetStringByKey(Key, para1);
  if (auto* label = node().Get<Text>()) label->text = isToUpper ? ToUpper(text) : text;
}

}  // namespace quillon
