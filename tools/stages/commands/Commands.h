#pragma once

#include <optional>
#include <string>
#include <vector>

#include "stages/Library.h"

namespace quillon::stages {

/// The stages that a command works on, and how many processes it may use. Every command prints its findings and
/// returns whether all went well.
struct Batch {
  Library& library;
  std::vector<StageId> stages;
  int workers = 1;
};

/// Makes the stages and their plans, the same ones every time. A hand-made stage keeps its layout, and gets a new plan
/// only if it needs one. With `mend`, so does every stage, unless no plan is found for it.
bool Generate(const Batch& batch, bool mend);

/// Proves the stages at one pace, or at the usual three.
bool ProveAll(const Batch& batch, std::optional<double> pace, bool inPlace);

/// Draws the stages side by side into a PNG file.
bool DrawSheet(const Batch& batch, const std::string& file);

/// Stages that repeat another, follow one of their own family, or have too few or too many boards for their level.
std::vector<std::string> FindBreaches(const Library& library, const std::map<StageId, LevelData>& layouts);

/// Prints the figures of each band, letting the careless player try each stage `plays` times, and checks them.
bool Report(const Batch& batch, int plays);

}  // namespace quillon::stages
