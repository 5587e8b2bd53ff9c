// A depth-first search through the real game. The physics world cannot be copied but the process can, so the search
// plays a short stretch of likely moves on a fork of itself, and that fork goes on in the same way. A stretch that gets
// stuck is dropped with its process, and its parent tries another, a little more at random. Few tries at each depth
// make the search back out of a lost position quickly instead of trying all its endings.

#include "stages/play/Search.h"

#include <nlohmann/json.hpp>

#include "stages/Workers.h"
#include "stages/play/Position.h"
#include "stages/play/Proof.h"

namespace quillon::stages {
namespace {

constexpr int kStretch = 4;
constexpr int kTriesPerStretch = 2;
/// Moves in a row that may pass without a board losing a pin or leaving.
constexpr int kLongestLull = 4;

/// How much a player who thinks one move ahead wants to lift this screw.
float WorthLifting(const Position& position, const Position::Spot& screw) {
  float worth = screw.through.empty() && screw.against.empty() ? -4 : 0;
  bool holeOpens = true;
  for (int index : screw.through) {
    const Position::Board& board = position.boards[index];
    if (board.pins == 1) worth += 2 + 0.7f * board.holesCovered;
    if (board.pins == 2) worth += 0.3f;
    // It stays in place, or hangs from a pin straight above.
    if (board.pins > 2 ||
        (board.pins == 2 && std::abs(board.centre.x - screw.place.x) < 0.4f && board.centre.y > screw.place.y)) {
      holeOpens = false;
    }
  }
  for (int index : screw.against) {
    const Position::Board& board = position.boards[index];
    if (board.pins == 0) worth += board.centre.y + 0.5f > screw.place.y ? 3 : 1.5f;
    if (board.pins == 1) worth += 0.3f;
  }
  if (!holeOpens) worth -= position.FreeHoles() > 2 ? 1 : 3;
  return worth - 0.25f * screw.place.y;
}

/// How little a screw in this hole would be in the way.
float WorthFilling(const Position& position, const Position::Spot& hole) {
  float worth = 0.1f * hole.place.y - 4.f * hole.through.size();
  for (const Position::Board& board : position.boards) {
    const bool beneath = hole.place.x > board.bounds.low.x - 0.3f && hole.place.x < board.bounds.high.x + 0.3f &&
                         hole.place.y < board.bounds.high.y;
    if (beneath) worth -= board.pins == 0 ? 2 : board.pins == 1 ? 1 : 0.25f;
  }
  return worth;
}

class Search {
 public:
  Search(const Venue& venue, int effort) : trial_(venue), effort_(effort) {}

  /// True with the winning moves in `moves`.
  bool Explore(std::uint64_t seed, int tries) {
    Dice seeds(seed);
    for (int attempt = 0; attempt < tries && effort_ > 0; ++attempt) {
      Dice dice(seeds.Seed());
      const JobResult result = RunOnCopy([&] {
        const bool won = PlayStretch(dice, 1 + 1.5f * std::min(attempt, 2)) &&
                         (trial_.player().Won() || Explore(dice.Seed(), kTriesPerStretch));
        nlohmann::json answer{effort_};
        for (const Move& move : won ? moves : std::vector<Move>()) answer.push_back({move.from, move.to});
        return answer.dump();
      });
      if (!result.ok) throw std::runtime_error(result.text);
      const auto answer = nlohmann::json::parse(result.text);
      effort_ = answer[0];
      if (answer.size() == 1) continue;
      moves.clear();
      for (std::size_t i = 1; i < answer.size(); ++i) moves.push_back({answer[i][0], answer[i][1]});
      return true;
    }
    return false;
  }

  std::vector<Move> moves;

 private:
  /// False at a dead end.
  bool PlayStretch(Dice& dice, float whim) try {
    PlanPlayer& player = trial_.player();
    --effort_;
    Position position = Position::Of(player);
    for (int played = 0; played < kStretch; ++played, --effort_) {
      const std::optional<Move> move = Choose(position, dice, whim);
      if (!move) return false;
      moves.push_back(*move);
      player.Play(*move);
      if (player.Won()) return true;
      position = Position::Of(player);
      if (player.Seconds() > kLongestPlan - 2 || !MakesHeadway(position) || position.FreeHoles() == 0) return false;
    }
    return true;
  } catch (const PlanFailure&) {
    return false;
  }

  bool MakesHeadway(const Position& position) {
    int work = 0;
    for (const Position::Board& board : position.boards) work += 1 + board.pins;
    lull_ = work < leastWork_ ? 0 : lull_ + 1;
    leastWork_ = std::min(leastWork_, work);
    return lull_ <= kLongestLull;
  }

  std::optional<Move> Choose(const Position& position, Dice& dice, float whim) const {
    Move best{-1, -1};
    float bestFrom = -1e9f, bestTo = -1e9f;
    for (int i = 0; i < std::ssize(position.holes); ++i) {
      const Position::Spot& hole = position.holes[i];
      if (hole.screw && (moves.empty() || moves.back().to != i)) {
        const float worth = WorthLifting(position, hole) + dice.Real(0, whim);
        if (worth > bestFrom) bestFrom = worth, best.from = i;
      } else if (hole.free && !hole.shaky) {
        const float worth = WorthFilling(position, hole) + dice.Real(0, whim / 2);
        if (worth > bestTo) bestTo = worth, best.to = i;
      }
    }
    if (best.from < 0 || best.to < 0) return {};
    return best;
  }

  Trial trial_;
  int effort_;
  int leastWork_ = 1 << 30;
  int lull_ = 0;
};

}  // namespace

std::optional<std::vector<Move>> SearchPlan(const Venue& venue, int effort, Dice& dice) {
  Search search(venue, effort);
  if (!search.Explore(dice.Seed(), effort)) return {};
  return search.moves;
}

}  // namespace quillon::stages
