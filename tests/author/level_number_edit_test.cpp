/*
 * Checks that new numbers can be put into a level's JSON text while every other byte stays as it
 * was. Each change names a stage id, a section id, a key and the new value, and EditNumbers
 * returns the edited text. Expected texts are made by replacing the old token by hand in a copy of
 * the input, so spacing, line ends and key order are compared too. Input that cannot be edited
 * must throw an EditError whose message gives the file and the place.
 */
#include "author/level_number_edit.h"

#include <gtest/gtest.h>

namespace {

using author::EditNumbers;
using author::EditError;
using author::NumberChange;

// Hand-kept formatting: tabs, CRLF line ends, no space after a colon, keys in their own order,
// an escaped key, a number written with an exponent.
const std::string kLevel =
    "{\r\n"
    "\t\"stage\": [ {\"section\" : [\r\n"
    "\t\t{\"answer_y\":75, \"sectionId\": 2, \"answer_x\":-150,\"answer_w\" : 400 , \"answer_h\": 3e2, \"note\": \"answer_x: 1\"},\r\n"
    "\t\t{\"sectionId\": 1, \"answer_\\u0078\": 12, \"answer_y\": -7}\r\n"
    "\t], \"stageId\": 3} ]\r\n"
    "}\r\n";

TEST(LevelNumberEdit, OnlyTheChangedNumberTokensChange) {
    struct Case {
        std::vector<NumberChange> changes;
        std::string expected;
    } cases[] = {
        {{}, kLevel},
        {{{3, 2, "answer_x", 10}}, [] {
             std::string e = kLevel;
             e.replace(e.find("-150"), 4, "10");
             return e;
         }()},
        {{{3, 2, "answer_x", -5}, {3, 2, "answer_y", 1234}, {3, 2, "answer_h", 250}}, [] {
             std::string e = kLevel;
             e.replace(e.find("-150"), 4, "-5");
             // The first "75" in the text is the answer_y of section 2, and the -5 put in before
             // it adds no other.
             e.replace(e.find("75"), 2, "1234");
             e.replace(e.find("3e2"), 3, "250");
             return e;
         }()},
        // A key spelled with an escape is the same key; the later of two changes counts.
        {{{3, 1, "answer_x", 1}, {3, 1, "answer_x", 99}}, [] {
             std::string e = kLevel;
             // The colon and comma tie the match to section 1's answer_x, the one spelled with an
             // escape.
             e.replace(e.find(": 12,"), 5, ": 99,");
             return e;
         }()},
    };
    for (auto& c : cases) {
        EXPECT_EQ(EditNumbers(kLevel, "Json/Level/A", c.changes), c.expected);
        // A file saved with a byte-order mark keeps it.
        EXPECT_EQ(EditNumbers("\xEF\xBB\xBF" + kLevel, "Json/Level/A", c.changes), "\xEF\xBB\xBF" + c.expected);
    }
}

TEST(LevelNumberEdit, ARepeatedKeyChangesTheOneTheGameReads) {
    // The parser keeps the last value of a repeated key, so changing the first would have no
    // effect in the game.
    const std::string text = R"({"stage":[{"stageId":1,"section":[{"sectionId":1,"answer_x":1,"answer_x":2}]}]})";
    EXPECT_EQ(EditNumbers(text, "f", {{1, 1, "answer_x", 7}}), R"({"stage":[{"stageId":1,"section":[{"sectionId":1,"answer_x":1,"answer_x":7}]}]})");
}

TEST(LevelNumberEdit, ATextThatDoesNotParseIsRefusedWithItsPlace) {
    const std::string broken = "{\n  \"stage\": [\n    {\"stageId\": 1,, \"section\": []}\n  ]\n}\n";
    try {
        EditNumbers(broken, "Json/Level/A", {{1, 1, "answer_x", 1}});
        FAIL() << "a broken text was edited";
    } catch (const EditError& e) {
        // Searching backwards from position 0 can only match at the start, so the parser's own
        // wording after the place is left open. Column 19 is the second comma.
        EXPECT_EQ(std::string(e.what()).rfind("Json/Level/A: line 3, column 19: ", 0), 0u) << e.what();
    }
}

TEST(LevelNumberEdit, ANumberThatIsNotThereIsRefusedWithItsPlace) {
    const std::string text = R"({"stage":[{"stageId":1,"section":[{"sectionId":1,"answer_y":"up"}]}]})";
    auto message = [&](NumberChange c) {
        try {
            EditNumbers(text, "f", {c});
        } catch (const EditError& e) {
            return std::string(e.what());
        }
        return std::string("edited");
    };
    // Paths count from 0, while the last two messages name the ids that were asked for.
    EXPECT_EQ(message({1, 1, "answer_x", 1}), "f: /stage/0/section/0: no answer_x to change; write it into the file once");
    EXPECT_EQ(message({1, 1, "answer_y", 1}), "f: /stage/0/section/0/answer_y: answer_y is not a number");
    EXPECT_EQ(message({1, 2, "answer_x", 1}), "f: no section 2 in a stage 1");
    EXPECT_EQ(message({2, 1, "answer_x", 1}), "f: no section 1 in a stage 2");
}

}  // namespace
