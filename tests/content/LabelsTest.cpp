#include "content/BuiltContent.h"
#include "content/TextFit.h"
#include "core/language/LanguageService.h"
#include "core/language/LanguageText.h"
#include "engine/render/text/Unicode.h"

namespace quillon {
namespace {

using LabelsTest = BuiltContent;

// Hidden parts too: every label of every template and scene, with its key's text in each language.
TEST_F(LabelsTest, EveryLabelFitsItsBoxInEveryLanguage) {
  LanguageService& service = LanguageService::Instance();
  const auto labels = All<LanguageText>();
  for (int id = 0; id < std::ssize(service.LanguageNames()); ++id) {
    service.SetCurrentLanguage(id);
    for (const auto& [path, source] : labels) {
      Text* label = source->node().Get<Text>();
      if (!label || source->Key.empty()) continue;
      const std::string text = service.GetStringByKey(source->Key, source->para1);
      label->text = source->isToUpper ? ToUpper(text) : text;
      const std::string fault = FitFault(*label);
      EXPECT_EQ(fault, "") << service.LanguageNames()[id] << ", " << path << ", \"" << source->Key << "\"";
    }
  }
}

}  // namespace
}  // namespace quillon
