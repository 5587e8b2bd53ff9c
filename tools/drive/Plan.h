#pragma once

#include <compare>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace quillon {

/// A numbered stage file, or an entry of the list of teaching and daily stages.
struct StageId {
  int number = 0;
  bool listed = false;

  std::string Name() const { return (listed ? "list entry " : "stage ") + std::to_string(number); }
  auto operator<=>(const StageId&) const = default;
};

/// A screw goes from one hole to another, by their indices in the stage.
struct Move {
  int from = 0, to = 0;
};

/// A known way to win a stage.
struct Plan {
  std::string family;  ///< The kind of layout, for the record.
  std::vector<Move> moves;
};

/// The plans of all stages. They lie beside the stage tool and are not shipped: Level.json and List.json, each an
/// object of {"family": name, "moves": [[from, to], ...]} by number.
struct PlanBook {
  std::map<StageId, Plan> plans;

  /// The folder of this checkout's plans.
  static std::filesystem::path DefaultFolder();
  /// A missing file holds no plans.
  static PlanBook Load(const std::filesystem::path& folder = DefaultFolder());
  void Save(const std::filesystem::path& folder) const;
  /// Throws if the stage has no plan.
  const Plan& Of(StageId stage) const;
};

}  // namespace quillon
