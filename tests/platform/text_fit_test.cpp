// The size a shrinking text is drawn at, with a made-up measure: each character 0.6 of the size
// wide, a line 1.2 of it tall, the text on one line.
#include <gtest/gtest.h>

#include <vector>

#include "platform/text_fit.h"

namespace {

// Checks FitFontSize with a measure that grows linearly with the size, so each expected result can
// be worked out by hand. OneLine builds that measure, the table runs through one parameterised
// test, and the last test also has OneLine record the sizes asked for, which bounds the work done.
platform::MeasureText OneLine(int characters, std::vector<int>* asked = nullptr) {
    return [=](int size) {
        // The lambda copies the pointer, not the list, so the caller's vector must outlive the
        // measure.
        if (asked) asked->push_back(size);
        return platform::TextExtent{0.6f * float(size) * float(characters), 1.2f * float(size)};
    };
}

struct Case {
    const char* name;
    int maxSize, minSize, characters;
    float width, height;
    int expected;
};

const Case kCases[] = {
    {"FitsAtItsOwnSize", 30, 10, 5, 200, 40, 30},
    {"ShrinksToTheWidth", 30, 10, 10, 120, 40, 20},       // 0.6 * 20 * 10 = 120
    {"ShrinksToTheHeight", 30, 10, 2, 500, 30, 25},       // 1.2 * 25 = 30
    {"LargestThatFitsNotExactly", 30, 10, 10, 125, 40, 20},  // 21 would be 126
    {"NoSmallerThanTheMinimum", 30, 10, 100, 120, 40, 10},
    {"AMinimumAboveTheSizeKeepsTheSize", 20, 30, 100, 10, 10, 20},
    {"AMinimumOfNothingIsOne", 30, 0, 1000, 1, 1, 1},
};

class FitFontSize : public ::testing::TestWithParam<Case> {};

TEST_P(FitFontSize, PicksTheLargestSizeThatFits) {
    const Case c = GetParam();
    EXPECT_EQ(platform::FitFontSize(c.maxSize, c.minSize, c.width, c.height, OneLine(c.characters)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FitFontSize, ::testing::ValuesIn(kCases), [](const auto& info) { return std::string(info.param.name); });

TEST(FitFontSizeCost, ATextThatFitsIsMeasuredOnceAndOneThatShrinksAFewTimes) {
    std::vector<int> asked;
    EXPECT_EQ(platform::FitFontSize(40, 8, 1000, 100, OneLine(4, &asked)), 40);
    EXPECT_EQ(asked, std::vector<int>{40});
    asked.clear();
    // At 10 the text is 0.6 * 10 * 10 = 60 wide, just the width given, and 11 would need 66.
    // Stepping down from 40 to 10 would take 31 measurements.
    EXPECT_EQ(platform::FitFontSize(40, 8, 60, 100, OneLine(10, &asked)), 10);
    EXPECT_LE(asked.size(), 7u) << "a search, not every size";
}

}  // namespace
