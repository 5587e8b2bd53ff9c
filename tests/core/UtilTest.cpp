/*
 * Checks small helpers one by one, without an engine: curve sampling, the list pool, payload
 * lookup, enum names, point rotation and JSON output. Only the pool keeps state between calls.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "core/util/CircleUtils.h"
#include "core/util/EnumNames.h"
#include "core/util/GUIBezierPathTool.h"
#include "core/util/JsonSettingsAsset.h"
#include "core/util/ObjectPool.h"
#include "core/util/ScriptExpand.h"

namespace quillon {
namespace {

using GUIBezierPathTool::bezierPathForPoints;

TEST(BezierPathTest, PassesThroughItsAnchorsWithoutAKink) {
  const std::vector<Vec3> anchors{{0, 0, 0}, {2, 3, 0}, {8, 0, 0}};
  const std::vector<Vec3> path = bezierPathForPoints(anchors, 100);
  // Two segments of 100 steps share the middle anchor, which gives 2 * 100 + 1 points and puts
  // that anchor at index 100.
  ASSERT_EQ(path.size(), 201u);
  EXPECT_EQ((std::vector{path[0], path[100], path[200]}), anchors);
  // The steps just before and after the middle anchor must point almost the same way.
  EXPECT_GT(glm::dot(glm::normalize(path[100] - path[99]), glm::normalize(path[101] - path[100])), 0.99f);

  const std::vector<Vec3> line = bezierPathForPoints({{0, 0, 0}, {1, 0, 0}}, 10);
  // With two anchors the curve eases in and out: at t = 0.1, 3t² - 2t³ = 0.03 - 0.002 = 0.028.
  EXPECT_NEAR(line[1].x, 0.028f, 1e-6f);
  EXPECT_EQ(bezierPathForPoints({anchors[1]}, 10), std::vector{anchors[1]});
}

TEST(BezierPathTest, StaysFiniteOverCoincidentPoints) {
  const Vec3 spot(1, 2, 0);
  // A NaN from dividing by the zero distance would fail here too, since it compares false with
  // everything.
  for (const Vec3 point : bezierPathForPoints({spot, spot, spot}, 5)) EXPECT_LT(glm::distance(point, spot), 1e-5f);
}

TEST(ObjectPoolTest, ReusesEmptiedListsAndNeverHandsOneOutTwice) {
  std::vector<int>& first = ListPool<int>::Get();
  std::vector<int>& second = ListPool<int>::Get();
  first.push_back(1);
  // The second release of first must be ignored. Otherwise the pool would hold it twice and the
  // last Get below could return a list that is already in use.
  for (auto* list : {&first, &second, &first}) ListPool<int>::Release(*list);
  EXPECT_EQ(&ListPool<int>::Get(), &second);
  EXPECT_EQ(&ListPool<int>::Get(), &first);
  EXPECT_TRUE(first.empty());
  EXPECT_NE(&ListPool<int>::Get(), &first);
}

TEST(UtilTest, APayloadGivesItsValueOrTheDefaultButNoOtherType) {
  const Payload payload{{"coin", 500}};
  // The type of the default selects the type to read, so asking for an int stored under "coin"
  // with 0.0f throws instead of converting.
  EXPECT_EQ(ScriptExpand::Get(payload, "coin", 0), 500);
  EXPECT_EQ(ScriptExpand::Get(payload, "count", 10), 10);
  EXPECT_THROW(ScriptExpand::Get(payload, "coin", 0.0f), std::bad_variant_access);
}

TEST(UtilTest, AnEnumIsNamedByValueAndAValueWithoutANameGetsTheFallback) {
  enum class Kind { First, Third = 2, Last };
  // Names are indexed by value, so the unused value 1 needs an empty entry, which yields the
  // fallback just as 4 and -1 do.
  static constexpr std::string_view kNames[] = {"First", "", "Third", "Last"};
  for (const auto& [value, name] : {std::pair(0, "First"), std::pair(1, "none"), std::pair(2, "Third"),
                                    std::pair(3, "Last"), std::pair(4, "none"), std::pair(-1, "none")}) {
    EXPECT_EQ(NameByValue<Kind::Last>(kNames, static_cast<Kind>(value), "none"), name) << value;
  }
}

TEST(UtilTest, PointsTurnCounterClockwiseAboutTheCentre) {
  // The angle is in radians. The point lies one unit right of the centre, and a quarter turn puts
  // it one unit above.
  const Vec2 turned = CircleUtils::rotatePoint({3, 1}, {2, 1}, std::numbers::pi_v<float> / 2);
  EXPECT_LT(glm::distance(turned, Vec2(2, 2)), 1e-6f);
}

TEST(UtilTest, JsonKeepsItsOrderAndThreeDecimals) {
  const JsonSettingsAsset settings{.prettyPrint = false};
  // "z" stays ahead of "a", and rounding also hides the tail that 0.1f gets when widened to
  // double.
  EXPECT_EQ(settings.Serialize({{"z", {1.23456f, 7}}, {"a", 0.1f}}), R"({"z":[1.235,7],"a":0.1})");
}

}  // namespace
}  // namespace quillon
