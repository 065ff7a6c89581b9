// The quick JSON reader against nlohmann's: the same tree, value types included, for everything
// it accepts, nothing accepted that nlohmann would refuse, and what it leaves to nlohmann read by
// engine::ParseJson as nlohmann reads it.
#include "base/json_fast_parse.h"

#include <gtest/gtest.h>

#include <cstring>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/json_file.h"

namespace {

using nlohmann::json;

// Same structure, same types (unsigned, signed and floating numbers apart), same values.
void ExpectSameTree(const json& a, const json& b, const std::string& where) {
    ASSERT_EQ(a.type(), b.type()) << where;
    if (a.is_object()) {
        ASSERT_EQ(a.size(), b.size()) << where;
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
            ASSERT_EQ(ia.key(), ib.key()) << where;
            ExpectSameTree(*ia, *ib, where + "/" + ia.key());
        }
    } else if (a.is_array()) {
        ASSERT_EQ(a.size(), b.size()) << where;
        for (std::size_t i = 0; i < a.size(); ++i) ExpectSameTree(a[i], b[i], where + "/" + std::to_string(i));
    } else if (a.is_number_float()) {
        EXPECT_EQ(std::memcmp(&a.get_ref<const double&>(), &b.get_ref<const double&>(), sizeof(double)), 0) << where << ": " << a << " vs " << b;
    } else {
        EXPECT_EQ(a, b) << where;
    }
}

// The text in a string with room to spare after it, filled with closing brackets: a string with
// that room is read where it is, and what lies past its end must not count.
std::string WithClosersPastTheEnd(const std::string& text) {
    std::string spare = text + std::string(100, ']') + std::string(100, '}');
    spare.resize(text.size());
    return spare;
}

void ExpectAsNlohmann(const std::string& text) {
    for (const std::string& t : {text, WithClosersPastTheEnd(text)}) {
        json fast;
        ASSERT_TRUE(engine::FastParseJson(t, fast)) << text;
        ExpectSameTree(fast, json::parse(text), text.substr(0, 60));
    }
}

TEST(JsonFastParse, ReadsWhatNlohmannReadsTheSameWay) {
    const std::string texts[] = {
        "0", "12", "-12", "9223372036854775807", "9223372036854775808", "18446744073709551615", "-9223372036854775808",
        "1.5", "-1.5e3", "1E2", "2.5e-3", "1e308", "0.1", "-0.0", "-0e0", "-0E+0", "-0.5", "1e0", "5E+2", "1e-400", "4.9e-324",
        "1.7976931348623157e308", "[0, -1, 0.0, 10, -10, -0.0]", R"([0, -0.5, -0e1, "2020-01-02"])", R"(["a -0 b", 1])",
        "true", "false", "null", " \t\r\n [ ] \n", "{}", "[[],{},[[]]]",
        R"("plain")", R"("q\"b\\s\/b\bf\fn\nr\rt\t")", R"("\u00e9\u4e2d\u0000x")", R"("\ud83d\ude00")", R"("\uD834\uDD1E")",
        "\"昨夜，林夫人的钻石项链被偷了\"", "\"\xF0\x9F\x98\x80 \x7F\"",
        R"({"b": 1, "a": [1, 2.5, -3, "x", null, true], "c": {"d": {}}})",
        R"({"a": 1, "a": {"b": 2}})",  // the later value of a repeated key
        R"({"a":1,"a":2,"b":[{"a":3},{"a":4,"a":5}]})",
        R"({"a":{"b":1},"a":{"c":2}})",
        std::string(200, '[') + std::string(200, ']'),
    };
    for (const std::string& t : texts) ExpectAsNlohmann(t);
}

// Texts nlohmann reads that the quick reader may leave to it (a sign only the text tells, a whole
// number past 64 bits, a byte-order mark, deep nesting): engine::ParseJson reads them as nlohmann.
TEST(JsonFastParse, WhatItLeavesToNlohmannIsReadAsNlohmannReadsIt) {
    const std::string texts[] = {
        "-0", "[0, -0]", R"({"x": -0, "y": 0})", R"([0, "a -0 b"])", "-9223372036854775809", "18446744073709551616",
        "123456789012345678901234567890", "-123456789012345678901234567890", "[1, 99999999999999999999]",
        "\xEF\xBB\xBF{}",  // nlohmann skips a byte-order mark
        "\xEF\xBB\xBF[0, -0]",
        std::string(300, '[') + std::string(300, ']'),
    };
    for (const std::string& t : texts) {
        const json expected = json::parse(t);
        json fast;
        if (engine::FastParseJson(t, fast)) ExpectSameTree(fast, expected, t.substr(0, 60));
        ExpectSameTree(engine::ParseJson(t, "t.json"), expected, t.substr(0, 60));
    }
}

TEST(JsonFastParse, LeavesToNlohmannWhatItDoesNotSimplyAccept) {
    const std::string texts[] = {
        "", " ", "{", "}", "[1,]", R"({"a":1,})", "[1 2]", R"({"a" 1})", "{1:2}", "1 2", "01", "-01", "1.", ".5", "+1", "-", "1e",
        "1e+", "1.2.3", "tru", "nul", "True", "NaN", "Infinity", "1e400", "-1e400",
        R"("\x")", R"("\u12")", R"("\ud800")", R"("\udc00")", R"("\ud800\u0041")", "\"a\nb\"", "\"a\tb\"", "\"open",
        "\"\x80\"", "\"\xC0\xAF\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xE4\xB8\"", std::string("\"a\0b\"", 5),
        "1.7976931348623159e308", "[1", "[[1]", R"({"a":1)", "[1] x", "[1]]", R"({"a":1}})", R"("a" "b")", "[1}", R"({"a":[1})",
        "[\"a\"\f]", "\xEF\xBB\xBF",
    };
    for (const std::string& t : texts) {
        json out;
        EXPECT_FALSE(engine::FastParseJson(t, out)) << t.substr(0, 40);
        EXPECT_FALSE(engine::FastParseJson(WithClosersPastTheEnd(t), out)) << t.substr(0, 40);
        EXPECT_THROW(engine::ParseJson(t, "t.json"), engine::JsonError) << t.substr(0, 40);
    }
}

TEST(JsonFastParse, ReadsTheShippedContentAsNlohmannDoes) {
    int files = 0;
    for (auto& entry : std::filesystem::recursive_directory_iterator(PINPOINT_DATA_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        ExpectAsNlohmann(text.str());
        ++files;
    }
    EXPECT_GT(files, 3);
}

}  // namespace
