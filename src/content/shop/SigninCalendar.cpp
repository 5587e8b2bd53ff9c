/*
 * Builds the sign-in popup: a calendar of day cells over a row of buttons, registered as a
 * template. BuildDay makes each cell with its rewards, highlight frame and mask, and BuildSignin
 * stores the cells in the popup by day. The frame, the mask, the buttons and the note all start
 * hidden, so what is seen depends on the popup.
 */
#include "content/Registry.h"
#include "content/level/LevelKit.h"
#include "content/shop/ShopKit.h"
#include "progression/rewards/BoosterItem.h"
#include "progression/signin/SigninItem.h"
#include "progression/signin/SigninPopup.h"

namespace quillon {
namespace {

// The pitch is the cell plus a gap of 16 both ways.
constexpr Vec2 kCell{272, 310}, kPitch{288, 326};
constexpr float kFirstRow = 410, kButtonRow = -520;

/// Six small days in two rows, and the seventh across the third.
SigninItem& BuildDay(Node& body, int day) {
  const bool last = day == SigninPopup::kDays - 1;
  // The last day is 272 + 2 * 288 = 848 wide, exactly three cells and their two gaps.
  const Vec2 size{last ? kCell.x + 2 * kPitch.x : kCell.x, kCell.y};
  Node& cell = body.Child("Day").Sized(size.x, size.y);
  // Day 4 gives column 0 and row 1, so it stands at (0, 84); the last day, 6, is centred at (0,
  // -242).
  cell.At(last ? 0 : kPitch.x * static_cast<float>(day % 3 - 1), kFirstRow - kPitch.y * static_cast<float>(day / 3));
  auto& item = cell.Add<SigninItem>();
  // The item counts from 1, while the popup's array and RewardsOf count from 0.
  item.index = day + 1;

  const kit::Hue hue = last ? kit::Purple : kit::Blue;
  kit::OfferCard(cell, hue, size.x, size.y);
  item.frame = kit::OfferCard(cell, kit::Orange, size.x + 12, size.y + 12).Hidden();
  kit::Rays(*item.frame, 250, kWhite).At(0, -14);
  kit::CirclingSparkle(*item.frame);
  item.dayText = kit::Lettering(cell).Font(46).Width(210).Outlined(kit::kInk).At(0, 100);

  const std::vector<Gift>& rewards = SigninPopup::RewardsOf(day);
  // Centres the row of rewards: one stands at 0, two at -125 and 125. Two already span 398, so a
  // small day, 272 wide, has room for one.
  float x = -125 * static_cast<float>(rewards.size() - 1);
  for (const auto [kind, count] : rewards) {
    item.myBoosters.emplace_back(kit::RewardCell(cell, 148, kind, count))->node().At(x, -12);
    x += 250;
  }

  item.mask = kit::Picture(cell, "UI/rounded").Stretched(17, 29, 17, 17).Tinted(Rgb(0x1c2a44, 0.5f)).Hidden();
  kit::Icon(*item.mask, "tick", 150).At(0, -14);
  return item;
}

void BuildSignin(Node& root) {
  auto& popup = root.Add<SigninPopup>();
  const kit::FrameParts frame = kit::PopupFrame(popup, "signin_title", {980, 1380});
  Node& body = frame.body.At(0, 10);
  popup.popup = body;
  // Listeners already on the close button go first, so that a tap runs OnContinueClick alone.
  frame.close->RemoveAllListeners();
  frame.close.OnTap(HANDLER(popup, OnContinueClick));
  for (int day = 0; day < SigninPopup::kDays; ++day) popup.items[day] = BuildDay(body, day);

  const auto video = [&](std::string key, float x, float width) {
    const auto button = kit::Button(body, kit::Blue, std::move(key)).Sized(width, 160).WithIcon("video");
    return button.At(x, kButtonRow).OnTap(HANDLER(popup, OnClaimClick)).Hidden();
  };
  // Claim spans -424 to -44 and double -24 to 424, side by side under the calendar. The "again"
  // button and the note are centred over the same row, so they must not be shown with these two.
  popup.receive_Claim_Btn = kit::Button(body, kit::Green, "claim")
                                .Sized(380, 160)
                                .At(-234, kButtonRow)
                                .OnTap(HANDLER(popup, OnSignClick))
                                .Hidden();
  popup.receive_Double = video("signin_double", 200, 448);
  popup.receive_ClaimContent_Btn = video("signin_again", 0, 480);
  popup.note = kit::Lettering(body).Font(52).Wrap(820, 2).At(0, kButtonRow).Hidden();
}

}  // namespace

void RegisterSigninCalendar(Templates& templates) { templates.Add("Prefabs/Popup/Signin", BuildSignin); }

}  // namespace quillon
