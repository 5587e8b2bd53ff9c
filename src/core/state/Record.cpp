/*
 * Converts the statistics to JSON and back through one table of keys and member pointers, so both
 * directions use the same names.
 */
#include "core/state/Record.h"

#include <nlohmann/json.hpp>

#include "core/state/Saved.h"

namespace quillon {
namespace {

constexpr std::pair<const char*, int Record::*> kFields[] = {
    {"dailyCount", &Record::dailyCount},
    {"tsDailyCount", &Record::tsDailyCount},
    {"fullDailyCount", &Record::fullDailyCount},
    {"goldenWheelCount", &Record::goldenWheelCount},
    {"diamondWheelCount", &Record::diamondWheelCount},
    {"supremeWheelCount", &Record::supremeWheelCount},
};

}  // namespace

void to_json(nlohmann::ordered_json& json, const Record& record) {
  for (auto [name, field] : kFields) json[name] = record.*field;
}

void from_json(const nlohmann::ordered_json& json, Record& record) {
  // A missing key reads as 0. Reading a double lets ToCount clamp oversized numbers, while a value
  // that is no number throws.
  for (auto [name, field] : kFields) record.*field = saved::ToCount(json.value(name, 0.0));
}

}  // namespace quillon
