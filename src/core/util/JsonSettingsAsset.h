#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/platform/JsonReader.h"

namespace quillon {

/// Turns records into JSON text and back, with their decimals cut short. A record names the fields that it writes, in
/// order, in its own `to_json` and `from_json`; a reference to a scene object has neither, and so does not compile.
class JsonSettingsAsset {
 public:
  /// Rounds every decimal number that is written.
  class FloatConverter {
   public:
    int DecimalPlaces() const { return decimalPlaces_; }
    /// Clamped to 0..8.
    void SetDecimalPlaces(int places);
    void Apply(nlohmann::ordered_json& json) const;

   private:
    int decimalPlaces_ = 3;
  };

  bool prettyPrint = true;
  FloatConverter floatConverter;

  std::string Serialize(nlohmann::ordered_json record) const;

  template <class T>
  static T Deserialize(std::string_view text) {
    return ParseJson<nlohmann::ordered_json>(text, "the record").get<T>();
  }
};

}  // namespace quillon
