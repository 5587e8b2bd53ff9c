/*
 * Checks the reward cells: their labels, their flights to a target, the boosters they credit and
 * the busy state they cause. A test makes a cell with the reward kit, starts one of its flights
 * and lets the game run, while Stamp notes in which frame a callback came. BoosterItemManager
 * reports whether a flight is still open, and that state must end even if a cell is destroyed on
 * the way.
 */
#include "progression/rewards/BoosterItem.h"

#include "content/level/LevelKit.h"
#include "core/GameData.h"
#include "engine/tween/Tween.h"
#include "progression/rewards/BoosterItemManager.h"
#include "support/ScreenTest.h"

namespace quillon {
namespace {

using enum RewardType_In;
using ::testing::ElementsAre;

class BoosterItemTest : public ScreenTest {
 protected:
  Ref<BoosterItem> Cell(RewardType_In kind, int count) { return kit::RewardCell(*panel, 200, kind, count); }
  static bool Flying() { return BoosterItemManager::Instance()->ExitOpenItem(false); }
  /// Notes the frame, counted from now, in which it is called.
  Action Stamp() {
    return {panel.Get(), [this, start = game.engine().TickCount()] {
              stamps.push_back(static_cast<int>(game.engine().TickCount() - start));
            }};
  }

  std::vector<int> stamps;
};

TEST_F(BoosterItemTest, LabelsFollowTheKindAndTheCount) {
  // A given text wins over the count. Otherwise coins show the bare number and boosters an x
  // before it, -1 gives "+30" and 0 leaves the label empty.
  const std::tuple<RewardType_In, int, std::string, std::string> cases[] = {{Coins, 250, "", "250"},
                                                                            {Undos, 2, "", "x2"},
                                                                            {Undos, 0, "+30", "+30"},
                                                                            {Bombs, -1, "", "+30"},
                                                                            {Bombs, 0, "", ""}};
  // One cell goes through all the cases, so Init also has to clear what the case before left, as
  // the empty last label shows.
  const auto cell = Cell(Null, 0);
  for (const auto& [kind, count, given, label] : cases) {
    cell->Init(kind, count, given, false);
    EXPECT_EQ(cell->countText_copy->text, label);
  }

  cell->Init({RewardType_Out::Gift_Booster, 60, {{Resets, 4}, {Undos, 2}}});
  EXPECT_EQ(cell->Icon_copy_Icon->sprite, Sprite::Load("Sprites/Icon/gift"));
}

TEST_F(BoosterItemTest, AFlightKeepsItsTimesEvenWhenTheTargetsTweensAreStopped) {
  Node& target = panel->Child("Target").At(300, -500);
  const auto cell = Cell(Undos, 1);
  cell->OnAchievementBoostersAdd(target, {.myParent = panel,
                                          .isTar_DoLoop = true,
                                          .callback_hide = Stamp(),
                                          .callback_hide_time2 = Stamp(),
                                          .callback_reach = Stamp(),
                                          .callback_after = Stamp()});
  EXPECT_FALSE(Shows("x1"));
  game.Wait(1.6);
  EXPECT_LT(glm::distance(cell->node().Position(), target.Position()), 0.001f);
  // The cell has arrived and the target may be in its own loop. Stopping the target's tweens must
  // not take the rest of the cell's flight with it.
  tween::Kill(target);
  EXPECT_TRUE(Flying());

  game.Wait(3);
  // Fixes both the order and the exact frames, so changing any delay in the flight shows up here.
  EXPECT_THAT(stamps, ElementsAre(10, 49, 91, 121));
  EXPECT_FALSE(Flying());
  EXPECT_FALSE(cell->node().IsActive());
}

// The size must come from the cell's own local scale. Anything worked out through the popup's
// scale would collapse at 0 and come out wrong at 0.25 or 1.1.
TEST_F(BoosterItemTest, ACellSwellsFromItsOwnSizeWhateverThePopupItLeavesIsAt) {
  // A popup that is closed while it is still growing, fully grown, or overshooting.
  for (const float popupScale : {0.0f, 0.25f, 1.0f, 1.1f}) {
    Node& popup = panel->Child("Popup").Scaled(popupScale);
    const Ref<BoosterItem> cell = kit::RewardCell(popup, 200, Undos, 2);
    const Vec3 own = cell->node().LocalScale();
    cell->OnAchievementBoostersAdd(Vec3(0), {.myParent = panel, .scaleMulp = 1.05f});
    game.Wait(0.5);
    EXPECT_LT(glm::distance(cell->node().LocalScale(), own * 1.05f), 0.001f) << popupScale;
    popup.Destroy();
    game.Wait(3);
  }
}

TEST_F(BoosterItemTest, OnlyABoosterCellThatIsMarkedCreditsAtItsLanding) {
  // Only the first case is both a booster and marked; the others each lack one of the two.
  const std::tuple<RewardType_In, bool, int> cases[] = {{Undos_Unlock, true, 3}, {Undos, false, 0}, {Time_30, true, 0}};
  for (const auto& [kind, marked, credited] : cases) {
    const int before = GameData::Undo();
    const auto cell = Cell(kind, 1);
    cell->isNeed_BoosterCount = marked;
    // Differs from the cell's own count of 1, which shows that the credited amount is taken from
    // here.
    GameData::Count_Dialy = 3;
    cell->OnAchievementBoostersAdd_NoBack({0, 2, 0}, panel, 1, 1.25f);
    game.Wait(1.4);
    // At 1.4 s the cell is still on its way, so nothing may be credited yet.
    EXPECT_EQ(GameData::Undo(), before);
    game.Wait(2.3);
    EXPECT_EQ(GameData::Undo(), before + credited);
    // The pending amount is used up even when nothing was credited, so it cannot leak into the
    // next reward.
    EXPECT_EQ(GameData::Count_Dialy, 0);
    EXPECT_FALSE(cell);
  }
}

// A count of 1 normally shows no "x1"; doubling it must bring the label back.
TEST_F(BoosterItemTest, ADoubledSingleRewardShowsItsCount) {
  Cell(Bombs, 1)->OnAchievementBoostersAdd(Vec3(0), {.myParent = panel, .nux = 2});
  EXPECT_TRUE(Shows("x2"));
}

TEST_F(BoosterItemTest, CellsThatFadeOrDieInFlightDoNotHoldTheScreenForGood) {
  Cell(Coins, 500)->OnAchievementBoostersFade(panel, "pick up", Stamp());
  const auto doomed = Cell(Bombs, 2);
  doomed->OnAchievementBoostersAdd(Vec3(0), {.myParent = panel, .callback_reach = Stamp()});
  EXPECT_TRUE(BoosterItemManager::Instance()->ExitOpenItem(true));

  // Destroyed before a single tick has passed, so the cell cannot report its own landing. The
  // manager has to notice on its own that the flight is over.
  doomed->node().Destroy();
  game.Wait(2);
  EXPECT_FALSE(BoosterItemManager::Instance()->ExitOpenItem(true));
  // One stamp, from the frame in which it was made: the fade calls back at once, and the destroyed
  // cell's callback does not run.
  EXPECT_THAT(stamps, ElementsAre(0));
}

}  // namespace
}  // namespace quillon
