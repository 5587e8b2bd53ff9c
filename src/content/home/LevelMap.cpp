/*
 * Builds the winding path of levels and connects its parts to the scroll, item and segment
 * controllers. `PlaceOf` alone decides where a node stands; nodes, the planks between them and the
 * height of the scrolled content are all worked out from it. Index 0 is the highest node, and
 * indexes grow downwards. Pieces that depend on a level's state start hidden and are stored in
 * controller fields, so that they can be shown later.
 */
#include "content/home/LevelMap.h"

#include "content/level/LevelKit.h"
#include "content/rewards/RewardKit.h"
#include "engine/ui/ScrollRect.h"
#include "progression/gifts/GiftItem.h"
#include "progression/gifts/SkinItem.h"
#include "progression/rewards/BoosterItem.h"
#include "screens/home/HDRFade.h"
#include "screens/home/LevelItemController.h"
#include "screens/home/LevelScrollController.h"
#include "screens/home/LevelTraskController.h"

namespace quillon {
namespace {

using Map = LevelScrollController;

constexpr float kPitch = 280;
constexpr float kNodeSize = 186;
constexpr float kGiftSize = 126;

/// The path winds from side to side, and passes the current level in the middle. Measured from the bottom.
Vec2 PlaceOf(int index) {
  // Counted from the current node, whose remainder is 0, so it always stands in the middle; the
  // node above it is at -120 and the one below at 120. Adding 4 keeps the remainder from going
  // negative for indexes up to four past the current one.
  constexpr float kSway[] = {0, -120, 0, 120};
  // The last node stands 140 above the bottom and each lower index 280 higher. Index -1 and
  // `kNodeCount` are valid too, and give the ends of the planks that leave the map.
  constexpr float kLowest = 140;
  return {kSway[(Map::kCurrent - index + 4) % 4], kLowest + kPitch * static_cast<float>(Map::kNodeCount - 1 - index)};
}

kit::PicturePiece Plank(Node& parent, Vec2 from, Vec2 to) {
  const Vec2 middle = (from + to) / 2.0f, step = to - from;
  // The picture is upright when unturned: a step of {0, 280} gives 0 degrees, and {120, 280} about
  // -23. It keeps its own length, so a change of pitch or sway calls for another look at how the
  // planks meet.
  return kit::Picture(parent, "Home/path").At(middle.x, middle.y).Turned(glm::degrees(std::atan2(-step.x, step.y)));
}

LevelTraskController& BuildSegment(Node& parent, Vec2 from, Vec2 to) {
  const kit::PicturePiece plank = Plank(parent, from, to).Anchored(anchor::kBottom);
  auto& segment = plank.node().Add<LevelTraskController>();
  segment.canvasGroup = plank.node().Add<CanvasGroup>();
  segment.Via_Unlock = kit::Picture(plank, "Home/path_groove").Hidden();
  segment.Via_Won = kit::Picture(plank, "Home/path_won").Hidden();
  // The plank's bottom is its `from` end, the lower node, so the fill climbs towards the next
  // level.
  segment.Via_Won->fill = Image::Fill::FromBottom;
  return segment;
}

kit::PicturePiece Face(Node& body, const std::string& hue) {
  return kit::Picture(body, "UI/round_" + hue).Sized(kNodeSize, kNodeSize);
}

// Layers are stacked in the order they are made. The skull and the tick hang on their coloured
// faces and show only with them, while the lock is a layer of its own. The number is made after
// the body and so stays on top of every face.
void BuildBody(LevelItemController& item, bool current) {
  Node& body = item.node().Child("Body");
  Face(body, "grey");
  const kit::PicturePiece ring = kit::Picture(body, "Home/ring").Hidden();
  ring->fill = Image::Fill::Clockwise;
  item.Mask_Now = ring;
  item.Mask_Dif = Face(body, "purple").Hidden();
  kit::Icon(*item.Mask_Dif, "skull", 84).At(-66, 68).Turned(14);
  item.Mask_Won = Face(body, "green").Hidden();
  item.Mask_Won_Icon = kit::Icon(*item.Mask_Won, "tick", 92).At(66, -54);
  item.Mask_Unlock = kit::Icon(body, "lock", 68).At(62, -56).Hidden();
  item.myText = kit::Lettering(item.node()).Font(current ? 80 : 68).Width(140).Outlined(Rgb(0x4a2a14)).At(0, 11);
}

/// A speech bubble whose tail points at the node, which lies on the other side than `side` (-1 or 1).
Node& Bubble(Node& parent, float side) {
  const kit::PicturePiece bubble = kit::Picture(parent, "UI/bubble").Sized(168, 174).At(0, -3).Hidden();
  kit::Picture(bubble, "UI/bubble_tail").At(-side * 94, 3).Turned(-side * 90);
  return bubble;
}

void BuildGift(LevelItemController& item, float x) {
  // Two things are hidden here, this outer node and the cells within, so a gift appears only once
  // both are shown.
  item.Content_Dif_Gif = item.node().Child("Gift").At(x, 6).Hidden();
  Node& gift = *(item.Go_Gift = item.Content_Dif_Gif->Child("Preview"));
  // The bubbles come before the cells so that they lie behind them.
  item.myGift_BgBlock = Bubble(gift, glm::sign(x));
  item.myGift_BgPop = Bubble(gift, glm::sign(x));
  item.myGift_One = kit::RewardCell(gift, kGiftSize);
  item.myGift_One->isNeed_BoosterCount = true;
  item.myGift_Corvic = kit::RewardCell(gift, kGiftSize, RewardType_In::Convic_Unlock);
  item.myGifts_more = kit::GiftBox(gift, kGiftSize);
  item.myGifts_Skin = kit::SkinPreview(gift, kGiftSize);
  for (Node* cell : {&item.myGift_One->node(), &item.myGift_Corvic->node(), &item.myGifts_more->node(),
                     &item.myGifts_Skin->node()}) {
    cell->Hidden();
  }
}

LevelItemController& BuildNode(Node& parent, Vec2 place, bool current) {
  Node& holder = parent.Child("Level").Anchored(anchor::kBottom).At(place.x, place.y);
  if (current) {
    const kit::PicturePiece glow = kit::Picture(holder, "UI/glow").Sized(520, 520).Tinted(Rgb(0xffc85a, 0.8f));
    glow.node().Add<HDRFade>().img = glow;
  }
  // Only the current node gets a button; the tap handler below relies on that.
  Node& root = current ? kit::TapArea(holder, 250, 250).node() : holder.Child("Node");
  auto& item = root.Add<LevelItemController>();
  // On the holder rather than the item, so that it covers the glow too.
  item.canvasGroup = holder.Add<CanvasGroup>();
  if (current) root.Get<Button>()->OnTap(HANDLER(item, OnNodeClick));
  BuildBody(item, current);
  // The gift stands towards the middle of the map: a node at 120 has it at -212, which is -92 in
  // the content, and a node at -120 has it at 92. The current node, at 0, takes the right side.
  BuildGift(item, (place.x > 0 ? -1.0f : 1.0f) * (current ? 256.0f : 212.0f));
  return item;
}

}  // namespace

LevelScrollController& BuildLevelMap(Node& view) {
  // Unseen, but it takes touches in the gaps between the nodes as well.
  kit::Fill(view, {1, 1, 1, 0}).Blocking();
  auto& map = view.Add<Map>();
  // The controller has to use the same spacing as `PlaceOf`, so both take it from `kPitch`.
  map.nodePitch = kPitch;
  map.myScroller = view.Add<ScrollRect>();
  Node& content = view.Child("Content").Anchored(anchor::kBottom).Pivoted(anchor::kBottom);
  map.myScroller->content = content.Sized(1080, PlaceOf(0).y + 180);
  // Segment i leads up to node i, so both lists share an index. The last one starts at
  // `PlaceOf(kNodeCount)`, 140 below the content's bottom. All planks are made before any node, or
  // they would be drawn over the nodes.
  for (int i = 0; i < Map::kNodeCount; ++i) {
    map.TraskContr.emplace_back(BuildSegment(content, PlaceOf(i + 1), PlaceOf(i)));
  }
  for (int i = 0; i < Map::kNodeCount; ++i) {
    map.ItemContr.emplace_back(BuildNode(content, PlaceOf(i), i == Map::kCurrent));
  }
  // The path runs on out of sight beyond the last node, for as long as that node shows.
  const kit::PicturePiece onward = Plank(*map.ItemContr.front()->node().Parent(), {0, 0}, PlaceOf(-1) - PlaceOf(0));
  kit::Picture(onward, "Home/path_groove");
  // Moves the plank behind the node, which was already in the holder.
  onward.node().SetSiblingIndex(0);
  return map;
}

}  // namespace quillon
