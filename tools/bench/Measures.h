#pragma once

#include <nlohmann/json_fwd.hpp>

/// Each measure wants a process of its own, in which nothing has been decoded, painted or compiled yet, and answers
/// with its figures by name. Details go to the standard error stream if `explain` is set.
namespace quillon::bench {

struct Setup {
  int stage = 0;
  bool explain = false;
  /// `NowMs` just before this process was started.
  double startedMs = 0;
};

using Figures = nlohmann::ordered_json;

/// Whole ticks in mid-play, taps included, against Box2D's own time for the steps in them plus 20 µs each.
Figures MeasureTicks(const Setup& setup);
/// Frames in mid-play against one blended full-screen texture, at the worse of 540x960 and 1080x1920.
Figures MeasureDrawing(const Setup& setup);
/// Every frame (tick, draw and finish) at 540x960 from the splash screen through a level and home again, but for
/// those whose tick loads a scene.
Figures MeasureFrames(const Setup& setup);
/// From the start of the process to the first finished frame, at 1080x1920.
Figures MeasureFirstFrame(const Setup& setup);
/// Reading the stage, building it and painting its boards, with no picture cached or even decoded.
Figures MeasureStageBuild(const Setup& setup);
/// A minute on the home screen, on a save whose sign-in day is a normal one and on one where it is 1 MB of digits.
Figures MeasureSavedDay(const Setup& setup);
/// The most resident memory over the same way as `MeasureFrames`, at 1080x1920.
Figures MeasureMemory(const Setup& setup);

}  // namespace quillon::bench
