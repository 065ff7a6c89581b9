// The installed man page (packaging/pinpoint.6) tells the same options as `pinpoint --help`.
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/loop/command_line.h"

namespace {

std::set<std::string> Options(const std::string& text) {
    std::set<std::string> found;
    static const std::regex option("--[a-z][a-z-]*[a-z]");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it) found.insert(it->str());
    return found;
}

TEST(ManPage, TellsEveryOptionOfTheHelpAndNoOther) {
    std::ifstream in(std::string(PINPOINT_TEST_DIR) + "/../packaging/pinpoint.6");
    ASSERT_TRUE(in) << "no packaging/pinpoint.6";
    std::stringstream page;
    page << in.rdbuf();
    std::string roff = page.str(), plain;
    for (char ch : roff)
        if (ch != '\\') plain += ch;  // roff writes a dash as \-
    std::set<std::string> help = Options(app::Usage());
    help.insert("--help");  // the list of options does not name the option that prints it
    EXPECT_EQ(Options(plain), help);
}

}  // namespace
