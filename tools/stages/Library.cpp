/*
 * Keeps the texts and plans of stages on disk, and lays out passing folders for single stages
 * under trial. A level's stage is a file of its own, read at each call and written by `Put` at
 * once. Listed stages are entries of one JSON array, which stays in memory from the constructor on
 * and is written with the plans by `Save`. A run of `Put` calls must therefore end with `Save`, or
 * new stage files stand beside old plans.
 */
#include "stages/Library.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "stages/Curriculum.h"
#include "stages/layout/Shape.h"

namespace quillon::stages {
namespace {

namespace fs = std::filesystem;

constexpr const char* kListFile = "Level.json";

std::string FileOf(StageId stage) { return fmt::format("Level/Level_{}.json", stage.number); }

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  // `std::endl` flushes, so that a full disk shows in the stream's state before it is tested.
  if (!(std::ofstream(file) << text << std::endl)) throw std::runtime_error("cannot write " + file.string());
}

void WriteList(const fs::path& assets, const std::vector<std::string>& entries) {
  Write(assets / kListFile, fmt::format("[\n{}\n]", fmt::join(entries, ",\n")));
}

}  // namespace

// `book_` is loaded from `plans_`, so `plans_` must stay declared before it.
Library::Library(const fs::path& assets, const fs::path& plans)
    : assets_(assets.empty() ? fs::path(AssetFiles().Roots().back()) : assets),
      plans_(plans.empty() ? PlanBook::DefaultFolder() : plans),
      book_(PlanBook::Load(plans_)) {
  Shape::Load(AssetFiles(assets_).Find("boards.json"));
  if (std::ifstream file(assets_ / kListFile); file) {
    // `ordered_json` keeps the keys in the order of the file, so saving does not shuffle entries
    // that were left alone.
    for (const auto& entry : nlohmann::ordered_json::parse(file)) list_.push_back(entry.dump());
  }
}

bool Library::Has(StageId stage) const {
  return stage.listed ? stage.number < std::ssize(list_) : fs::exists(assets_ / FileOf(stage));
}

std::string Library::Text(StageId stage) const {
  if (!Has(stage)) throw std::runtime_error(stage.Name() + " is missing");
  if (stage.listed) return list_[stage.number];
  std::ifstream file(assets_ / FileOf(stage));
  std::string text(std::istreambuf_iterator<char>(file), {});
  // With nothing but newlines, or nothing at all, the search gives `npos`, and adding 1 wraps it
  // to 0: the text is empty.
  return text.substr(0, text.find_last_not_of('\n') + 1);
}

std::map<StageId, LevelData> Library::Read(const std::vector<StageId>& stages) const {
  // The game's reader looks the board shapes up through a running engine.
  HeadlessPlatform platform;
  const Engine engine(platform);
  std::map<StageId, LevelData> read;
  for (StageId stage : stages) {
    if (Has(stage)) read[stage] = LevelData::Parse(Text(stage), stage.Name());
  }
  return read;
}

Venue Library::VenueOf(StageId stage, bool inPlace) const {
  Venue venue{stage, assets_};
  // Odd numbers are second stages: in place, stage 17 of level 9 first plays the plan of stage 16.
  // Daily entries stand alone.
  if (stage.number % 2 == 1 && (stage.listed ? IsTeaching(stage) : inPlace)) {
    venue.movesBefore = PlanOf({stage.number - 1, stage.listed}).moves;
  }
  return venue;
}

void Library::Put(StageId stage, const std::string& text, Plan plan) {
  book_.plans[stage] = std::move(plan);
  if (!stage.listed) return Write(assets_ / FileOf(stage), text);
  // Entries come in any order, and the list must stay readable: until they are made, those skipped are copies.
  if (!Has(stage)) list_.resize(stage.number + 1, text);
  list_[stage.number] = text;
}

void Library::Save() const {
  book_.Save(plans_);
  WriteList(assets_, list_);
}

Draft::Draft(StageId stage, const std::string& text) : venue_{stage, fs::temp_directory_path() / "quillon-XXXXXX"} {
  // Replaces the six X's within the string itself, which gives each draft a folder of its own even
  // when several processes make them at once.
  if (!mkdtemp(venue_.assetsDir.data())) throw std::runtime_error("cannot make " + venue_.assetsDir);
  if (stage.listed) {
    // The first daily entry plays like any other, and spares the game the reading of a long list.
    venue_.stage.number = kTeachingStages;
    // Three copies, so that entry 2, the first after the teaching stages, exists.
    WriteList(venue_.assetsDir, std::vector(kTeachingStages + 1, text));
  } else {
    Write(venue_.assetsDir / fs::path(FileOf(stage)), text);
  }
}

Draft::~Draft() { fs::remove_all(venue_.assetsDir); }

}  // namespace quillon::stages
