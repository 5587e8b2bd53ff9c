/*
 * Builds the calendar scene: a ring with a trophy, two prize cards, a month sheet and a play
 * button. BuildCalendar creates the Calendar and CalendarPanel components, and the helpers add
 * nodes and store in the panel the ones it works with. Days are not built here: the panel receives
 * BuildDateItem as a template. The canvas orders place the reward's mask between the display and
 * the ring.
 */
#include "content/Registry.h"
#include "content/kit/Screen.h"
#include "content/rewards/RewardKit.h"
#include "core/GameHooks.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Animator.h"
#include "progression/coins/CoinType1.h"
#include "progression/daily/Calendar.h"
#include "progression/daily/CalendarPanel.h"
#include "progression/daily/DateItem.h"

namespace quillon {
namespace {

using Track = AnimationClip::Track;

constexpr float kPitchX = CalendarPanel::spacingX, kPitchY = CalendarPanel::spacingY;
/// From a day's node to the middle of its cell.
constexpr Vec2 kCellMiddle{50, -47};
/// The reward's mask dims the display, but not the trophy.
constexpr int kMaskOrder = kit::order::kDisplay + 1, kTrophyOrder = kMaskOrder + 1;

void BuildDateItem(Node& root) {
  auto& day = root.Add<DateItem>();
  // The tap area is centred on the cell, not on the day's node, and all the pictures hang from it,
  // so they share the kCellMiddle offset.
  const auto cell = kit::TapArea(root, kPitchX, kPitchY).At(kCellMiddle.x, kCellMiddle.y);
  day.btn = cell;
  day.select = kit::Picture(cell, "Daily/selection");
  // The scale goes from 1 to 1.06 and back to 1, so the loop restarts without a jump.
  day.select->Add<Animator>().clips = {
      {"Breathe", {{day.select, Track::kScale, {{0, 1}, {0.5f, 1.06f}, {1, 1}}}}, AnimationClip::Ending::Loop}};
  day.BG = kit::Picture(cell, "Daily/day_future");
  day.text = kit::Lettering(cell).Font(42).Width(92).At(0, -9);
  int look = 0;
  // The order is the index: 0 to 2 hold day_1 to day_3, then 3 is missed, 4 today and 5 future.
  // Code that picks a look by number depends on it.
  for (const std::string name : {"1", "2", "3", "missed", "today", "future"}) {
    day.sprites.at(look++) = Sprite::Load("Sprites/Daily/day_" + name);
  }
}

void AddMonthSheet(CalendarPanel& panel, Node& column) {
  Node& sheet = kit::Picture(column, "UI/popup_frame").Sized(980, 836).At(0, -142);
  const auto ribbon = kit::Picture(sheet, "UI/ribbon").Anchored(anchor::kTop).At(0, -12).Sized(620, 156);
  panel.monthText = kit::Lettering(ribbon).Font(70).Width(470).Outlined(kit::Orange).At(0, kit::kFaceRise);
  kit::RoundButton(ribbon, kit::Blue, "arrow_left").At(-392, 0).OnTap(HANDLER(panel, OnLeftClick));
  kit::RoundButton(ribbon, kit::Blue, "arrow_right").At(392, 0).OnTap(HANDLER(panel, OnRightClick));

  // Seven columns centred on the sheet: Sunday at -3 pitches, Wednesday at 0 and Saturday at +3.
  float x = -3 * kPitchX;
  for (const std::string weekday : {"sun", "mon", "tue", "wed", "thu", "fri", "sat"}) {
    // The exchange hands out the current x and moves x on one pitch for the next weekday.
    kit::Label(sheet, "daily_" + weekday).Font(36).Width(112).At(std::exchange(x, x + kPitchX), 282);
  }
  // Taking off kCellMiddle cancels the offset inside each day. A day at this root's origin has its
  // cell's middle at -3 pitches + 50 - 50, right under Sunday, and at height 196.
  panel.dateRoot = sheet.Child("Days").At(-3 * kPitchX - kCellMiddle.x, 196 - kCellMiddle.y);
  panel.dateTemplate = BuildDateItem;
}

// Sets the look that all the calendar's sparks share and leaves rate, burst, speed and the like to
// the caller. Sprites, colours, angle and sizeOverLife in the argument are overwritten. The node
// comes back hidden.
Node& Sparks(Node& parent, std::string name, ParticleSettings settings) {
  settings.sprites = {Sprite::Load("Sprites/Particle/sparkle"), Sprite::Load("Sprites/Particle/star")};
  settings.colors = {Rgb(0xffe465), kWhite, Rgb(0xffb52e)};
  settings.angle = {0, 360};
  settings.sizeOverLife = {{0, 1}, {1, 0.2f}};
  Node& node = parent.Child(std::move(name)).Hidden();
  node.Add<ParticleSystem>().settings = std::move(settings);
  return node;
}

void AddRing(CalendarPanel& panel, Node& ring) {
  // A canvas of its own lifts the whole ring one order above the reward's mask; as a plain child
  // of the column it would be dimmed with the rest.
  ring.Add<Canvas>().sortingOrder = kTrophyOrder;
  panel.fullStarLight = kit::Picture(ring, "UI/glow").Sized(520, 520).Hidden();
  kit::Picture(ring, "Daily/medal");
  kit::Rays(ring, 296, Rgb(0xffffff, 0.55f));
  panel.offsetImage = kit::Picture(ring, "Daily/ring_ahead");
  // Added after offsetImage, so the progress made lies over the part ahead. Both fill clockwise
  // and so start out along the same path.
  panel.progressImage = kit::Picture(ring, "Daily/ring");
  panel.offsetImage->fill = panel.progressImage->fill = Image::Fill::Clockwise;
  panel.progressLight = kit::Icon(ring, "star", 66);
  panel.trophy = kit::Icon(ring, "trophy", 216).At(0, -4);

  // The tint and the tick hang from one hidden group, so the panel can handle them as a single
  // mark over the trophy.
  panel.rewardMask = ring.Child("Taken").Hidden().Add<CanvasGroup>();
  kit::Picture(panel.rewardMask->node(), "UI/circle").Sized(304, 304).Tinted(Rgb(0x14306a, 0.45f));
  kit::Icon(panel.rewardMask->node(), "tick", 190).At(6, -8);

  panel.psRt = Sparks(ring, "Trail",
                      {.rate = 110,
                       .duration = 1.5f,
                       .lifetime = {0.4f, 0.9f},
                       .speed = {20, 130},
                       .size = {34, 70},
                       .worldSpace = true});
  // Slots 0 to 2 are the flying stars and 3 to 5 their landing bursts, so star 1 goes with burst
  // 4.
  for (int slot = 0; slot < 3; ++slot) {
    panel.flystar[slot] = kit::Icon(ring, "star", 44).Hidden();
    panel.flystar[slot + 3] = Sparks(ring, "Landing",
                                     {.burst = 14,
                                      .lifetime = {0.35f, 0.6f},
                                      .speed = {250, 620},
                                      .drag = 3,
                                      .size = {30, 58},
                                      .ending = ParticleSettings::Ending::Deactivate});
  }
}

/// Two cards beside the ring: what fills it, and what it pays.
void AddPrizeCards(Node& column, float y) {
  Node& goal = kit::Picture(column, "UI/bubble").Sized(236, 210).At(-372, y);
  // The middle star comes last so that it overlaps its neighbours. The sides sit at x -62 and 62,
  // height 36, turned 14 and -14; the middle one is upright at height 50.
  for (const float side : {-1.0f, 1.0f, 0.0f}) {
    kit::Icon(goal, "star", 84).At(62 * side, side == 0 ? 50 : 36).Turned(-14 * side);
  }
  kit::Label(goal, "daily_goal").Font(36).Wrap(200, 2).At(0, -46);

  Node& prize = kit::Picture(column, "UI/bubble").Sized(236, 210).At(372, y);
  kit::Icon(prize, "coins_pile", 140).At(0, 32);
  // Read from the panel's constant, so the card follows when the reward is changed.
  kit::Lettering(prize, std::to_string(CalendarPanel::kMonthReward)).Font(52).Width(200).At(0, -58);
}

void BuildCalendar(Node& root) {
  constexpr float kRingY = 570;
  const kit::ScreenParts screen = kit::Screen(root);
  auto& scene = root.Add<Calendar>();
  scene.BG = screen.background;
  // Not the CalendarPanel below: this is the screen's node, which holds the visible parts, while
  // that component sits on a separate child of the root and only refers to them.
  scene.panel = screen.panel;
  // Last in the scene: the coin counter has to read the coins before the month's reward is added to them.
  auto& panel = root.Child("CalendarPanel").Add<CalendarPanel>();

  Node& header = screen.panel.Child("Header").Anchored(anchor::kTop).At(0, -96);
  kit::IconButton(header, kit::Blue, "home", 122).At(-440, 0).OnTap(HANDLER(scene, OnESCBtnClick));
  kit::Label(header, "daily_title").Font(62).Width(500).Outlined().At(-94, 6);
  kit::CoinCounter(header, {.add = false}).node().At(364, 4).Scaled(0.76f);

  // The ring, cards, sheet and play button are all placed relative to this column, so its shift
  // moves them together.
  Node& column = screen.panel.Child("Column").At(0, -kit::kBannerHeight / 2);
  AddPrizeCards(column, kRingY - 20);
  AddMonthSheet(panel, column);
  const auto play = kit::Button(column, kit::Green, "").Sized(560, 180).At(0, -694);
  // The caption is created empty, and the panel keeps it to fill in the words.
  panel.btnText = play.OnTap(HANDLER(panel, OnPlayClick)).Caption();
  panel.btnText->fontSize = 80;
  AddRing(panel, column.Child("Ring").At(0, kRingY));
  // Fully transparent at first, yet once shown it blocks the input beneath it.
  panel.mask = kit::Fill(kit::ScreenCanvas(root, "RewardMask", kMaskOrder), {0, 0, 0, 0}).Blocking().Hidden();
}

}  // namespace

void RegisterCalendar(Templates& templates) {
  templates.Add("Scenes/Calendar", BuildCalendar);
  // Set along with the scene, so code that prepares a daily stage reaches the panel through the
  // hook alone.
  GameHooks::prepareDailyStage = CalendarPanel::PrepareStage;
}

}  // namespace quillon
