/*
 * Rounds the decimals in its own copy of a record, through nested arrays and objects, then dumps
 * it as text. Integers pass unchanged.
 */
#include "core/util/JsonSettingsAsset.h"

#include <algorithm>
#include <cmath>

namespace quillon {

void JsonSettingsAsset::FloatConverter::SetDecimalPlaces(int places) { decimalPlaces_ = std::clamp(places, 0, 8); }

void JsonSettingsAsset::FloatConverter::Apply(nlohmann::ordered_json& json) const {
  if (json.is_number_float()) {
    // With 3 places the scale is 1000: 0.12345 becomes 123.45, rounds to 123 and is stored as
    // 0.123.
    const double scale = std::pow(10.0, decimalPlaces_);
    json = std::round(json.get<double>() * scale) / scale;
  } else if (json.is_structured()) {
    for (auto& member : json) Apply(member);
  }
}

std::string JsonSettingsAsset::Serialize(nlohmann::ordered_json record) const {
  floatConverter.Apply(record);
  return record.dump(prettyPrint ? 2 : -1);
}

}  // namespace quillon
