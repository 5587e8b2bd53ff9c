#pragma once

namespace quillon {

/// The moves allowed for three stars, on every day. The stage tool picks daily stages whose plan only just meets it.
inline constexpr int kDailyThreeStar = 18;

}  // namespace quillon
