#include "core/util/GUIBezierPathTool.h"

#include <array>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

// Each anchor gets a bisector point: it lies on the line between the midpoints of the anchor's two segments, and
// divides that line as the segments' lengths do. Sliding the line until this point sits on the anchor puts its two ends
// where the anchor's control points go. Both are then on one straight line through the anchor, so the path has no kink.

namespace quillon::GUIBezierPathTool {
namespace {

using ControlPoints = std::array<Vec3, 2>;

Vec3 Midpoint(Vec3 a, Vec3 b) { return (a + b) / 2.0f; }

Vec3 CalculateBiPointForVector(const std::vector<Vec3>& anchors, size_t i) {
  const Vec3 anchor = anchors[i];
  const Vec3 next = anchors[(i + 1) % anchors.size()];
  const Vec3 previous = anchors[(i + anchors.size() - 1) % anchors.size()];
  const float ahead = glm::distance(anchor, next);
  const float total = ahead + glm::distance(anchor, previous);
  if (total == 0) return anchor;
  return glm::mix(Midpoint(anchor, next), Midpoint(anchor, previous), ahead / total);
}

ControlPoints CalculateControlerPointsForPosition(const std::vector<Vec3>& anchors, size_t segment) {
  const Vec3 middle = Midpoint(anchors[segment], anchors[segment + 1]);
  const auto controlPoint = [&](size_t i) {
    const bool isEnd = i == 0 || i + 1 == anchors.size();
    return isEnd ? anchors[i] : middle + anchors[i] - CalculateBiPointForVector(anchors, i);
  };
  return {controlPoint(segment), controlPoint(segment + 1)};
}

std::vector<ControlPoints> CalculateControlPointsForAllAnchorPoints(const std::vector<Vec3>& anchors) {
  std::vector<ControlPoints> controls;
  for (size_t i = 0; i + 1 < anchors.size(); ++i) controls.push_back(CalculateControlerPointsForPosition(anchors, i));
  return controls;
}

float Fraction(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

}  // namespace

std::vector<Vec3> bezierPathForPoints(const std::vector<Vec3>& points, int segmentCnt) {
  std::vector<Vec3> path{points.at(0)};
  const std::vector<ControlPoints> controls = CalculateControlPointsForAllAnchorPoints(points);
  for (size_t i = 0; i < controls.size(); ++i) {
    for (int step = 1; step <= segmentCnt; ++step) {
      path.push_back(CalculateCubicBezierPoint(Fraction(step, segmentCnt), points[i], controls[i][0], controls[i][1],
                                               points[i + 1]));
    }
  }
  return path;
}

std::vector<Vec3> bezierPathForTwoPointWithControlPoint(Vec3 pointA, Vec3 control, Vec3 pointB, int segmentCnt) {
  std::vector<Vec3> path{pointA};
  for (int step = 0; step < segmentCnt; ++step) {
    path.push_back(CalculateQuadraticBezierPoint(Fraction(step, segmentCnt), pointA, control, pointB));
  }
  return path;
}

void GetBezierCurve(Vec3 a, Vec3 b, Vec3 c, Vec3 d, std::vector<Vec3>& list) {
  constexpr int kSteps = 10;
  list.clear();
  for (int step = 0; step < kSteps; ++step) list.push_back(DeCasteljausAlgorithm(a, b, c, d, Fraction(step, kSteps)));
  list.push_back(d);
}

Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
  const float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 CalculateQuadraticBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
  const float u = 1 - t;
  return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

Vec3 DeCasteljausAlgorithm(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  const Vec3 ab = glm::mix(a, b, t);
  const Vec3 bc = glm::mix(b, c, t);
  const Vec3 cd = glm::mix(c, d, t);
  return glm::mix(glm::mix(ab, bc, t), glm::mix(bc, cd, t), t);
}

}  // namespace quillon::GUIBezierPathTool
