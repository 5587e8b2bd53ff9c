#include "engine/platform/HeadlessPlatform.h"

#include "engine/platform/AppendBounded.h"

namespace quillon {

HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : Platform(options.profileDir, options.assetsDir, options.seed),
      device_{.model = "Headless", .operatingSystem = "Linux", .language = options.language},
      size_(options.size) {
  SetNow(options.now);
}

void HeadlessPlatform::AdvanceTick() {
  now_ = clockSetTo_.AddSeconds(static_cast<double>(++ticksSinceSet_) / kTicksPerSecond);
  Platform::AdvanceTick();
}

void HeadlessPlatform::SetNow(DateTime now) {
  now_ = clockSetTo_ = now;
  ticksSinceSet_ = 0;
}

void HeadlessPlatform::VibrateSegments(const Vibration& segments) { AppendBounded(vibrations_, segments); }

void HeadlessPlatform::OpenUrl(const std::string& url) { AppendBounded(links_, url); }

}  // namespace quillon
