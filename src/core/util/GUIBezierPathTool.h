#pragma once

#include <vector>

#include "engine/scene/Math.h"

/// Smooth paths for things that fly.
namespace quillon::GUIBezierPathTool {

/// A smooth path through all the points, with `segmentCnt` samples from each to the next.
std::vector<Vec3> bezierPathForPoints(const std::vector<Vec3>& points, int segmentCnt);
/// `pointA`, then `segmentCnt` samples of the quadratic curve from its start, stopping short of `pointB`.
std::vector<Vec3> bezierPathForTwoPointWithControlPoint(Vec3 pointA, Vec3 control, Vec3 pointB, int segmentCnt);
/// Replaces the list by eleven evenly spaced samples of the cubic curve.
void GetBezierCurve(Vec3 a, Vec3 b, Vec3 c, Vec3 d, std::vector<Vec3>& list);

Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
Vec3 CalculateQuadraticBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);
/// The cubic curve's point, found by repeated interpolation.
Vec3 DeCasteljausAlgorithm(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t);

}  // namespace quillon::GUIBezierPathTool
