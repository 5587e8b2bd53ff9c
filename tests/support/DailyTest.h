#pragma once

#include <nlohmann/json.hpp>

#include "progression/daily/CalendarData.h"
#include "support/PlayTest.h"

namespace quillon {

/// The daily challenge on 15 January 2027, with a list in which every stage is `kOpenStage`.
class DailyTest : public PlayTest {
 protected:
  using Json = nlohmann::ordered_json;
  static constexpr int kListLength = 70;

  DailyTest() { SupplyList(kListLength); }

  void SupplyList(int length) { Write("Level.json", Json(std::vector(length, Json::parse(kOpenStage))).dump()); }

  /// A saved month whose stages are not drawn yet. It begins with those stars, and has `rest` on every other day.
  static Json Month(int year, int month, std::vector<int> stars = {}, int rest = 0) {
    stars.resize(DateTime::DaysInMonth(year, month), rest);
    return {{"recevied", false},
            {"date", DateTime(year, month, 1).ToString()},
            {"cdate", {{"day", 1}, {"month", month}, {"year", year}}},
            {"star", stars},
            {"level", nullptr}};
  }
  void SaveMonths(const Json& thisMonth, const Json& lastMonth = Month(2026, 12)) {
    game.prefs().SetString("CalendarConfig", Json{{"thisMonth", thisMonth}, {"lastMonth", lastMonth}}.dump());
  }
  Json Saved() { return Json::parse(game.prefs().GetString("CalendarConfig")); }
  static CalendarData& calendar() { return CalendarData::Instance(); }

  /// Starts the game afresh, at a home screen that opens nothing by itself.
  void StartAtHome(int level = 20) {
    SaveAtLevel(level);
    game.prefs().SetInt("IsRate", 5);
    Engine::IsRunning() ? game.Restart() : game.Launch();
    AwaitScene("Home");
    GameData::IsFirstIn = false;
  }
  /// Taps the home screen's daily button, which must lead to that scene.
  void OpenDaily(const std::string& scene) {
    AwaitScene("Home");
    game.Wait(3);
    Press("OnDailyClick");
    AwaitScene(scene);
    if (scene == "Daily") AwaitTurn();
  }
  void PlaySelectedDay() {
    Press("OnPlayClick");
    AwaitScene("Daily");
    AwaitTurn();
  }

  /// Drops both bars in exactly that many moves: four are needed, and the rest are wasted between two free holes.
  void WinIn(int moves) {
    Move(0, 5);
    int parked = 5;
    for (int wasted = 0; wasted < moves - 4; ++wasted) {
      const int other = parked == 5 ? 6 : 5;
      Move(std::exchange(parked, other), other);
    }
    Move(1, parked == 5 ? 6 : 5);
    Move(2, 7);
    Move(3, 8);
    Await([&] { return controller().gameover; }, "the win");
  }
};

}  // namespace quillon
