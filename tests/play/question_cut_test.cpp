// How much of a question the band shows: the whole of it where it fits, else a start of it cut
// between characters and an ellipsis, never more lines than the band holds.
#include <gtest/gtest.h>

#include <string>

#include "base/utf8.h"
#include "play/question_cut.h"

namespace {

const std::string kEllipsis = "\xE2\x80\xA6";

bool EndsWithEllipsis(const std::string& s) {
    return s.size() >= kEllipsis.size() && s.compare(s.size() - kEllipsis.size(), kEllipsis.size(), kEllipsis) == 0;
}

std::string WithoutEllipsis(const std::string& s) { return s.substr(0, s.size() - kEllipsis.size()); }

struct CutCase {
    const char* what;
    std::string text;
    float width, height;  // at a size of 25 units
    bool whole;
};

TEST(QuestionCut, ShowsAWholeQuestionOrAStartOfItThatEndsWithAnEllipsis) {
    const std::string chinese = "周教授坐夜车去送研究资料，下车时公文包里只剩旧报纸——有人用一个一样的包调了包。";
    const std::string russian = "Профессор Чжоу вёз ночным поездом свои научные бумаги.";
    const CutCase cases[] = {
        {"empty", "", 100, 10, true},
        {"a short line", "Which shop?", 584, 40, true},
        {"Chinese on three lines", chinese, 584, 100, true},
        {"Chinese on one line", chinese, 584, 35, false},
        {"Russian on one line", russian, 584, 35, false},
        {"Russian on two lines", russian, 584, 70, true},
        {"a word longer than the line", std::string(60, 'x'), 300, 35, false},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string shown = Varo::CutToFit(c.text, c.width, c.height, 25);
        if (c.whole) {
            EXPECT_EQ(shown, c.text);
            continue;
        }
        ASSERT_TRUE(EndsWithEllipsis(shown)) << shown;
        const std::string start = WithoutEllipsis(shown);
        EXPECT_FALSE(start.empty());
        EXPECT_EQ(c.text.compare(0, start.size(), start), 0) << shown;
        // Between characters, with no space left before the ellipsis.
        EXPECT_EQ(utf8::Decode(start).find(U'\uFFFD'), std::u32string::npos) << shown;
        EXPECT_NE(start.back(), ' ') << shown;
        // What is shown fits where the whole did not: cut again, it stays as it is.
        EXPECT_EQ(Varo::CutToFit(start, c.width, c.height, 25), start);
    }
}

TEST(QuestionCut, ABandTooLowForALineShowsTheEllipsisAlone) {
    EXPECT_EQ(Varo::CutToFit("Which shop?", 584, 10, 25), kEllipsis);
}

TEST(QuestionCut, ATallerBandShowsMoreOfTheQuestion) {
    const std::string question =
        "Professor Zhou took the night train with his research papers. When he got off, his briefcase held only old "
        "newspapers: someone had swapped it for an identical one. In which shop was the swap made?";
    std::size_t before = 0;
    for (float height : {35.f, 70.f, 100.f, 130.f}) {
        const std::string shown = Varo::CutToFit(question, 584, height, 25);
        EXPECT_GT(shown.size(), before) << "at a height of " << height;
        before = shown.size();
    }
    EXPECT_EQ(Varo::CutToFit(question, 584, 300, 25), question);
}

}  // namespace
