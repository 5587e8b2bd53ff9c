/*
 * Lays out the framed question before a reset, an icon on rays above the text, with one button
 * that calls `OnResetClick`, and registers the builder under its template path.
 */
#include "content/Registry.h"
#include "content/kit/Kit.h"
#include "screens/level/ResetAsk.h"

namespace quillon {
namespace {

void BuildResetAsk(Node& root) {
  auto& popup = root.Add<ResetAsk>();
  Node& body = kit::PopupFrame(popup, "reset_title", {900, 960});
  kit::Rays(body, 440).At(0, 160);
  kit::Icon(body, "reset", 250).At(0, 160);
  kit::Label(body, "reset_ask").At(0, -110).Wrap(740, 2);
  kit::Button(body, kit::Green, "confirm").At(0, -305).OnTap(HANDLER(popup, OnResetClick));
}

}  // namespace

void RegisterResetAsk(Templates& templates) { templates.Add("Prefabs/Popup/ResetAsk", BuildResetAsk); }

}  // namespace quillon
