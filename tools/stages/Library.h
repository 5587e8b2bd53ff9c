#pragma once

#include <filesystem>
#include <optional>

#include "drive/Plan.h"
#include "play/stage/LevelData.h"
#include "stages/play/Trial.h"

namespace quillon::stages {

/// The stages and their plans on disk.
class Library {
 public:
  /// Empty paths stand for this checkout's folders.
  explicit Library(const std::filesystem::path& assets = {}, const std::filesystem::path& plans = {});

  bool Has(StageId stage) const;
  bool HasPlan(StageId stage) const { return book_.plans.contains(stage); }
  /// These two throw if there is none.
  std::string Text(StageId stage) const;
  const Plan& PlanOf(StageId stage) const { return book_.Of(stage); }
  /// The stages that exist, as the game reads them.
  std::map<StageId, LevelData> Read(const std::vector<StageId>& stages) const;
  /// With `inPlace`, a level's second stage is reached by winning its first. The tutorial's always is.
  Venue VenueOf(StageId stage, bool inPlace = false) const;

  /// Writes a stage file at once. The list and the plans wait for `Save`.
  void Put(StageId stage, const std::string& text, Plan plan);
  void Save() const;

 private:
  std::filesystem::path assets_, plans_;
  PlanBook book_;
  std::vector<std::string> list_;
};

/// A folder in which the game finds one stage that is not in the library yet.
class Draft {
 public:
  Draft(StageId stage, const std::string& text);
  ~Draft();
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;

  const Venue& venue() const { return venue_; }

 private:
  Venue venue_;
};

}  // namespace quillon::stages
