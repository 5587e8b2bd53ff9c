#pragma once

#include <nlohmann/json_fwd.hpp>

namespace quillon {

/// The player's statistics.
struct Record {
  int dailyCount = 0;      ///< Daily challenges completed.
  int tsDailyCount = 0;    ///< Daily challenges completed with three stars.
  int fullDailyCount = 0;  ///< Calendar months completed in full.
  int goldenWheelCount = 0;
  int diamondWheelCount = 0;
  int supremeWheelCount = 0;
};

void to_json(nlohmann::ordered_json& json, const Record& record);
void from_json(const nlohmann::ordered_json& json, Record& record);

}  // namespace quillon
