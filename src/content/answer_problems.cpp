/*
 * Checks the numbers of one section's answer and gives back one text for each problem found, or an
 * empty list. AnswerProblems looks at the answer point and the picture size first, then sends each
 * shape of the answer area through ShapeProblem, which stops at that shape's first problem.
 * Coordinates run from the middle of the picture, x from -300 to 300 and y from -400 to 400, and
 * the edges still count as inside.
 */
#include "content/answer_problems.h"

#include <cmath>

#include "content/answer_judge.h"

namespace {

constexpr int kHalfWidth = 300, kHalfHeight = 400;  // the clue picture is 600 x 800 units
constexpr double kMostOfThePicture = 0.5;           // an area past this share answers anything

std::string Pair(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

bool InPicture(double x, double y) { return std::fabs(x) <= kHalfWidth && std::fabs(y) <= kHalfHeight; }

// What is wrong with one shape on its own: its kind, no inside, a part off the picture.
std::string ShapeProblem(const AnswerShape& s) {
    if (s.shape == answer::kCircle) {
        if (s.r <= 0) return "a circle of radius " + std::to_string(s.r) + " has no inside";
        // Taking the absolute values folds the four outer corners into one, so one test does for
        // all sides: x = -250 with r = 60 gives 310, past 300.
        if (!InPicture(std::fabs(s.x) + s.r, std::fabs(s.y) + s.r)) return "the circle about " + Pair(s.x, s.y) + " reaches off the picture";
    } else if (s.shape == answer::kRect) {
        if (s.w <= 0 || s.h <= 0) return "a rectangle of " + std::to_string(s.w) + " x " + std::to_string(s.h) + " has no inside";
        if (!InPicture(std::fabs(s.x) + s.w / 2.0, std::fabs(s.y) + s.h / 2.0))
            return "the rectangle about " + Pair(s.x, s.y) + " reaches off the picture";
    } else if (s.shape == answer::kPolygon) {
        if (s.points.size() < 3) return "a polygon of " + std::to_string(s.points.size()) + " corners has no inside";
        if (answer::ShapeArea(s) <= 0) return "the polygon's corners lie on one line: it has no inside";
        for (auto& p : s.points)
            if (!InPicture(p[0], p[1])) return "the polygon's corner " + Pair(p[0], p[1]) + " is off the picture";
    } else {
        return "shape \"" + s.shape + "\" is none of circle, rect, polygon";
    }
    return "";
}

}  // namespace

std::vector<std::string> AnswerProblems(const SectionData& sec) {
    std::vector<std::string> problems;
    if (!InPicture(sec.answer_x, sec.answer_y))
        problems.push_back("answer point " + Pair(sec.answer_x, sec.answer_y) + " is outside the 600 x 800 picture");
    if (sec.answer_w <= 0 || sec.answer_h <= 0) problems.push_back("answer picture size answer_w x answer_h must be positive");
    // A section may have no area; the distance and share checks below make sense only with one.
    if (sec.answer_area.empty()) return problems;
    double covered = 0;
    for (std::size_t i = 0; i < sec.answer_area.size(); ++i) {
        const AnswerShape& shape = sec.answer_area[i];
        if (std::string problem = ShapeProblem(shape); !problem.empty())
            problems.push_back("answer_area/" + std::to_string(i) + ": " + problem);
        covered += answer::ShapeArea(shape);
    }
    if (answer::DistanceToRight(sec, sec.answer_x, sec.answer_y) > 0)
        problems.push_back("answer point " + Pair(sec.answer_x, sec.answer_y) + " lies outside every shape of its answer area");
    // The whole picture is 4 x 300 x 400 = 480000 square units. One rectangle of 500 x 500 covers
    // 250000 of them, a share of about 0.52, and is reported as 52%.
    const double share = covered / (4.0 * kHalfWidth * kHalfHeight);
    if (share > kMostOfThePicture)
        problems.push_back("the answer area covers " + std::to_string(int(std::lround(share * 100))) +
                           "% of the picture: any tap would be right");
    return problems;
}
