/*
 * Presents the win streak in two places: a popup that sets out each streak length with its gifts,
 * and a plate with one tappable badge for each length. Both run up to GameData::kLongestStreak and
 * share BadgeOf and Bonuses, so a change there shows in both. The popup is registered as a
 * template, while StreakButton builds straight into a parent and returns the CorVic that answers
 * the taps.
 */
#include "content/Registry.h"
#include "content/level/LevelKit.h"
#include "core/GameData.h"
#include "engine/ui/LayoutGroup.h"
#include "screens/level/ConvicDetailPopup.h"
#include "screens/level/CorVic.h"

namespace quillon {
namespace {

std::string BadgeOf(int streak) { return "streak_" + std::to_string(streak); }

/// What a streak of that length gives at the start of each stage: 10 s a win, and a bomb from the second on.
Node& Bonuses(Node& parent, int streak) {
  Node& column = parent.Child("Bonuses");
  column.Add<LayoutGroup>().columns = 1;
  const auto line = [&](const char* icon) -> Node& {
    Node& row = column.Child("Bonus").Sized(200, 80);
    kit::Icon(row, icon, 72).At(-68, 0);
    return row;
  };
  kit::Label(line("time_start"), "bonus_seconds", {std::to_string(10 * streak)}).Font(42).Width(130).Left().At(-26, 0);
  if (streak > 1) kit::Lettering(line("bomb"), "x" + std::to_string(streak - 1)).Font(42).Width(130).Left().At(-26, 0);
  return column;
}

void BuildConvicDetail(Node& root) {
  auto& popup = root.Add<ConvicDetailPopup>();
  popup.maskESC = true;
  Node& body = kit::PopupFrame(popup, "streak_title", {960, 1240});
  kit::Label(body, "streak_describe").Wrap(800, 2).At(0, 420);

  for (int streak = 1; streak <= GameData::kLongestStreak; ++streak) {
    // Streak 2 stands in the middle, so streaks 1 to 3 lie at -278, 0 and 278.
    const kit::PicturePiece card = kit::Picture(body, "UI/card").Sized(264, 420).At(278.0f * (streak - 2), 110);
    auto& marker = card.node().Add<V_Number>();
    marker.v_count = streak;
    marker.choose = kit::Picture(card, "UI/card_gold").Stretched(-4, -4, -4, -4).Hidden();
    kit::Icon(card, BadgeOf(streak), 190).At(0, 96);
    Bonuses(card, streak).At(0, -98);
  }
  popup.bar = kit::Bar(body, {0, -170}, {820, 68}, /*gold=*/true);
  // Half of the card pitch of 278, which puts the two dividers of the bar below the gaps between
  // the cards.
  for (const float x : {-139.0f, 139.0f}) kit::Picture(body, "UI/rounded").Sized(8, 60).At(x, -170).Tinted(kit::kInk);

  kit::Label(body, "streak_warning").Font(40).Width(800).Ink(kit::kSoftInk).At(0, -270);
  kit::Button(body, kit::Green, "offer_accept").At(0, -440).OnTap(HANDLER(popup, Hide));
}

}  // namespace

CorVic& kit::StreakButton(Node& parent) {
  Node& plate = Picture(parent, "UI/pill").Named("Streak").Sized(380, 130);
  plate.Get<Image>()->borderScale = 1.6f;
  auto& row = plate.Add<CorVic>();
  for (int id = 0; id < GameData::kLongestStreak; ++id) {
    // The id counts from 0 and the streak from 1. Items are appended in the order of the id, so
    // the id that OnClick receives is also the index in row.item.
    const int streak = id + 1;
    const float x = 110.0f * (id - 1);
    const ButtonPiece button = TapArea(plate, 110, 130).At(x, 0).OnTap(HANDLER(row, OnClick, id));
    auto& mark = button.node().Add<CorVicItem>();
    mark.Icon_Lock = Icon(button, "streak_empty", 98).At(0, 3);
    mark.Icon_Unlock = Icon(button, BadgeOf(streak), 104).At(0, 3).Hidden();

    // Halfway to the middle, so that it stays above the plate when that stands at the edge of the screen.
    const PicturePiece bubble = Picture(plate, "UI/bubble").Pivoted(anchor::kBottom).At(x / 2, 96);
    // Tall enough for two bonus lines, or for the single line of a streak of 1.
    bubble.Sized(260, streak > 1 ? 210 : 130).Order(order::kDisplay + 1).Hidden();
    // The bubble covers half of the distance and the tail the other half, so the tail points at
    // its badge: 55 + 55 = 110 for the last of three.
    Picture(bubble, "UI/bubble_tail").Anchored(anchor::kBottom).Pivoted(anchor::kTop).At(x / 2, 17);
    Bonuses(bubble, streak).At(0, 3);
    mark.detailTrs = bubble;
    row.item.emplace_back(mark);
  }
  return row;
}

void RegisterWinStreak(Templates& templates) { templates.Add("Prefabs/Popup/ConvicDetail", BuildConvicDetail); }

}  // namespace quillon
