// A save of the author mode writes only below the author's folder and changes all its files or
// none: a link at the temporary name or on a folder is refused and named, and a file that cannot
// be written leaves every language as it was. Each test ends by comparing what is on the disk
// with what was there before.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "author/author_fixture.h"
#include "author/author_overlay.h"

namespace {

using author_test::AuthorFolder;
using author_test::AuthorRun;

nlohmann::json Saved(AuthorRun& run) {
    std::string out = run.Script("tap-picture 10 20\nkey s\nauthor-state");
    return nlohmann::json::parse(out.substr(out.rfind('\n', out.size() - 2) + 1));
}

std::vector<std::string> FilesBelow(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (!entry.is_directory()) names.push_back(entry.path().lexically_relative(folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ExpectUntouched(const AuthorFolder& folder) {
    EXPECT_EQ(folder.Read("Resources/Json/Level/CaseA.json"), author_test::LevelText(AuthorFolder::kPoints));
    EXPECT_EQ(folder.Read("Resources/Json/Level/CaseA_en.json"), author_test::EnglishCopyText(AuthorFolder::kPoints));
}

TEST(AuthorSave, ALinkAtTheTemporaryNameIsNeverWrittenThrough) {
    AuthorFolder folder;
    testing_support::ContentFolder elsewhere;
    elsewhere.Write("precious.txt", "an outside file\n");
    std::filesystem::create_symlink(elsewhere.root() / "precious.txt", folder.root() / "Resources/Json/Level/CaseA_en.json.saving");
    AuthorRun run(folder.root());

    auto refused = Saved(run);
    EXPECT_EQ(refused["message"], "cannot save: Resources/Json/Level/CaseA_en.json.saving is in the way (a link); nothing was changed");
    EXPECT_TRUE(refused["dirty"]) << "the change still waits for a save";
    EXPECT_EQ(ReadFile(elsewhere.root() / "precious.txt"), "an outside file\n");
    ExpectUntouched(folder);
    EXPECT_FALSE(std::filesystem::exists(folder.root() / "Resources/Json/Level/CaseA.json.saving")) << "the other temporary file went";
    EXPECT_TRUE(std::filesystem::is_symlink(folder.root() / "Resources/Json/Level/CaseA_en.json.saving")) << "not ours to remove";
}

TEST(AuthorSave, AFolderLinkedOutOfTheAuthorsFolderGetsNoCopies) {
    // The author's folder holds no level file of its own: a save makes copies of the shipped
    // case's files below it, and its Resources/Json leads elsewhere.
    testing_support::ContentFolder folder, elsewhere;
    folder.Write("Resources/Texture/notes.txt", "");
    std::filesystem::create_symlink(elsewhere.root(), folder.root() / "Resources/Json");
    AuthorRun run(folder.root());

    auto refused = Saved(run);
    const std::string message = refused["message"];
    EXPECT_EQ(message.rfind("cannot save: Resources/Json leads out of the folder (to ", 0), 0u) << message;
    EXPECT_TRUE(FilesBelow(elsewhere.root()).empty());
    EXPECT_EQ(FilesBelow(folder.root()), std::vector<std::string>{"Resources/Texture/notes.txt"});

    // Without the link the same save makes the copies where they belong.
    std::filesystem::remove(folder.root() / "Resources/Json");
    auto saved = Saved(run);
    EXPECT_EQ(saved["message"], "saved 4 files");
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.root() / "Resources/Json/Level/Case1_En.json"));
    EXPECT_TRUE(FilesBelow(elsewhere.root()).empty());
}

TEST(AuthorSave, AFileThatCannotBeWrittenLeavesEveryLanguageAsItWas) {
    if (::geteuid() == 0) GTEST_SKIP() << "run as root: a read-only file is written all the same, so there is no failed write to see";
    AuthorFolder folder;
    const auto english = folder.root() / "Resources/Json/Level/CaseA_en.json";
    ::chmod(english.c_str(), 0444);
    AuthorRun run(folder.root());

    auto refused = Saved(run);
    EXPECT_EQ(refused["message"],
              "cannot save: Resources/Json/Level/CaseA_en.json cannot be written (Permission denied); nothing was changed");
    ExpectUntouched(folder);
    EXPECT_EQ(FilesBelow(folder.root()), (std::vector<std::string>{"Resources/Json/Level/CaseA.json", "Resources/Json/Level/CaseA_en.json",
                                                                   "Resources/Json/StageNum/StageConfig.json"}))
        << "no temporary file is left";

    // Writable again: the same change lands in both, and the file keeps its mode.
    ::chmod(english.c_str(), 0640);
    EXPECT_EQ(Saved(run)["message"], "saved 2 files");
    auto points = AuthorFolder::kPoints;
    points[0][0] = {10, 20};
    EXPECT_EQ(folder.Read("Resources/Json/Level/CaseA_en.json"), author_test::EnglishCopyText(points));
    EXPECT_EQ(folder.Read("Resources/Json/Level/CaseA.json"), author_test::LevelText(points));
    struct stat info {};
    ASSERT_EQ(::stat(english.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(AuthorSave, ATemporaryFileLeftByASaveThatWasCutOffIsReplaced) {
    AuthorFolder folder;
    folder.Write("Resources/Json/Level/CaseA.json.saving", "{\"stage\": [");
    AuthorRun run(folder.root());
    EXPECT_EQ(Saved(run)["message"], "saved 2 files");
    EXPECT_FALSE(std::filesystem::exists(folder.root() / "Resources/Json/Level/CaseA.json.saving"));
    auto points = AuthorFolder::kPoints;
    points[0][0] = {10, 20};
    EXPECT_EQ(folder.Read("Resources/Json/Level/CaseA.json"), author_test::LevelText(points));
}

}  // namespace
