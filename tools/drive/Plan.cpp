/*
 * Reads and writes the stored plans as two JSON files in one folder, one for numbered stages and
 * one for list entries. The listed flag picks the file both ways and is part of the map key, so
 * stage 7 and list entry 7 stay apart. Load skips a file that it cannot open, while Save throws
 * when it cannot write one.
 */
#include "drive/Plan.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/AssetFiles.h"

namespace quillon {
namespace {

const char* FileName(bool listed) { return listed ? "List.json" : "Level.json"; }

}  // namespace

std::filesystem::path PlanBook::DefaultFolder() {
  return std::filesystem::path(AssetFiles().Roots().back()).parent_path() / "tools/stages/plans";
}

PlanBook PlanBook::Load(const std::filesystem::path& folder) {
  PlanBook book;
  for (bool listed : {false, true}) {
    std::ifstream file(folder / FileName(listed));
    if (!file) continue;
    const auto records = nlohmann::json::parse(file);
    for (const auto& entry : records.items()) {
      Plan& plan = book.plans[{std::stoi(entry.key()), listed}];
      plan.family = entry.value().at("family");
      for (const auto& move : entry.value().at("moves")) plan.moves.push_back({move.at(0), move.at(1)});
    }
  }
  return book;
}

void PlanBook::Save(const std::filesystem::path& folder) const {
  std::filesystem::create_directories(folder);
  for (bool listed : {false, true}) {
    std::string lines;
    for (const auto& [stage, plan] : plans) {
      if (stage.listed != listed) continue;
      nlohmann::json record{{"family", plan.family}, {"moves", nlohmann::json::array()}};
      for (const Move& move : plan.moves) record["moves"].push_back({move.from, move.to});
      // Joined by hand, which gives each stage its own line, in ascending order as the map is
      // sorted by number. The comma leads every record but the first.
      lines += (lines.empty() ? "\n\"" : ",\n\"") + std::to_string(stage.number) + "\":" + record.dump();
    }
    const std::filesystem::path file = folder / FileName(listed);
    // The flush of std::endl comes before the test, so a write that fails only on leaving the
    // buffer is noticed too.
    if (!(std::ofstream(file) << '{' << lines << "\n}" << std::endl)) {
      throw std::runtime_error("cannot write " + file.string());
    }
  }
}

const Plan& PlanBook::Of(StageId stage) const {
  const auto found = plans.find(stage);
  if (found == plans.end()) throw std::runtime_error(stage.Name() + " has no plan");
  return found->second;
}

}  // namespace quillon
