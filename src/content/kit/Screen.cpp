/*
 * Stacks the canvases a scene stands on, from background to overlay, each on its own sorting
 * order, so the `order` constants decide what covers what and not the sequence of calls. Two
 * helpers fill the popup and toast canvases and hand their managers the nodes they work on.
 * `Screen` answers just the parts a scene goes on to fill.
 */
#include "content/kit/Screen.h"

#include "core/popup/PopupManager.h"
#include "core/sound/SoundManager.h"
#include "screens/widgets/CanvasMatch.h"
#include "screens/widgets/GameTip.h"

namespace quillon::kit {
namespace {

void AddPopups(Node& canvas) {
  auto& manager = canvas.Add<PopupManager>();
  manager.PopupRoot = canvas.Child("PopupRoot").Stretched();
  // Transparent but blocking: while shown, it keeps taps from what lies behind and turns them into
  // `OnESC_ByMask`.
  const PicturePiece mask = Fill(*manager.PopupRoot, {0, 0, 0, 0}).Named("PopupMask").Blocking().Hidden();
  mask.node().Add<quillon::Button>().OnTap(HANDLER(manager, OnESC_ByMask));
  manager.PopupMask = mask;
}

void AddToast(Node& canvas) {
  auto& toast = canvas.Add<GameTip>();
  const PicturePiece plate = Picture(canvas, "UI/toast").Anchored(anchor::kBottom).Hidden();
  const LabelPiece message = Lettering(plate).Font(46).Ink(kWhite);
  toast.rt = plate;
  // The message is the plate's child, so this one group fades both together.
  toast.cg = plate.node().Add<CanvasGroup>();
  toast.text = message;
}

}  // namespace

Node& ScreenCanvas(Node& parent, std::string name, int order) {
  Node& node = parent.Child(std::move(name));
  auto& canvas = node.Add<Canvas>();
  canvas.sortingOrder = order;
  canvas.FitToScreen();
  node.Add<CanvasMatch>();
  return node;
}

ScreenParts Screen(Node& root) {
  root.Child("SoundManager").Add<SoundManager>();
  Image& background = *Picture(ScreenCanvas(root, "Background", order::kBackground), "Background/0");
  Node& panel = ScreenCanvas(root, "Display", order::kDisplay).Child("Panel").Stretched();
  AddPopups(ScreenCanvas(root, "Popups", order::kPopups));
  AddToast(ScreenCanvas(root, "Toast", order::kToast));
  // The overlay is the canvas node itself, while the panel is a child of its canvas, so its edges
  // can move without the canvas.
  return {background, panel, ScreenCanvas(root, "Overlay", order::kTransition)};
}

}  // namespace quillon::kit
