#include "drive/Monkey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>

#include "drive/Driver.h"
#include "drive/PlanPlayer.h"
#include "drive/StageInPlay.h"
#include "engine/platform/AdService.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerRouter.h"
#include "play/control/GameManagerBase.h"
#include "play/panel/GamePanelBase.h"
#include "play/pieces/Hole.h"

namespace quillon {
namespace {

/// Longer than any ad card stays, so that a card that never closes cannot hold the monkey.
constexpr int kMostTicksBehindAnAd = 60 * 60;

constexpr std::array kTyping{"Ada",
                             "  ",
                             "<color=#f00>",
                             "{0}%s\\\"",
                             "螺丝钉",
                             "é\xff\xc3",
                             "🐒",
                             "\n",
                             "\b\b\b",
                             "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\n",
                             "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

/// Pressed as often as other buttons, these would keep the monkey in the tutorial, or out of every popup.
constexpr std::array kSeldom{"OnPauseClick", "OnTutorialClick", "OnLanguageClick", "OnESCBtnClick",
                             "OnESC_ByMask", "OnPlayClick",     "OnSoundClick",    "OnVibrationClick"};

template <class Condition>
std::vector<int> HolesWhere(Condition condition) {
  std::vector<int> indices;
  for (int index = 0; index < std::ssize(GamePanelBase::holes); ++index) {
    if (GamePanelBase::holes[index] && condition(*GamePanelBase::holes[index])) indices.push_back(index);
  }
  return indices;
}

std::vector<int> Screws() {
  return HolesWhere([](const Hole& hole) { return hole.hasScrew; });
}

bool IsPlayersTurn(Driver& driver) {
  const GameManagerBase* stage = PlayController(driver);
  return stage && !stage->RefusesTaps();
}

Vec2 PlaceOfHole(Driver& driver, int index) { return driver.ToPixels(GamePanelBase::holes[index]->node().Position()); }

}  // namespace

Monkey::Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed), invariants_(driver) {}

void Monkey::Run(int events) {
  int event = 1;
  try {
    for (; event <= events; ++event) {
      Act();
      Log::Info("monkey {}: {}", event, lastEvent_);
      // Mostly too soon for the last event to have played out, which is where faults hide.
      driver_.Tick(random_.Range(0, Chance(0.5f) ? 8 : 45));
      if (driver_.platform().QuitRequested()) driver_.Restart();
      invariants_.Check();
      ++visits_["scene " + driver_.Scene()];
      for (const std::string& popup : driver_.Popups()) ++visits_["popup " + popup];
    }
    GetOut();
    invariants_.Check();
  } catch (const BrokenInvariant& broken) {
    throw BrokenInvariant(fmt::format("{} (after event {}, {}, in {} with the popups [{}])", broken.what(), event,
                                      lastEvent_, driver_.Scene(), fmt::join(driver_.Popups(), ", ")));
  }
}

void Monkey::Act() {
  struct Habit {
    int weight;
    const char* name;
    bool (Monkey::*act)();
  };
  static constexpr Habit kHabits[] = {
      {400, "press", &Monkey::PressButton}, {100, "hole", &Monkey::TapAnyHole}, {120, "move", &Monkey::MoveScrew},
      {100, "plan", &Monkey::FollowPlan},   {35, "tap", &Monkey::TapAnywhere},  {50, "again", &Monkey::TapAgain},
      {15, "hold", &Monkey::Hold},          {30, "drag", &Monkey::Drag},        {45, "type", &Monkey::Type},
      {30, "back", &Monkey::Back},          {57, "wait", &Monkey::Wait},        {6, "date", &Monkey::JumpDate},
      {2, "restart", &Monkey::Restart},     {10, "way out", &Monkey::GetOut},
  };
  int total = 0;
  for (const Habit& habit : kHabits) total += habit.weight;
  for (;;) {
    const Habit* habit = kHabits;
    for (int roll = random_.Range(0, total); roll >= habit->weight; ++habit) roll -= habit->weight;
    lastEvent_ = habit->name;
    if ((this->*habit->act)()) return;
  }
}

bool Monkey::PressButton() {
  // Now and then one that is covered or switched off, which must not answer.
  const auto buttons = Chance(0.9f) ? PointerRouter::ReachableButtons() : PointerRouter::VisibleButtons();
  if (buttons.empty()) return false;
  // By handler first, so that a calendar's thirty days do not crowd out its one play button.
  std::map<std::string, std::vector<const Button*>> byHandler;
  for (const Button* button : buttons) {
    byHandler[button->HandlerName().substr(0, button->HandlerName().find(':'))].push_back(button);
  }
  const auto& [handler, alike] = *std::next(byHandler.begin(), random_.Range(0, static_cast<int>(byHandler.size())));
  if (std::ranges::count(kSeldom, handler) && Chance(IsPlayersTurn(driver_) ? 0.9f : 0.7f)) return false;
  const Button& button = *OneOf(alike);
  ++visits_["button " + handler];
  lastEvent_ += " " + button.HandlerName();
  Tap(driver_.ToPixels({button.node().WorldRect().Center(), 0}));
  return true;
}

bool Monkey::TapAnyHole() {
  const auto holes = HolesWhere([](const Hole&) { return true; });
  if (holes.empty() || (!driver_.Popups().empty() && Chance(0.8f))) return false;
  const int hole = OneOf(holes);
  lastEvent_ += fmt::format(" {}", hole);
  Tap(PlaceOfHole(driver_, hole));
  return true;
}

bool Monkey::MoveScrew() {
  if (!IsPlayersTurn(driver_)) return false;
  const auto screws = Screws(), free = HolesWhere([](const Hole& hole) { return !hole.WasHide(); });
  if (screws.empty() || free.empty()) return false;
  const int from = OneOf(screws), to = OneOf(free);
  lastEvent_ += fmt::format(" {} to {}", from, to);
  const Vec2 target = PlaceOfHole(driver_, to);
  Tap(PlaceOfHole(driver_, from));
  driver_.Tick(random_.Range(0, 20));
  Tap(target);
  return true;
}

// It stops short of the win, so that other events fall into the last seconds of the stage.
bool Monkey::FollowPlan() {
  if (!IsPlayersTurn(driver_) || GameManagerBase::IsInBoosterMode() || GameManagerBase::firstScrew) return false;
  if (!std::ranges::is_permutation(Screws(), GameManagerBase::levelData.screwIndexs)) return false;
  try {
    PlanPlayer player(driver_);
    const std::vector<Move>& moves = StoredPlan(player.Stage()).moves;
    const int count = Chance(0.8f) ? std::ssize(moves) : random_.Range(1, static_cast<int>(moves.size()));
    for (int move = 0; move + 1 < count; ++move) player.Play(moves[move]);
    TapHole(driver_, moves[count - 1].from);
    TapHole(driver_, moves[count - 1].to);
  } catch (const PlanFailure&) {
    // Earlier events have left the boards in no state for it.
  }
  return true;
}

bool Monkey::TapAnywhere() {
  Tap(AnyPoint());
  return true;
}

bool Monkey::TapAgain() {
  Tap(lastTap_);
  return true;
}

// The finger stays down while the screen changes under it.
bool Monkey::Hold() {
  InputQueue& input = driver_.platform().Input();
  const Vec2 point = driver_.ToScreen(lastTap_);
  input.Press(point);
  if (Chance(0.5f)) input.Back();
  driver_.Wait(random_.Range(0.1f, 2.0f));
  input.Release(point);
  driver_.Tick();
  return true;
}

bool Monkey::Drag() {
  const Vec2 from = Chance(0.5f) ? lastTap_ : AnyPoint();
  driver_.Drag(from, AnyPoint());
  return true;
}

bool Monkey::Type() {
  if (!driver_.platform().TextInput()) {
    const auto* field = driver_.engine().scene().GetInChildren<InputField>();
    if (!field || !field->IsActiveAndEnabled()) return false;
    Tap(driver_.ToPixels({field->node().WorldRect().Center(), 0}));
  }
  driver_.Type(OneOf(kTyping));
  return true;
}

bool Monkey::Back() {
  driver_.Back();
  return true;
}

bool Monkey::Wait() {
  // The long waits run the clocks out, and end just as they do.
  if (IsPlayersTurn(driver_) && Chance(0.03f)) {
    driver_.Wait(std::max(GameManagerBase::countDown - random_.Range(0.0f, 3.0f), 0.0f));
  } else {
    driver_.Wait(random_.Range(0.2f, Chance(0.1f) ? 12.0f : 2.0f));
  }
  return true;
}

bool Monkey::JumpDate() {
  // A traveller's device keeps UTC and changes its local time, by whole hours or not, across midnight or not.
  static constexpr std::array kZones{"UTC",
                                     "America/New_York",
                                     "Europe/London",
                                     "Asia/Kolkata",
                                     "Asia/Kathmandu",
                                     "Australia/Lord_Howe",
                                     "Pacific/Kiritimati",
                                     "Pacific/Pago_Pago"};
  if (Chance(0.25f)) {
    driver_.platform().SetZone(OneOf(kZones));
    lastEvent_ += fmt::format(" to {}", driver_.platform().clocks().zone);
    return LetTheGameSeeTheClock();
  }
  const DateTime now = driver_.platform().Now();
  const DateTime nextMonth = now.Date().AddDays(1 - now.Day()).AddMonths(1);
  const std::array jumps{now.AddDays(1),
                         now.Date().AddDays(1).AddSeconds(-2),
                         nextMonth.AddSeconds(-2),
                         now.AddSeconds(random_.Range(-7200, 7200)),
                         now.AddSeconds(-3600),
                         now.AddDays(-1),
                         now.AddMonths(-1),
                         now.AddMonths(-12),
                         now.AddDays(random_.Range(-400, 400)),
                         DateTime()};
  driver_.platform().SetNow(OneOf(jumps));
  return LetTheGameSeeTheClock();
}

bool Monkey::LetTheGameSeeTheClock() {
  lastEvent_ += " " + driver_.platform().Now().ToString();
  // The clock is set while the game runs: a clock set while it is closed is time that has passed. An ad in front
  // holds the game's ticks back, so the game sees the new time only once the ad has gone.
  const AdService* ads = driver_.platform().Ads();
  for (int tick = 0; ads && ads->CoversGame() && tick < kMostTicksBehindAnAd; ++tick) driver_.Tick();
  driver_.Tick();
  return true;
}

bool Monkey::Restart() {
  driver_.Restart();
  return true;
}

bool Monkey::GetOut() {
  FindWayOut(driver_);
  return true;
}

void Monkey::Tap(Vec2 point) {
  lastTap_ = point;
  driver_.Tap(point);
}

Vec2 Monkey::AnyPoint() {
  return driver_.ScreenCorner() + Vec2{random_.Value(), random_.Value()} * Vec2(driver_.platform().ScreenSize());
}

}  // namespace quillon
