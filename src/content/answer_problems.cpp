#include "content/answer_problems.h"

namespace {
constexpr int kHalfWidth = 300, kHalfHeight = 400;  // the clue picture is 600 x 800 units
}

std::vector<std::string> AnswerProblems(const SectionData& sec) {
    std::vector<std::string> problems;
    if (sec.answer_x < -kHalfWidth || sec.answer_x > kHalfWidth || sec.answer_y < -kHalfHeight || sec.answer_y > kHalfHeight)
        problems.push_back("answer point (" + std::to_string(sec.answer_x) + ", " + std::to_string(sec.answer_y) +
                           ") is outside the 600 x 800 picture");
    if (sec.answer_w <= 0 || sec.answer_h <= 0) problems.push_back("answer picture size answer_w x answer_h must be positive");
    return problems;
}
