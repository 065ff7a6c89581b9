// The places of a label with a number or a name.
#include "content/table_format.h"

#include <gtest/gtest.h>

namespace {

TEST(FillPlaces, EachPlaceTakesItsTextOnceAndTheRestStaysAsWritten) {
    struct Case {
        const char* format;
        std::vector<std::string> texts;
        const char* filled;
    };
    const Case cases[] = {
        {"Chapter {0}", {"2"}, "Chapter 2"},
        {"第{0}章", {"12"}, "第12章"},
        {"日记.{1}", {"3", "03"}, "日记.03"},
        {"{0}. {1}", {"1", "The Broken Window"}, "1. The Broken Window"},
        {"{1} before {0}, {0} again", {"a", "b"}, "b before a, a again"},
        {"{0}", {"{1}"}, "{1}"},                       // a name with braces is not read again
        {"{2} and {x} and {", {"a"}, "{2} and {x} and {"},  // places without a text
        {"no places", {"a"}, "no places"},
        {"", {}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FillPlaces(c.format, c.texts), c.filled) << c.format;
}

}  // namespace
