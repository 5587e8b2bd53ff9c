#include <CLI/CLI.hpp>

#include "adsdk/standin/StandInAdLibrary.h"
#include "content/Content.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/ScreenSize.h"
#include "engine/platform/desktop/DesktopPlatform.h"
#include "engine/platform/desktop/GameLoop.h"
#include "engine/platform/desktop/Refusal.h"

int main(int argc, char** argv) {
  using namespace quillon;

  DesktopOptions options{.name = "Quillon", .icon = "Sprites/Logo/window_icon"};
  CLI::App app("Quillon: move the screws until every board has fallen. Escape is the back key.", "quillon");
  app.set_version_flag("--version", "Quillon " + std::string(kAppVersion));
  app.add_option("--profile", options.profileDir, "Keep the saved game in this folder")->type_name("DIR");
  const auto setSize = [&](const std::string& text) {
    options.size = ParseScreenSize(text);
    if (!options.size) throw CLI::ValidationError("--size", "expected a size such as 540x960");
  };
  app.add_option_function<std::string>("--size", setSize, "Open the window at this size")->type_name("WxH");
  app.add_flag_callback(
      "--verbose", [] { Log::SetVerbose(true); }, "Write the debug log to standard error");
  // Returns from main on a bad option, --help or --version, before a platform exists. The error
  // thrown by setSize is caught here too, not by the handler below.
  CLI11_PARSE(app, argc, argv);

  try {
    // Declared before the engine that uses it, so it is destroyed after it.
    DesktopPlatform platform(options);
    platform.InstallAds<StandInAdLibrary>(StandInOptions{.mode = AdMode::kPlay, .threads = true});
    Engine engine(platform);
    LaunchGame(engine);
    RunGameLoop(platform, engine);
  } catch (const std::exception& error) {
    return RefuseToStart(error.what());
  }
}
