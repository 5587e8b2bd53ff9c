/*
 * Simulates a device whose time moves only when told to. Ticks, unticked time and clock changes
 * all go through Pass, which derives both clocks from the totals in clocks_.
 */
#include "engine/platform/HeadlessPlatform.h"

#include "engine/platform/AppendBounded.h"

namespace quillon {

HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : Platform(options.profileDir, options.assetsDir, options.seed),
      device_{.model = "Headless", .operatingSystem = "Linux", .language = options.language},
      size_(options.size) {
  // The zone comes first, because SetNow converts local time to UTC.
  SetZone(options.zone);
  SetNow(options.now);
}

void HeadlessPlatform::SetZone(const std::string& name) {
  zone::Use(name);
  clocks_.zone = name;
}

void HeadlessPlatform::AdvanceTick() {
  Pass({.ticks = 1});
  Platform::AdvanceTick();
}

void HeadlessPlatform::SetUtcNow(DateTime utc) {
  clocks_.setTo = utc;
  // Only the wall clock's count restarts; sinceStart is left alone, so the steady clock does not
  // jump.
  clocks_.sinceSet = {};
  Pass({});
}

void HeadlessPlatform::Resume(const Clocks& clocks) {
  SetZone(clocks.zone);
  clocks_ = clocks;
  Pass({});
}

void HeadlessPlatform::PassUntickedTime(double seconds) { Pass({.unticked = seconds}); }

void HeadlessPlatform::Pass(Clocks::Elapsed step) {
  for (Clocks::Elapsed* elapsed : {&clocks_.sinceSet, &clocks_.sinceStart}) {
    elapsed->ticks += step.ticks;
    elapsed->unticked += step.unticked;
  }
  // Computed afresh from whole counts, so rounding errors do not pile up from tick to tick.
  utc_ = clocks_.setTo.AddSeconds(clocks_.sinceSet.Seconds());
  steady_ = clocks_.sinceStart.Seconds();
}

void HeadlessPlatform::VibrateSegments(const Vibration& segments) { AppendBounded(vibrations_, segments); }

void HeadlessPlatform::OpenUrl(const std::string& url) { AppendBounded(links_, url); }

}  // namespace quillon
