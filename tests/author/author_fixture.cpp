/*
 * Builds the author mode's test case on disk and runs a real session on it. Two text builders
 * produce the level file and its English copy from the same points, and tests call them again with
 * changed points to get the exact bytes a save should leave. The session is set up once and then
 * lives across scripts, while each script gets its own driver and output.
 */
#include "author/author_fixture.h"

#include <fstream>

#include "app/author/author_session.h"
#include "app/loop/command_line.h"
#include "app/headless/script_driver.h"
#include "check/content_check.h"

namespace author_test {

// The function returned captures nothing and makes a picture codec for each check.
app::ContentChecker Checker() {
    return [](const std::vector<std::filesystem::path>& roots) { return check::CheckContent(roots, *app::MakePictureCodec()); };
}

// Tabs, CRLF, answer_y ahead of answer_x and the missing space after their colons are deliberate:
// a save that reformats or reorders the file fails the byte comparison.
std::string LevelText(const std::array<Points, 2>& stages) {
    std::string t = "{\r\n\t\"stage\": [\r\n";
    for (int s = 0; s < 2; ++s) {
        t += "\t\t{\"stageId\": " + std::to_string(s + 1) + ", \"stageName\": \"Stage " + std::to_string(s + 1) +
             "\", \"illust\": \"Stage1_1.png\",\r\n\t\t \"section\": [\r\n";
        for (int q = 0; q < 4; ++q) {
            auto [x, y] = stages[std::size_t(s)][std::size_t(q)];
            t += "\t\t\t{\"sectionId\": " + std::to_string(q + 1) + ", \"sectionName\": \"Where\", \"question\": \"Where is it?\", " +
                 "\"answer_y\":" + std::to_string(y) + ",\"answer_x\":" + std::to_string(x) +
                 ", \"answer_w\": 400, \"answer_h\": 300, \"answer\": \"There.\", \"hint\": \"Look.\", \"answer_image\": \"Answer1_1_1.png\"}" +
                 (q < 3 ? "," : "") + "\r\n";
        }
        t += std::string("\t\t]}") + (s < 1 ? "," : "") + "\r\n";
    }
    return t + "\t]\r\n}\r\n";
}

// Differs from the level file in line ends, indentation, key order and the three spaces after
// answer_x, so a save cannot pass by applying one layout to both.
std::string EnglishCopyText(const std::array<Points, 2>& stages) {
    std::string t = "{\"stage\": [\n";
    for (int s = 0; s < 2; ++s) {
        t += "  {\n    \"illust\": \"Stage1_1.png\",\n    \"stageId\": " + std::to_string(s + 1) + ",\n    \"section\": [\n";
        for (int q = 0; q < 4; ++q) {
            auto [x, y] = stages[std::size_t(s)][std::size_t(q)];
            t += "      {\n        \"sectionId\": " + std::to_string(q + 1) + ",\n        \"question\": \"In English?\",\n" +
                 "        \"answer_x\":   " + std::to_string(x) + ",\n        \"answer_y\": " + std::to_string(y) +
                 ",\n        \"answer_w\": 400,\n        \"answer_h\": 300\n      }" + (q < 3 ? "," : "") + "\n";
        }
        t += std::string("    ]\n  }") + (s < 1 ? "," : "") + "\n";
    }
    return t + "]}\n";
}

// The Japanese path names a file that is not written here, which lets tests check that a save does
// not create it.
AuthorFolder::AuthorFolder() {
    Write("Resources/Json/StageNum/StageConfig.json",
          R"({"stageNum": 1, "stage": [{"stageId": 1, "CnStagePath": "Json/Level/CaseA", "EnStagePath": "Json/Level/CaseA_en",)"
          R"( "RuStagePath": "Json/Level/CaseA", "JaStagePath": "Json/Level/CaseA_ja", "sectionNum": 2}]})");
    Write("Resources/Json/Level/CaseA.json", LevelText(kPoints));
    Write("Resources/Json/Level/CaseA_en.json", EnglishCopyText(kPoints));
}

std::string AuthorFolder::Read(const std::string& relative) const {
    // Binary mode keeps the CRLF pairs as they are. A file that cannot be opened reads as an empty
    // string.
    std::ifstream in(root() / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

AuthorRun::AuthorRun(const std::filesystem::path& folder) {
    hooks_ = app::AuthorHooks(folder, &overlay_, Checker());
    // The order matters: the hooks must change the options before the session is built from them,
    // and started needs a session that is already running.
    app::SessionOptions o;
    o.contentRoots = {folder, app::ShippedData()};
    hooks_.options(o);
    session_ = std::make_unique<app::Session>(o);
    session_->Start();
    hooks_.started(*session_);
}

AuthorRun::~AuthorRun() = default;

std::string AuthorRun::Script(const std::string& lines) {
    std::ostringstream out;
    // A new driver knows no author commands, so they are handed over on each call. Zoom, section
    // and undo steps live on in the session.
    app::ScriptDriver driver(*session_, out);
    driver.SetMoreCommands(hooks_.commands);
    std::istringstream in(lines);
    driver.Run(in, "test");
    return out.str();
}

}  // namespace author_test
