#pragma once

#include "core/SceneSingleton.h"

namespace quillon {

/// Lives from start-up to the end: brings the ad results to the main thread, keeps the board images coming, routes the
/// back key and raises "Tiktok" every half second.
class ApplicationManager : public SceneSingleton<ApplicationManager> {
 public:
  /// Sends the reachability ping, if the settings give an address for it.
  void PingGoogle();

  /// Opens the game's store page.
  static void JumpToGoogle();
  static void PrivacyPolicy();
  static void ContactUs();
  /// Drafts the support mail.
  static void SendEmail();

 private:
  void OnFirstFrame() override { Start(Tick()); }
  void OnFrame() override;
  void OnScreenResize() override;
  void OnApplicationPause(bool paused) override;

  static Task Tick();
  static void HandOverAdResults();
  static void RouteBackKey();
};

}  // namespace quillon
