#pragma once

namespace quillon {

/// The back key, shared by the application object and the scenes that watch it themselves:
///
///     if (BackKey::IsPressed() && lastEscTime_.Accept()) { BackKey::Consume(); ... }
class BackKey {
 public:
  /// It went down in this tick, and no route has acted on it yet.
  static bool IsPressed();
  /// This press has been acted on.
  static void Consume();
};

}  // namespace quillon
