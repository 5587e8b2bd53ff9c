/*
 * Draws one month as a grid of day cells with a ring that fills as stars are earned, and routes
 * taps to a day's stage or to the other month. `CalendarData` holds the months and the selected
 * day; the panel keeps its cells and the count of stars that have landed on the ring. `temp` links
 * two visits: `PrepareStage` copies the stars before a stage, and `OnEnable` flies the difference
 * to the stored stars, then clears the copy. A switch of month stops the flight first, then
 * rebuilds the cells, because `dateList` is indexed by day of the shown month.
 */
#include "progression/daily/CalendarPanel.h"

#include <numeric>

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/GameHooks.h"
#include "core/ShareClass.h"
#include "core/app/InvokeManager.h"
#include "core/app/SceneManager.h"
#include "core/language/LanguageService.h"
#include "core/sound/SoundManager.h"
#include "core/util/GUIBezierPathTool.h"
#include "core/util/ScriptExpand.h"
#include "engine/render/GraphicTweens.h"
#include "engine/render/Text.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Button.h"
#include "progression/daily/CalendarData.h"
#include "progression/daily/DateItem.h"

namespace quillon {
namespace {

constexpr int kMaxStars = CalendarData::kMaxStars;
constexpr std::array<TextKey, 12> monthStr{"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};

int Sum(const std::vector<int>& stars) { return std::reduce(stars.begin(), stars.end()); }

/// The point of a circle that lies this share of the way round, clockwise from the top.
Vec2 Around(float radius, float fraction) {
  // Sine gives x and cosine gives y, which puts 0 at the top: a fraction of 0.25 with radius 175
  // gives (175, 0), the rightmost point.
  const float angle = fraction * glm::two_pi<float>();
  return radius * Vec2(std::sin(angle), std::cos(angle));
}

}  // namespace

// Entering a stage

void CalendarPanel::CatchUpWithDate() {
  // A rollover can bring another month into view, and the old copy in `temp` could then no longer
  // be compared with its stars day by day.
  if (CalendarData::Instance().Refresh()) temp.reset();
}

void CalendarPanel::OpenChallenge() {
  CatchUpWithDate();
  CalendarData& calendar = CalendarData::Instance();
  // One star is enough to count as complete here; a day with one or two stars is replayed from the
  // calendar.
  if (calendar.IsCompleteToday()) return SceneManager::LoadScene("Calendar");
  calendar.ThisMonth();  // a calendar that stood open past midnight may have been left on another day
  PlaySelectedDay();
}

void CalendarPanel::OnPlayClick() {
  // What the button reads decides, even if the month has ended since.
  if (data->monthConfig().Full()) return SceneManager::LoadScene("Home");
  // Month and day are copied before the date check, since `Refresh` may change both the shown
  // month and the selection.
  const CDate framed = data->monthConfig().cdate;
  const int day = data->CurrentIndex();
  CatchUpWithDate();
  // Past midnight the selection may have moved on: the day in the frame is the one to play, while it is in store.
  data->Reselect(framed.year, framed.month, day);
  PlaySelectedDay();
}

void CalendarPanel::PlaySelectedDay() {
  ShareClass::GoDaily();
  SceneManager::LoadScene("Daily");
}

void CalendarPanel::PrepareStage() {
  const CalendarData& calendar = CalendarData::Instance();
  // The copy must be taken before a win is recorded; afterwards it would already hold the new
  // stars and nothing would fly.
  temp = calendar.GetStar();
  GameHooks::stageInPlay = calendar.monthConfig().level->at(calendar.CurrentIndex());
}

// The days

void CalendarPanel::OnCreate() {
  data = CalendarData::Instance();
  CatchUpWithDate();
  InitGrid();
}

void CalendarPanel::OnEnable() {
  // The order matters. The flight starts from the day just played, so it must begin before the
  // next line moves the selection off a day with three stars. `UpdateView` still needs `temp` to
  // leave the flying stars out of its count, so the reset comes last.
  FlyStar();
  if (data->GetStar()[data->CurrentIndex()] == kMaxStars) data->SetCurrentIndex();
  UpdateGrid();
  UpdateView();
  temp.reset();
}

void CalendarPanel::InitGrid() {
  for (int day = 0; day < data->days; ++day) {
    DateItem& cell = GetDateItem();
    dateList.emplace_back(cell);
    cell.Init(day);
    // A cell from the pool still carries the listeners of its earlier use, which would fire as
    // well.
    cell.btn->RemoveAllListeners();
    cell.btn->AddListener({this, [] { SoundManager::Instance()->PlayOneShot("CommonClick"); }});
    cell.btn->OnTap({"OnDateItemClick:" + cell.text->text, {this, [this, &cell] { OnDateItemClick(cell); }}});
  }
}

DateItem& CalendarPanel::GetDateItem() {
  if (datePool.empty()) return *dateRoot->Build("DateItem", dateTemplate).Get<DateItem>();
  DateItem& cell = *datePool.back();
  datePool.pop_back();
  cell.node().SetActive(true);
  return cell;
}

// Cells are hidden and kept for reuse, not destroyed: going from a month of 31 days to one of 28
// leaves three waiting in the pool.
void CalendarPanel::Clear() {
  for (const auto& cell : std::exchange(dateList, {})) {
    cell->node().SetActive(false);
    datePool.push_back(cell);
  }
}

void CalendarPanel::UpdateGrid() {
  for (int day = 0; day < data->days; ++day) {
    const int stars = data->GetStar()[day];
    data->thisORlast ? dateList[day]->UpdateView(day, stars) : dateList[day]->UpdateViewLastMonth(day, stars);
  }
  const bool full = data->monthConfig().Full();
  btnText->text = full ? Localized("Return") : Localized("Play");
  dateList[data->CurrentIndex()]->SetSelect(!full);
}

void CalendarPanel::OnDateItemClick(DateItem& di) {
  // `index` counts from 0 and `Day()` from 1: on the 10th, index 9 is today and passes, while
  // index 10 is tomorrow and is refused. The days of last month have all come, so only three stars
  // close them.
  if ((data->thisORlast && di.index >= data->Today.Day()) || di.star == kMaxStars) return;
  dateList[data->CurrentIndex()]->SetSelect(false);
  data->SetCurrentIndex(di.index);
  di.SetSelect(true);
}

void CalendarPanel::OnLeftClick() {
  data->LastMonth();
  ShowOtherMonth();
}

void CalendarPanel::OnRightClick() {
  data->ThisMonth();
  ShowOtherMonth();
}

void CalendarPanel::ShowOtherMonth() {
  // A star that landed after the switch would be added to the `landed_` count of the newly shown
  // month.
  StopFlight();
  Clear();
  InitGrid();
  UpdateGrid();
  UpdateView();
}

// The ring

float CalendarPanel::Fraction(int stars) const {
  // A month of 30 days holds 90 stars, so 45 of them give 0.5.
  return static_cast<float>(stars) / static_cast<float>(kMaxStars * data->days);
}

void CalendarPanel::UpdateView() {
  // Stars that are still flying do not count, so the play that fills a month leaves its reward to the next visit.
  landed_ = Sum(temp ? *temp : data->GetStar());
  SetRing(Fraction(landed_));
  monthText->text = Localized(monthStr.at(data->Today.Month() - 1));

  const bool taken = data->monthConfig().recevied;
  rewardMask->node().SetActive(taken);
  for (Node* effect : {&mask->node(), psRt.Get(), &fullStarLight->node()}) effect->SetActive(false);
  if (!taken && landed_ >= kMaxStars * data->days) Start(FullStar());
}

void CalendarPanel::SetRing(float fraction) {
  progressImage->fillAmount = offsetImage->fillAmount = fraction;
  progressLight->SetLocalEuler({0, 0, -360 * fraction});
  progressLight->SetAnchoredPosition(Around(kRingRadius, fraction));
}

void CalendarPanel::FlyStar() {
  const int played = data->CurrentIndex();
  if (temp) FlyStar(temp->at(played), data->GetStar()[played]);
}

void CalendarPanel::FlyStar(int before, int now) {
  // Going from one star to three flies slots 1 and 2; an equal or worse result flies none.
  for (int slot = before; slot < now; ++slot) {
    const Vec3 start = dateList[data->CurrentIndex()]->GetPosition(slot);
    const Vec3 scatter{device::Rng().Range(-0.75f, 0.75f), device::Rng().Range(-0.75f, 0.75f), 0};
    const Vec3 end = progressImage->node().Position() + scatter;
    const Vec3 control = ((end - start) / 2.0f + Vec3(end.x, start.y, end.z)) / 2.0f;

    Node& star = *flystar[slot];
    star.SetActive(true);
    star.Scaled(1).Turned(static_cast<float>(40 - 40 * slot)).SetPosition(start);
    const double delay = 0.1 * slot;
    tween::Scale(star, 2.5f, 0.75).SetDelay(delay).SetEase(Ease::InCubic);
    tween::Path(star, GUIBezierPathTool::bezierPathForPoints({start, control, end}, 10), 0.75)
        .SetDelay(delay)
        .SetEase(Ease::InCubic)
        .OnComplete(this, [this, slot] { LandStar(slot); });
  }
  // The last slot starts at 0.2 seconds and flies for 0.75, and its fill takes 0.15, so the lower
  // layer is at rest by 1.1, before the main ring moves. This is queued even when no star flies.
  InvokeManager::Add(this, &CalendarPanel::AdvanceRing, 1.25);
}

void CalendarPanel::LandStar(int slot) {
  // A shake that began in the middle of another would end on the wrong size.
  tween::Kill(trophy, true);
  tween::ShakeScale(trophy, 0.1f, 10, 0.1);
  flystar[slot]->SetActive(false);
  Node& mark = *flystar[slot + kMaxStars];
  mark.SetPosition(flystar[slot]->Position());
  mark.SetActive(true);
  // Neighbouring stars land 0.1 seconds apart but a fill lasts 0.15, so the previous fill may
  // still be running and would compete with the new one.
  tween::Kill(offsetImage);
  tween::Fill(offsetImage, Fraction(++landed_), 0.15);
}

// Towards the stored stars, so that the ring also shrinks after a worse replay.
void CalendarPanel::AdvanceRing() {
  const float fraction = Fraction(Sum(data->GetStar()));
  for (const auto& ring : {progressImage, offsetImage}) tween::Fill(ring, fraction, 0.5).SetEase(Ease::Linear);
  progressLight->SetLocalEuler({0, 0, -360 * fraction});
  tween::Anchored(progressLight, Around(kRingRadius, fraction), 0.5).SetEase(Ease::Linear);
}

void CalendarPanel::StopFlight() {
  InvokeManager::Remove(this, &CalendarPanel::AdvanceRing);
  for (const auto& star : flystar) {
    tween::Kill(star);
    star->SetActive(false);
  }
  tween::Kill(progressImage);
  tween::Kill(offsetImage);
  tween::Kill(progressLight);
}

Task CalendarPanel::FullStar() {
  // Paid before the show, which the player may walk out of.
  data->Recevie();
  GameData::SetCoin(GameData::Coin() + kMonthReward);
  mask->node().SetActive(true);
  mask->color = {0, 0, 0, 0};
  tween::Fade(mask, 0.588f, 1);
  co_await Seconds(0.5);

  const Vec3 centre = progressImage->node().Position();
  std::vector<Vec3> circle;
  for (int step = 0; step < 36; ++step) circle.push_back(centre + Vec3(Around(1.8f, static_cast<float>(step) / 36), 0));
  psRt->SetPosition(circle.front());
  psRt->SetActive(true);
  tween::Path(psRt, circle, 1.5).SetEase(Ease::Linear);
  // The wait is 0.1 seconds shorter than the trail's path, so the flash bursts just as the trail
  // finishes its round.
  co_await Seconds(1.4);

  Node& flash = fullStarLight->node().Scaled(0);
  flash.SetActive(true);
  fullStarLight->color = {1, 1, 0.588f, 1};
  tween::Scale(flash, 3, 1);
  tween::Fade(fullStarLight, 0, 1.25);
  co_await Seconds(0.2);

  const Payload coins{{"coin", kMonthReward}, {"count", 30}, {"start", centre}, {"hide", 0.5f}};
  EventManager::TriggerEvent("FlyCoinAnim", coins);
  co_await Seconds(2);

  rewardMask->node().SetActive(true);
  rewardMask->alpha = 0;
  tween::Fade(rewardMask, 1, 0.5);
  tween::Fade(mask, 0, 1);
  co_await Seconds(1);
  mask->node().SetActive(false);
  flash.SetActive(false);
}

}  // namespace quillon
