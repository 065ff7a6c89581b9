// The one rule a marked spot is judged by: inside any shape of the question's answer area is
// right; without an area, closer than 50 units to the answer point. A wrong spot within 40 units
// of what was right is a near miss.
#include <gtest/gtest.h>

#include "content/answer_judge.h"

namespace {

using answer::Verdict;

AnswerShape Circle(int x, int y, int r) { return {answer::kCircle, x, y, r, 0, 0, {}}; }
// A rectangle's x and y are its centre, not a corner: Rect(0, 0, 100, 40) spans -50 to 50 by -20
// to 20, which is why (49, -19) is inside it below.
AnswerShape Rect(int x, int y, int w, int h) { return {answer::kRect, x, y, 0, w, h, {}}; }
AnswerShape Polygon(std::vector<std::array<int, 2>> points) { return {answer::kPolygon, 0, 0, 0, 0, 0, std::move(points)}; }

// The answer point is fixed at (10, -20). Rows without an area are measured from it; rows with one
// must ignore it.
SectionData Section(std::vector<AnswerShape> area) {
    SectionData s;
    s.answer_x = 10;
    s.answer_y = -20;
    s.answer_area = std::move(area);
    return s;
}

struct Case {
    const char* what;
    std::vector<AnswerShape> area;
    double x, y;
    Verdict verdict;
};

TEST(AnswerJudge, EachKindOfShapeAndTheFiftyUnitRule) {
    // The notch is the square beyond 40 on both axes. (70, 70) lies in it, 30 units from the
    // nearest edges, hence a near miss.
    const auto L = Polygon({{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}});  // an L, not convex
    // Near is measured from the edge of what was right, and 40 itself is already out: 89 units is
    // 39 past the 50-unit ring, 90 is 40 past it. The diagonal rectangle row is 29 and 29 off the
    // corner, about 41 units. The spots of the last three rows lie within 50 units of the answer
    // point and still miss, so an area that holds nothing must not fall back to the point rule.
    const Case cases[] = {
        {"no area: the point itself", {}, 10, -20, Verdict::Right},
        {"no area: 49.9 units", {}, 10 + 49.9, -20, Verdict::Right},
        {"no area: exactly 50 is wrong", {}, 10, -20 + 50, Verdict::NearMiss},
        {"no area: 89 units, near", {}, 10 - 89, -20, Verdict::NearMiss},
        {"no area: 90 units, a miss", {}, 10 - 90, -20, Verdict::Miss},
        {"circle: centre", {Circle(0, 0, 30)}, 0, 0, Verdict::Right},
        {"circle: on its edge", {Circle(0, 0, 30)}, 0, 30, Verdict::Right},
        {"circle: a unit out", {Circle(0, 0, 30)}, 0, 31, Verdict::NearMiss},
        {"circle: far", {Circle(0, 0, 30)}, 100, 0, Verdict::Miss},
        {"circle: the point's 50 units no longer count", {Circle(200, 200, 30)}, 10 + 5, -20, Verdict::Miss},
        {"rect: inside a corner", {Rect(0, 0, 100, 40)}, 49, -19, Verdict::Right},
        {"rect: past its short side", {Rect(0, 0, 100, 40)}, 0, 21, Verdict::NearMiss},
        {"rect: 40 units off a corner diagonally", {Rect(0, 0, 100, 40)}, 50 + 29, 20 + 29, Verdict::Miss},
        {"polygon: inside the L's foot", {L}, 90, 20, Verdict::Right},
        {"polygon: inside the L's stem", {L}, 20, 90, Verdict::Right},
        {"polygon: in the L's notch", {L}, 70, 70, Verdict::NearMiss},
        {"polygon: far from it", {L}, 300, 300, Verdict::Miss},
        {"several shapes: the second one", {Circle(-200, 0, 20), Rect(200, 0, 20, 20)}, 205, 5, Verdict::Right},
        {"several shapes: between them", {Circle(-200, 0, 20), Rect(200, 0, 20, 20)}, 0, 0, Verdict::Miss},
        {"a degenerate polygon holds nothing", {Polygon({{0, 0}, {100, 0}, {200, 0}})}, 50, 0, Verdict::Miss},
        {"a shape of no known kind holds nothing", {{"star", 0, 0, 50, 50, 50, {}}}, 0, 0, Verdict::Miss},
        {"an empty circle holds nothing", {Circle(0, 0, 0)}, 0, 0, Verdict::Miss},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(answer::Judge(Section(c.area), c.x, c.y), c.verdict);
    }
}

TEST(AnswerJudge, ShapeAreas) {
    EXPECT_NEAR(answer::ShapeArea(Circle(0, 0, 10)), 314.159, 0.01);
    EXPECT_EQ(answer::ShapeArea(Rect(5, 5, 10, 20)), 200);
    // The L is cut into a 100 by 40 foot and a 40 by 60 stem, 6400 in all.
    EXPECT_EQ(answer::ShapeArea(Polygon({{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}})), 100 * 40 + 40 * 60);
    EXPECT_EQ(answer::ShapeArea(Polygon({{0, 0}, {10, 10}})), 0);
    // A negative side gives 0, not a negative area.
    EXPECT_EQ(answer::ShapeArea(Rect(0, 0, -10, 10)), 0);
}

}  // namespace
