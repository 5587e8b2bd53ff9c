#pragma once

#include <string_view>

#include "core/util/Listed.h"

namespace quillon {

struct CodeText {
  std::string_view name;
  /// How many arguments the code gives it, for {0}, {1}, ...
  int arguments = 0;
};

/// Every language key that code looks up; the content's labels name their own. Each is in every language table.
inline constexpr CodeText kCodeTexts[] = {
    // Start-up, toasts and the home screen
    {"loading"},
    {"hint_ad"},
    {"hint_coming"},
    {"homepage_level", 1},
    // The play scene and its hints
    {"hint_hole"},
    {"hint_undo"},
    {"warning"},
    {"item_locked", 1},
    {"item_unscrew_describe2"},
    {"item_lighting_describe2"},
    // The tutorial
    {"tutorial_1"},
    {"tutorial_2"},
    {"GuideTip1"},
    {"GuideTip3"},
    {"Level"},
    {"Return"},
    // Level popups
    {"stage_next"},
    {"stage_hard"},
    {"stage_passed"},
    {"item_undo"},
    {"item_unscrew"},
    {"item_lighting"},
    {"item_replay"},
    {"item_undo_describe"},
    {"item_unscrew_describe"},
    {"item_lighting_describe"},
    {"item_replay_describe"},
    {"item_undo_describe3"},
    {"item_unscrew_describe3"},
    {"item_lighting_describe3"},
    {"item_replay_describe3"},
    // Rewards, skins and the sign-in
    {"reward_congratulation"},
    {"skin_using"},
    {"skin_unlockX", 1},
    {"daily_days", 1},
    {"signin_tomorrow"},
    {"signin_play_more"},
    // The shop
    {"shop_countdown", 3},
    // The daily challenge
    {"Play"},
    {"Moves:"},
    {"January"},
    {"February"},
    {"March"},
    {"April"},
    {"May"},
    {"June"},
    {"July"},
    {"August"},
    {"September"},
    {"October"},
    {"November"},
    {"December"},
};

/// A key that code looks up, checked against `kCodeTexts` as the code is compiled.
using TextKey = Listed<kCodeTexts>;

}  // namespace quillon
