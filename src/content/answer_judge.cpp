/*
 * Turns a marked point into a verdict by measuring how far it lies outside what counts as right.
 * Each shape gives its own distance, and a section takes the smallest over its shapes, so they act
 * together as one zone. Judge sorts that distance into the three verdicts; a section without
 * shapes is measured from its answer point instead. Nothing is stored between calls.
 */
#include "content/answer_judge.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace answer {

namespace {

// Marks a shape that cannot be hit: infinity loses to any finite distance in std::min and is never
// below the near-miss limit.
constexpr double kFar = std::numeric_limits<double>::infinity();

double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    double dx = bx - ax, dy = by - ay;
    double len2 = dx * dx + dy * dy;
    // t places the nearest point along the segment, clamped to its ends; a segment of zero length
    // takes t = 0 and so measures to its start.
    double t = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// Even-odd rule: a corner of a self-crossing polygon still counts its loops alternately.
bool PolygonContains(const std::vector<std::array<int, 2>>& p, double x, double y) {
    bool inside = false;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        double xi = p[i][0], yi = p[i][1], xj = p[j][0], yj = p[j][1];
        // Counts the edges crossed by a ray running from the point toward greater x. The first
        // test also keeps the divisor from being zero, since an edge with yi == yj never passes
        // it.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

}  // namespace

double DistanceToShape(const AnswerShape& s, double x, double y) {
    if (s.shape == kCircle) {
        if (s.r <= 0) return kFar;
        return std::max(0.0, std::hypot(x - s.x, y - s.y) - s.r);
    }
    if (s.shape == kRect) {
        if (s.w <= 0 || s.h <= 0) return kFar;
        // s.x and s.y are the centre of the rectangle: with x = 100 and w = 10, a point at 108
        // gives dx = 3.
        double dx = std::max(0.0, std::fabs(x - s.x) - s.w / 2.0), dy = std::max(0.0, std::fabs(y - s.y) - s.h / 2.0);
        return std::hypot(dx, dy);
    }
    if (s.shape == kPolygon) {
        if (s.points.size() < 3 || ShapeArea(s) <= 0) return kFar;
        if (PolygonContains(s.points, x, y)) return 0;
        double best = kFar;
        for (std::size_t i = 0, j = s.points.size() - 1; i < s.points.size(); j = i++)
            best = std::min(best, SegmentDistance(x, y, s.points[j][0], s.points[j][1], s.points[i][0], s.points[i][1]));
        return best;
    }
    return kFar;
}

bool ShapeContains(const AnswerShape& shape, double x, double y) { return DistanceToShape(shape, x, y) == 0; }

double ShapeArea(const AnswerShape& s) {
    if (s.shape == kCircle) return s.r > 0 ? M_PI * s.r * s.r : 0;
    if (s.shape == kRect) return s.w > 0 && s.h > 0 ? double(s.w) * s.h : 0;
    if (s.shape == kPolygon && s.points.size() >= 3) {
        // The sign of the sum depends on the direction in which the corners are listed, hence the
        // fabs below.
        double twice = 0;  // the shoelace sum
        for (std::size_t i = 0, j = s.points.size() - 1; i < s.points.size(); j = i++)
            twice += double(s.points[j][0]) * s.points[i][1] - double(s.points[i][0]) * s.points[j][1];
        return std::fabs(twice) / 2;
    }
    return 0;
}

double DistanceToRight(const SectionData& section, double x, double y) {
    if (section.answer_area.empty())
        return std::max(0.0, std::hypot(x - section.answer_x, y - section.answer_y) - kTolerance);
    double best = kFar;
    for (const AnswerShape& shape : section.answer_area) best = std::min(best, DistanceToShape(shape, x, y));
    return best;
}

Verdict Judge(const SectionData& section, double x, double y) {
    // Not sent through DistanceToRight, which gives 0 at exactly 50 units and would make that spot
    // right.
    if (section.answer_area.empty()) {
        // Strictly closer than the tolerance: a spot exactly 50 units away is wrong.
        double d = std::hypot(x - section.answer_x, y - section.answer_y);
        // With the limits 50 and 40, a distance of 49 is right, 50 and 89 are near misses, and 90
        // is a miss.
        if (d < kTolerance) return Verdict::Right;
        return d < kTolerance + kNearMiss ? Verdict::NearMiss : Verdict::Miss;
    }
    double d = DistanceToRight(section, x, y);
    if (d == 0) return Verdict::Right;
    return d < kNearMiss ? Verdict::NearMiss : Verdict::Miss;
}

}  // namespace answer
