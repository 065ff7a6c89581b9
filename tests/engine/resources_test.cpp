// Resources by path: the --data overlay, extensions, and paths that try to leave the root.
#include <gtest/gtest.h>

#include "engine/resources.h"
#include "platform/sdl/sdl_image_codec.h"
#include "support/content_folder.h"

namespace {

// Confinement is decided from the text of the path alone, with no folder set up. Besides "..", the
// refused forms are absolute paths, empty segments, ".", backslashes, drive letters and the empty
// path.
TEST(Resources, PathsThatLeaveTheRootAreRefused) {
    for (const char* bad : {"../x", "a/../../x", "/etc/passwd", "a//b", "./a", "a\\b", "C:/x", ""})
        EXPECT_FALSE(engine::Resources::IsConfined(bad)) << bad;
    // The length is passed explicitly because a plain literal would end at the NUL, leaving just
    // "a", which is a different case.
    EXPECT_FALSE(engine::Resources::IsConfined(std::string("a\0b", 3)));
    for (const char* good : {"Json/StageNum/StageConfig", "Japanese.txt", "Texture/Image/illust/Stage1_1"})
        EXPECT_TRUE(engine::Resources::IsConfined(good)) << good;
}

// Two roots hold the same kind of tree. The one listed first is asked first, and a file it lacks
// is looked for in the next.
TEST(Resources, TheOverlayWinsAndMissingThingsGiveNothing) {
    testing_support::ContentFolder overlay, shipped;
    shipped.Write("Resources/Json/a.json", "shipped");
    shipped.Write("Resources/Chinese.txt", "k=v");
    shipped.Write("Resources/Japanese.txt", "jp");
    // This lies beside Resources, not in it, so only a path that climbs out could reach it.
    shipped.Write("secret.txt", "outside");
    overlay.Write("Resources/Json/a.json", "overlay");
    overlay.WritePicture("Resources/Texture/p.png", 6, 3);
    platform::SdlImageCodec codec;
    engine::Resources r({overlay.root(), shipped.root()}, &codec);
    // Both roots have a.json, so the answer shows which one won. Chinese.txt below exists in the
    // second root alone and shows the fall-through.
    EXPECT_EQ(r.LoadText("Json/a", platform::limits::kLevelFile), "overlay");
    EXPECT_EQ(r.LoadText("Chinese", platform::limits::kLevelFile), "k=v");
    EXPECT_EQ(r.LoadText("Japanese.txt", platform::limits::kLevelFile), "jp") << "a name with its extension is found as it is";
    // The file exists, yet the result is the same nullopt as for a missing one: a refused path is
    // not reported differently.
    EXPECT_EQ(r.LoadText("../secret", platform::limits::kLevelFile), std::nullopt);
    EXPECT_EQ(r.LoadText("Json/missing", platform::limits::kLevelFile), std::nullopt);
    auto sprite = r.LoadSprite("Texture/p");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->width, 6);
    EXPECT_EQ(sprite->height, 3);
    // Compares the pointers, not the pictures: a second load while the first is still held must
    // give the very same sprite.
    EXPECT_EQ(r.LoadSprite("Texture/p"), sprite) << "cached while in use";
    EXPECT_EQ(r.LoadSprite("Texture/none"), nullptr);
}

// Of all the files written here, just the 10 and 20 wide copies may be listed for the 40 wide
// picture.
TEST(Resources, SmallerCopiesOfAPictureAreFoundBesideIt) {
    testing_support::ContentFolder folder, elsewhere;
    folder.WritePicture("Resources/Texture/bg.png", 40, 80);
    folder.WritePicture("Resources/Texture/bg@20w.png", 20, 40);
    folder.WritePicture("Resources/Texture/bg@10w.png", 10, 20);
    // Not copies: a wider "copy", another extension, names that are not "@<digits>w", another picture.
    folder.WritePicture("Resources/Texture/bg@60w.png", 60, 120);
    // Narrower than the original and properly numbered, so its extension is the one thing that
    // rules it out.
    folder.WritePicture("Resources/Texture/bg@30w.jpg", 30, 60);
    folder.WritePicture("Resources/Texture/bg@x1w.png", 5, 10);
    folder.WritePicture("Resources/Texture/bg@15.png", 15, 30);
    folder.WritePicture("Resources/Texture/bg2@5w.png", 5, 10);
    folder.WritePicture("Resources/Texture/plain.png", 8, 8);
    // A copy that is a link out of the content folder is refused like any such resource.
    elsewhere.WritePicture("far.png", 12, 24);
    // The link has a fitting name and a fitting width, 12, so it would be listed between 10 and 20
    // if links were followed out of the root.
    std::filesystem::create_symlink(elsewhere.root() / "far.png", folder.root() / "Resources/Texture/bg@12w.png");
    platform::SdlImageCodec codec;
    engine::Resources r({folder.root()}, &codec);

    auto bg = r.LoadSprite("Texture/bg");
    ASSERT_TRUE(bg && bg->renditions);
    std::vector<std::pair<std::string, int>> found;
    // The file name and the height are enough to tell the copies apart, and leave out the
    // temporary folder's path.
    for (auto& copy : *bg->renditions) found.push_back({std::filesystem::path(copy.file).filename().string(), copy.height});
    EXPECT_EQ(found, (std::vector<std::pair<std::string, int>>{{"bg@10w.png", 20}, {"bg@20w.png", 40}})) << "narrowest first";
    // A picture without copies has a null list, not an empty one, so callers test the pointer
    // before walking it.
    EXPECT_EQ(r.LoadSprite("Texture/plain")->renditions, nullptr);
}

// The path "link" itself is well formed, so a check of its text would pass it. The refusal has to
// come from where the file really lies.
TEST(Resources, LinksOutOfTheRootAreRefused) {
    testing_support::ContentFolder folder, elsewhere;
    elsewhere.Write("secret.txt", "outside");
    // Nothing is written through the folder helper here, so the directory that will hold the link
    // has to be made by hand.
    std::filesystem::create_directories(folder.root() / "Resources");
    std::filesystem::create_symlink(elsewhere.root() / "secret.txt", folder.root() / "Resources/link.txt");
    // No codec is needed, as the test loads text only.
    engine::Resources r({folder.root()}, nullptr);
    EXPECT_EQ(r.LoadText("link", platform::limits::kLevelFile), std::nullopt);
}

}  // namespace
