#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "stages/Library.h"
#include "stages/play/Proof.h"

namespace quillon::stages {
namespace {

using testing::HasSubstr;

/// The reason that the proof gives, or nothing if the stage proves.
std::string Refusal(StageId stage, const std::string& text, const std::vector<Move>& moves) {
  const Draft draft(stage, text);
  try {
    Prove(draft.venue(), moves, std::span(kProofPaces).first(1));
    return {};
  } catch (const PlanFailure& failure) {
    return failure.what();
  }
}

// One stage from each band of boards, and the largest of the last levels.
class ProofTest : public testing::TestWithParam<int> {
 protected:
  StageId stage{GetParam()};
  Library library;
};

TEST_P(ProofTest, AWholePlanWinsAndACutOneDoesNot) {
  std::vector<Move> moves = library.PlanOf(stage).moves;
  EXPECT_EQ(Refusal(stage, library.Text(stage), moves), "");

  moves.pop_back();
  EXPECT_THAT(Refusal(stage, library.Text(stage), moves), HasSubstr("left standing"));
}

INSTANTIATE_TEST_SUITE_P(Bands, ProofTest, testing::Values(0, 9, 57, 1201, 3399));

TEST(StageSoundness, APinInSolidWoodIsRefused) {
  const StageId stage{0};
  const Library library;
  nlohmann::ordered_json text = nlohmann::ordered_json::parse(library.Text(stage));
  // The bar's left screw, moved in along the bar to where nothing is drilled.
  ASSERT_EQ(text["screwIndexs"][0], 1);
  text["holes"][1]["pos"]["x"] = -1.2;

  EXPECT_THAT(Refusal(stage, text.dump(), library.PlanOf(stage).moves), HasSubstr("solid wood"));
}

}  // namespace
}  // namespace quillon::stages
