/*
 * Lets a tap step a stored group index and shows the result. Each tap writes the preference first,
 * and Refresh then reads it back for the label.
 */
#include "core/startup/StrategyBtn.h"

#include <fmt/core.h>

#include "core/Device.h"
#include "core/state/Saved.h"
#include "engine/render/Text.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace quillon {

void StrategyBtn::OnCreate() {
  constexpr size_t kSuffixLength = 6;
  // "LevelOrderPlayer" becomes "LevelOrder"; a name of six characters or fewer leaves an empty
  // label.
  displayStr_ = testName.substr(0, testName.size() - std::min(testName.size(), kSuffixLength));
  auto& button = node().GetOrAdd<Button>();
  button.RemoveAllListeners();
  button.OnTap(HANDLER(*this, OnBtnClick));
}

void StrategyBtn::OnBtnClick() {
  Preferences& prefs = device::Prefs();
  const int next = prefs.HasKey(testName) ? saved::Count(testName.c_str()) + 1 : 0;
  // With two groups, a tap at 1 gives 2, which deletes the key.
  next < groupCount ? prefs.SetInt(testName, next) : prefs.DeleteKey(testName);
  Refresh();
}

void StrategyBtn::Refresh() {
  const Preferences& prefs = device::Prefs();
  const Ref<Node> label = node().Find("Text");
  label->GetOrAdd<Text>().text =
      prefs.HasKey(testName) ? fmt::format("{} {}", displayStr_, prefs.GetInt(testName)) : displayStr_;
}

}  // namespace quillon
