#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace quillon {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// How a graphic is shaded. Graphics that hold the same material change together.
///
/// | path               | property         | effect                                                    |
/// |--------------------|------------------|-----------------------------------------------------------|
/// | Material/FlowLight | _RunTime         | a highlight crosses the graphic at that game time         |
/// | Material/HDR       | _Color           | multiplies the colour; above white it glows               |
/// | Material/Reveal    | _Value, or _Fade | wipes the graphic in from 0 (or less) to 1 (or more)      |
/// | Material/Thread    | _Min             | cuts off that share of the height from below; 1 hides all |
/// | Material/Grey      | _Grey            | drains the colour; starts at 1                            |
/// | Material/Additive  |                  | adds light instead of covering                            |
/// | Material/Default   |                  | none                                                      |
///
/// Every material has all the properties. An unknown path or property throws.
class Material : public Object {
 public:
  struct Properties {
    Color color = kWhite;
    float runTime = -1000;
    float reveal = 1;
    float clip = 0;
    float grey = 0;
    bool additive = false;
  };

  /// The one material that everybody who loads this path shares.
  static MaterialPtr Load(std::string_view path);
  MaterialPtr Copy() const;

  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color value);

  Properties properties;
};

}  // namespace quillon
