#include "drive/Invariants.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/ShareClass.h"
#include "drive/Driver.h"
#include "drive/StageInPlay.h"
#include "play/control/GameManager.h"
#include "play/control/GameManagerBase.h"
#include "play/panel/GamePanelBase.h"
#include "play/pieces/Block.h"
#include "play/pieces/Hole.h"
#include "progression/daily/CalendarData.h"
#include "progression/daily/DailyGameManager.h"
#include "progression/daily/DailyPanel.h"

namespace quillon {
namespace {

constexpr std::array kHoldings{"Coin",       "Coin_In_Game",    "UndoCount",  "TimeCount", "ScrewdriverCount",
                               "ResetCount", "Bomb_BlockCount", "Time_Start", "Bomb_Start"};
/// What dismisses a popup that does not answer the back key.
constexpr std::array kCloseButtons{"OnESCBtnClick", "Hide", "OnClickContinue", "OnContinueClick", "OnGoClick"};

/// Longer than any move, snap or undo, during which pins and screws differ for good reason.
constexpr double kLongestMove = 2;
/// Longer than a win, a gift and the transitions between them.
constexpr int kSecondsToGetOut = 60;

bool Has(const std::vector<std::string>& all, std::string_view one) { return std::ranges::count(all, one) > 0; }

bool TakesTaps(const GameManagerBase* stage) { return stage && !stage->RefusesTaps() && !ShareClass::CloseInput; }

std::string PinFault(const Block& board) {
  // A screw pins a drilled hole that is a little off; one that is dead on must have pinned it.
  constexpr float kOnTheHole = 0.05f, kOffTheHole = 0.35f;
  const auto& holes = GamePanelBase::holes;
  for (int index = 0; index < std::ssize(holes); ++index) {
    const Hole& hole = *holes[index];
    const float off = board.magnitude_MyHoleOnTheHole(hole.node().Position());
    const bool pins = std::count(board.holes.begin(), board.holes.end(), &hole) > 0;
    if (pins && !hole.hasScrew) return fmt::format("is pinned by the empty hole {}", index);
    if (pins && off > kOffTheHole) return fmt::format("has come off its pin in hole {}", index);
    if (!pins && hole.hasScrew && off < kOnTheHole) return fmt::format("is not pinned by the screw in hole {}", index);
  }
  if (board.isDynamic() != (board.holes.size() < 2)) {
    return fmt::format("is {} on {} pins", board.isDynamic() ? "loose" : "stuck", board.holes.size());
  }
  return {};
}

/// Empty if all is well, or if no stage is being played.
std::string PinFault(Driver& driver) {
  const GameManagerBase* stage = PlayController(driver);
  if (!TakesTaps(stage)) return {};
  const auto& boards = stage->baseGP->blocks;
  for (int index = 0; index < std::ssize(boards); ++index) {
    if (!boards[index]->node().IsActive()) continue;
    const std::string fault = PinFault(*boards[index]);
    if (!fault.empty()) return fmt::format("board {} of stage {} {}", index, GameManagerBase::level, fault);
  }
  return {};
}

bool HomeAnswers(Driver& driver) {
  if (driver.Scene() != "Home" || !Has(driver.Buttons(), "OnPlayClick")) return false;
  driver.Press("OnSettingBtnClick");
  if (!Has(driver.Popups(), "Setting")) return false;
  driver.Wait(0.5);
  driver.Back();
  driver.Wait(0.5);
  return driver.Popups().empty();
}

std::optional<int> AnyScrew() {
  const auto& holes = GamePanelBase::holes;
  const auto screw = std::ranges::find_if(holes, [](const auto& hole) { return hole->hasScrew && !hole->isDriver; });
  return screw == holes.end() ? std::nullopt : std::optional<int>(screw - holes.begin());
}

bool StageAnswers(Driver& driver) {
  if (!TakesTaps(PlayController(driver))) return false;
  const auto screw = AnyScrew();
  if (!screw) return !driver.Buttons().empty();
  const Ref<Hole> lifted = GameManagerBase::firstScrew;
  TapHole(driver, *screw);
  if (GameManagerBase::firstScrew.Get() == lifted.Get()) return false;
  if (GameManagerBase::firstScrew) TapHole(driver, *screw);
  return true;
}

void PressOneOf(Driver& driver, std::span<const char* const> names) {
  const auto buttons = driver.Buttons();
  if (const auto button = std::ranges::find_first_of(buttons, names); button != buttons.end()) driver.Press(*button);
}

/// A booster is put away by its own button; the screwdriver of a continue has to be used.
void LeaveBoosterMode(Driver& driver) {
  PressOneOf(driver, std::array{"OnBtnClick:Screwdriver", "OnBtnClick:Bomb_Block"});
  if (const auto screw = AnyScrew(); screw && GameManagerBase::screwdriver) TapHole(driver, *screw);
}

}  // namespace

Invariants::Invariants(Driver& driver)
    : driver_(driver),
      atStart_(driver.prefs().All()),
      errorsAtStart_(driver.ErrorCount()),
      furthestLevel_(GameData::Level_Show()),
      freeCoinsLeft_(GameData::FreeCoinsWaitAsSaved()),
      lastCheck_(driver.TicksRun()) {
  CheckHoldings();
  CheckStars();
}

void Invariants::Check() {
  if (driver_.ErrorCount() > errorsAtStart_) throw BrokenInvariant("a callback threw: " + driver_.engine().LastError());
  CheckHoldings();
  CheckProgress();
  CheckWins();
  for (const std::string& text : driver_.Texts()) {
    if (text.find("Not Found") != std::string::npos) throw BrokenInvariant("the screen says \"" + text + '"');
  }
  CheckPins();
  CheckStageCoins();
  CheckDailyCoins();
  CheckFreeCoins();
  CheckStars();
  lastCheck_ = driver_.TicksRun();
}

// Each payment of free coins starts the whole wait again; two may not fall within half an hour of the ticks run. The
// wait as saved runs down steadily, and may also grow back when the clock is put back before the moment it was saved
// at (a clock put back counts as no time between runs), but only a payment starts it afresh.
void Invariants::CheckFreeCoins() {
  constexpr double kRounding = 3;
  const double left = GameData::FreeCoinsWaitAsSaved();
  const double sinceLastCheck = static_cast<double>(driver_.TicksRun() - lastCheck_) / kTicksPerSecond;
  const bool startedAfresh = left + sinceLastCheck + kRounding >= GameData::kFreeCoinsWait;
  if (std::exchange(freeCoinsLeft_, left) + kRounding >= left || !startedAfresh) return;
  const std::int64_t now = driver_.TicksRun();
  if (freeCoinsPaidAfter_ && now - *freeCoinsPaidAfter_ < TicksFor(GameData::kFreeCoinsWait)) {
    throw BrokenInvariant(fmt::format("free coins were paid twice within {:.0f} s of real time",
                                      static_cast<double>(now - *freeCoinsPaidAfter_) / kTicksPerSecond));
  }
  freeCoinsPaidAfter_ = lastCheck_;
}

namespace {

using DayStars = std::map<std::tuple<int, int, int>, int>;

/// Each day's stars in the months that the game keeps of that save, and the newest month as year * 12 + month; none
/// if it keeps neither of a damaged save, which it sets aside: there are no stars that could be lost. An empty text is
/// a calendar that has lost every month.
std::optional<std::pair<DayStars, int>> ReadStars(const std::string& text) {
  DayStars stars;
  int newest = 0;
  if (text.empty()) return std::pair{std::move(stars), newest};
  const CalendarData::SavedMonths months = CalendarData::Parse(text);
  if (!months.thisMonth && !months.lastMonth) return std::nullopt;
  for (const auto& month : {months.thisMonth, months.lastMonth}) {
    if (!month) continue;
    const auto [day, number, year] = month->cdate;
    newest = std::max(newest, year * 12 + number);
    for (int index = 0; index < std::ssize(month->star); ++index) {
      if (month->star[index] > 0) stars[{year, number, index + 1}] = month->star[index];
    }
  }
  return std::pair{std::move(stars), newest};
}

/// The daily plays counted, or none if the record is not one that the game would read.
std::optional<int> ReadDailyPlays(const std::string& text) {
  try {
    const auto record = nlohmann::json::parse(text.empty() ? "{}" : text);
    return record.is_object() ? record.value("dailyCount", 0) : std::optional<int>();
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

}  // namespace

// A day's stars go down only when the day is played again, and leave only with their month, two months on.
void Invariants::CheckStars() {
  const std::optional<int> plays = ReadDailyPlays(driver_.prefs().GetString("RecordSaveKey"));
  // Without a readable count, any day may have been played again.
  const bool replayed = !plays || std::exchange(dailyPlays_, *plays) != *plays;
  auto read = ReadStars(driver_.prefs().GetString("CalendarConfig"));
  if (!read) {
    stars_.clear();
    return;
  }
  auto& [stars, newest] = *read;
  for (const auto& [day, had] : stars_) {
    const auto [year, month, number] = day;
    const auto now = stars.find(day);
    if (now == stars.end() ? newest - (year * 12 + month) < 2 : now->second < had && !replayed) {
      throw BrokenInvariant(fmt::format("the {}-{}-{} challenge lost its {} stars", year, month, number, had));
    }
  }
  stars_ = std::move(stars);
}

// As stored, since the game's own getters hide a negative count. One that a damaged save brought along is no fault.
void Invariants::CheckHoldings() {
  // An overdraft is stored as 0, and shows only on the bus. Listening is renewed, since a restart ends it.
  EventManager::StopListening("CoinChange", this, &Invariants::OnCoinChange);
  EventManager::StartListening("CoinChange", this, &Invariants::OnCoinChange);
  if (fewestCoins_ < 0) throw BrokenInvariant(fmt::format("Coin was overdrawn to {}", fewestCoins_));

  for (const char* key : kHoldings) {
    const int count = driver_.prefs().GetInt(key);
    const auto before = atStart_.find(key);
    if (count < 0 && (before == atStart_.end() || before->second != Preferences::Value(count))) {
      throw BrokenInvariant(fmt::format("{} is {}", key, count));
    }
  }
}

// By shown level, so that a half-played one may be started again.
void Invariants::CheckProgress() {
  const int level = GameData::Level_Show();
  if (level < furthestLevel_) {
    throw BrokenInvariant(fmt::format("progress went back from level {} to {}", furthestLevel_, level));
  }
  furthestLevel_ = level;
}

// From the tick after the win, while the stage is still in view: a kill, or any way out, must not lose it.
void Invariants::CheckWins() {
  const GameManagerBase* stage = PlayController(driver_);
  const bool won = stage && stage->gameover && GameManagerBase::completeCount >= GameManagerBase::target;
  if (!won) return;
  if (const auto* daily = dynamic_cast<const DailyGameManager*>(stage)) {
    // As saved, since the calendar in memory holds the stars whether or not they reached the save.
    const int stars = daily->dp->GetStarLevel(daily->dRecord.moves);
    const int date = daily->dRecord.date;
    int stored = 0;
    if (const auto saved = ReadStars(driver_.prefs().GetString("CalendarConfig"))) {
      const auto kept = saved->first.find({date / 10000, date / 100 % 100, date % 100});
      if (kept != saved->first.end()) stored = kept->second;
    }
    if (stored != stars)
      throw BrokenInvariant(fmt::format("a daily won with {} stars has {} on record", stars, stored));
  } else if (driver_.Scene() == "Game") {
    // The win has moved the stage in play on by one. A replay, even of the level just before the player's own, leaves
    // the level last left unwon as it was.
    const int wonStage = GameManagerBase::level - 1;
    const auto* level = dynamic_cast<const GameManager*>(stage);
    const bool ownLevelWon = wonStage % 2 == 1 && level && !level->Replayed();
    if (GameData::Level() < GameManagerBase::level || (ownLevelWon && GameData::LastLevel() != -1)) {
      throw BrokenInvariant(fmt::format("stage {} is won but not on record", wonStage));
    }
  }
}

void Invariants::CheckPins() {
  const std::string fault = PinFault(driver_);
  const std::int64_t now = driver_.engine().TickCount();
  if (std::exchange(pinFault_, fault) != fault) pinFaultSince_ = now;
  if (fault.empty() || now - pinFaultSince_ < TicksFor(kLongestMove)) return;
  if (!driver_.WaitUntil([&] { return PinFault(driver_) != fault; }, kLongestMove)) throw BrokenInvariant(fault);
}

// A coin paid twice shows as more than the boards carry, whatever the order in which they fell.
void Invariants::CheckStageCoins() {
  GameManagerBase* stage = PlayController(driver_);
  if (!stage) return;
  if (coinStage_ != stage || coinLevel_ != GameManagerBase::level) {
    coinStage_ = stage;
    coinLevel_ = GameManagerBase::level;
    coinsBefore_ = GameManagerBase::Coin_In_Game;
  }
  int carried = 0;
  for (const auto& board : stage->baseGP->blocks) carried += board ? static_cast<int>(board->bholes.size()) : 0;
  const int paid = GameManagerBase::Coin_In_Game - coinsBefore_;
  if (paid > carried) {
    throw BrokenInvariant(
        fmt::format("stage {} has paid {} coins, where its boards carry {}", coinLevel_, paid, carried));
  }
}

// A day's boards pay at its first win only, however often it is played again; a new third star pays its own coins.
// Judged at the first check after the win, against the coins and the day's stars at a check before it: a stage first
// seen already won, as after a restart, is not judged, nor is what its clear popup pays later.
void Invariants::CheckDailyCoins() {
  constexpr int kThirdStarCoins = 120;
  auto* daily = dynamic_cast<DailyGameManager*>(PlayController(driver_));
  const int coins = GameData::Coin();
  const bool won = daily && daily->gameover && GameManagerBase::completeCount >= GameManagerBase::target;
  if (!daily || dailyStage_ != daily) {
    dailyStage_ = won ? nullptr : daily;
    dailyCoinsBefore_ = coins;
    return;
  }
  if (!won) {
    dailyCoinsBefore_ = coins;
    return;
  }
  dailyStage_ = nullptr;  // this win is judged once

  const int date = daily->dRecord.date;
  const std::tuple day{date / 10000, date / 100 % 100, date % 100};
  const auto seen = stars_.find(day);
  const int had = seen == stars_.end() ? 0 : seen->second;
  const CalendarData& calendar = CalendarData::Instance();
  const bool thirdStar =
      had < CalendarData::kMaxStars && calendar.GetStar().at(calendar.CurrentIndex()) == CalendarData::kMaxStars;
  const int byBoards = coins - dailyCoinsBefore_ - (thirdStar ? kThirdStarCoins : 0);
  int carried = 0;
  for (const auto& board : daily->baseGP->blocks) carried += board ? static_cast<int>(board->bholes.size()) : 0;
  const auto [year, month, number] = day;
  if (had > 0 && byBoards > 0) {
    throw BrokenInvariant(
        fmt::format("the {}-{}-{} challenge, won before with {} stars, paid its boards' {} coins again", year, month,
                    number, had, byBoards));
  }
  if (byBoards > carried) {
    throw BrokenInvariant(fmt::format("the {}-{}-{} challenge paid {} coins for its boards, where they carry {}", year,
                                      month, number, byBoards, carried));
  }
}

void FindWayOut(Driver& driver) {
  for (int second = 0; second < kSecondsToGetOut; ++second) {
    const bool inTheWay = !driver.Popups().empty() || driver.ads().CoversGame() || driver.Scene() == "Calendar";
    if (inTheWay) {
      second % 2 == 0 ? driver.Back() : PressOneOf(driver, kCloseButtons);
    } else if (PlayController(driver) && GameManagerBase::IsInBoosterMode()) {
      LeaveBoosterMode(driver);
    } else if (HomeAnswers(driver) || StageAnswers(driver)) {
      return;
    }
    driver.Wait(1);
  }
  throw BrokenInvariant(fmt::format("a dead end, with the buttons [{}]", fmt::join(driver.Buttons(), ", ")));
}

}  // namespace quillon
