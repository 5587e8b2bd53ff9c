#pragma once

namespace quillon {

/// Assigns a new player to a test group.
class Strategy {
 public:
  static void FirstInstallInit() { LevelOrderTest(); }
  /// Draws, stores and reports one of the four level-order groups.
  static void LevelOrderTest();
};

}  // namespace quillon
