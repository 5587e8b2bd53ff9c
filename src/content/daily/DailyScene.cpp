// The scene "Daily" and the popup that ends it.

#include "content/Registry.h"
#include "content/level/LevelKit.h"
#include "content/play/PlayScene.h"
#include "content/rewards/RewardKit.h"
#include "play/stage/DailyTarget.h"
#include "progression/daily/Daily.h"
#include "progression/daily/DailyClearPopup.h"
#include "progression/daily/DailyGameManager.h"
#include "progression/daily/DailyPanel.h"
#include "progression/gifts/DailyClearReward.h"

namespace quillon {
namespace {

// Builds the score bar with its three stars. The marks get a node of exactly kLength, centred on
// the bar, which is 12 longer; anchored to its left end, a mark's x is simply its distance along
// the bar.
void AddStarBar(DailyPanel& panel, Node& parent, Vec2 place) {
  constexpr float kLength = 470;
  panel.progress = kit::Bar(parent, place, {kLength + 12, 56});
  Node& marks = parent.Child("Marks").Sized(kLength, 56).At(place.x, place.y);
  panel.lightRt = kit::Icon(marks, "screw_head", 66).Anchored(anchor::kLeft);
  // Index 0 is the full star and 1 the empty one.
  panel.sprites = {Sprite::Load("Sprites/Icon/star"), Sprite::Load("Sprites/Icon/star_empty")};
  for (int star = 0; star < 3; ++star) {
    // The stars stand at the start of each third, not at its end: 0, about 157 and about 313 of
    // 470. The first is moved in to 14 so that it does not hang over the bar's end.
    const float x = std::max(kLength * static_cast<float>(star) / 3, 14.0f);
    panel.stars[star] = kit::Icon(marks, "star", 88).Anchored(anchor::kLeft).At(x, 4);
  }
}

void BuildDaily(Node& root) {
  const kit::PlayScene<Daily, DailyGameManager, DailyPanel> play(root);
  DailyPanel& panel = play.panel;
  // The controller needs the panel under its own type as well, so it is handed over here.
  play.controller.dp = panel;
  panel.threeStar = kDailyThreeStar;

  // Starts hidden, and is passed to the panel in animRt below, which is how the panel can reach
  // it.
  Node& top = panel.node().Child("Score").Anchored(anchor::kTop).Hidden();
  kit::Label(top, "daily_title").Font(64).Width(560).Outlined().At(50, kit::kTopRow + 4);
  Node& plate = kit::Picture(top, "UI/toast").Sized(300, 88).At(-356, kit::kSecondRow - 6);
  panel.stepText = kit::Lettering(plate).Font(46).Width(256).Ink(kWhite).At(0, 2);
  AddStarBar(panel, top, {84, kit::kSecondRow - 6});
  kit::IconButton(kit::TopBar(panel, 432, kit::kSecondRow - 8), kit::Green, "retry", 108)
      .OnTap(HANDLER(play.controller, OnResetClick));

  // No reset booster: the restart above does the same for nothing.
  panel.animRt = {kit::BoosterBar(panel, {PropType::Undo, PropType::Screwdriver, PropType::Bomb_Block}), top};
}

void AddStars(DailyClearPopup& popup) {
  constexpr float kSize = 220;
  // Dereferenced at once, so kit::ClearElements must already have filled in the stage.
  Node& stage = *popup.animRts[ClearPopup::kStage];
  // Sockets and flashes get parents made before the stars, so every star lies over all of them,
  // not just over its own.
  Node& sockets = stage.Child("Sockets");
  Node& flashes = stage.Child("Flashes");
  for (int star = 0; star < 3; ++star) {
    // The third component is a rotation, not a depth.
    const Vec3 at = DailyClearPopup::kStarPlaces[star];
    const auto placed = [at](kit::PicturePiece picture) { return picture.At(at.x, at.y).Turned(at.z); };
    popup.animGraphics[DailyClearPopup::kSockets + star] = placed(kit::Icon(sockets, "star_empty", kSize));
    popup.animGraphics[DailyClearPopup::kFlashes + star] = placed(kit::Picture(flashes, "UI/glow"));
    // Unlike its socket and flash, the star is not placed: it stays at the stage's origin, and the
    // popup has to bring it to its entry in kStarPlaces.
    popup.animGraphics[DailyClearPopup::kStars + star] = kit::Icon(stage, "star", kSize);
  }
  const auto mark = kit::Picture(stage, "UI/button_red").Sized(440, 96).At(0, -306);
  kit::Label(mark, "daily_record").Font(46).Width(380).Outlined(kit::Red).At(0, 7);
  popup.animRts[DailyClearPopup::kRecordMark] = mark;
}

void AddRewards(DailyClearPopup& popup) {
  Node& area = popup.node().Child("Reward").At(0, -130);
  popup.reward = area;
  kit::Picture(area, "UI/bubble").Sized(720, 370).At(0, -42);
  popup.rewardTextCG = kit::Label(area, "daily_rewards").Font(58).Width(620).At(0, 80).node().Add<CanvasGroup>();
  // One copy serves all three cells, so a change to it shows in each of them and leaves the loaded
  // material as it was.
  popup.rewardIconMaterial = Material::Load("Material/Reveal")->Copy();
  int star = 0;
  // The order fixes the reward's index: undo is 0, clock 1 and coin 2. The popup finds the cells
  // by these numbers.
  for (const char* icon : {"undo", "clock", "coin"}) {
    DailyClearReward& cell = kit::ClaimSlot(area, icon);
    // The slot already has its own children, so the plate is moved to the front of the list to be
    // drawn behind them.
    kit::Picture(cell.node(), "UI/button_blue").Sized(184, 192).At(0, 4).node().SetSiblingIndex(0);
    cell.light->Sized(170, 170).At(0, 14);
    cell.icon->node().Sized(128, 128).At(0, 16);
    cell.claimed->Sized(92, 92);
    cell.countText->node().At(0, -74);
    cell.materials[1] = popup.rewardIconMaterial;
    popup.rewards[star++] = cell;
  }
}

void BuildDailyClear(Node& root) {
  auto& popup = root.Add<DailyClearPopup>();
  Node& place = kit::ClearElements(popup, "daily_clear").At(0, -490);
  // Makes room up to index kContinue, which is filled at the end. It follows kit::ClearElements,
  // whose entries it keeps, and precedes AddStars, which writes into the list.
  popup.animRts.resize(DailyClearPopup::kContinue + 1);
  AddStars(popup);
  AddRewards(popup);

  const auto video = kit::Button(place, kit::Green, "daily_double").Sized(520, 170).WithIcon("video");
  popup.videoButton = video.OnTap(HANDLER(popup, OnClaimClick));
  popup.btnText = video.Caption();
  // Has the same parent, size and place as the video button, so the popup should show only one of
  // the two.
  popup.plainButton = kit::Button(place, kit::Green, "continue").Sized(520, 170).OnTap(HANDLER(popup, OnContinueClick));
  Node& below = root.Child("ContinuePlace").At(0, -674);
  kit::Button(below, kit::Orange, "continue").Sized(420, 130).OnTap(HANDLER(popup, OnContinueClick));
  // The popup gets the holder, not the button, so moving or scaling it leaves the button's own
  // transform alone.
  popup.animRts[DailyClearPopup::kContinue] = below;
}

}  // namespace

void RegisterDaily(Templates& templates) {
  templates.Add("Scenes/Daily", BuildDaily);
  // Kept apart from the scene under its own name, so it can be created when the stage is cleared.
  templates.Add("Prefabs/Popup/DailyClear", BuildDailyClear);
}

}  // namespace quillon
