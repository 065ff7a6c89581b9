// Resources by path: the --data overlay, extensions, and paths that try to leave the root.
#include <gtest/gtest.h>

#include "engine/resources.h"
#include "platform/sdl/sdl_image_codec.h"
#include "support/content_folder.h"

namespace {

TEST(Resources, PathsThatLeaveTheRootAreRefused) {
    for (const char* bad : {"../x", "a/../../x", "/etc/passwd", "a//b", "./a", "a\\b", "C:/x", ""})
        EXPECT_FALSE(engine::Resources::IsConfined(bad)) << bad;
    EXPECT_FALSE(engine::Resources::IsConfined(std::string("a\0b", 3)));
    for (const char* good : {"Json/StageNum/StageConfig", "Japanese.txt", "Texture/Image/illust/Stage1_1"})
        EXPECT_TRUE(engine::Resources::IsConfined(good)) << good;
}

TEST(Resources, TheOverlayWinsAndMissingThingsGiveNothing) {
    testing_support::ContentFolder overlay, shipped;
    shipped.Write("Resources/Json/a.json", "shipped");
    shipped.Write("Resources/Chinese.txt", "k=v");
    shipped.Write("Resources/Japanese.txt", "jp");
    shipped.Write("secret.txt", "outside");
    overlay.Write("Resources/Json/a.json", "overlay");
    overlay.WritePicture("Resources/Texture/p.png", 6, 3);
    platform::SdlImageCodec codec;
    engine::Resources r({overlay.root(), shipped.root()}, &codec);
    EXPECT_EQ(r.LoadText("Json/a"), "overlay");
    EXPECT_EQ(r.LoadText("Chinese"), "k=v");
    EXPECT_EQ(r.LoadText("Japanese.txt"), "jp") << "a name with its extension is found as it is";
    EXPECT_EQ(r.LoadText("../secret"), std::nullopt);
    EXPECT_EQ(r.LoadText("Json/missing"), std::nullopt);
    auto sprite = r.LoadSprite("Texture/p");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->width, 6);
    EXPECT_EQ(sprite->height, 3);
    EXPECT_EQ(r.LoadSprite("Texture/p"), sprite) << "cached while in use";
    EXPECT_EQ(r.LoadSprite("Texture/none"), nullptr);
}

TEST(Resources, LinksOutOfTheRootAreRefused) {
    testing_support::ContentFolder folder, elsewhere;
    elsewhere.Write("secret.txt", "outside");
    std::filesystem::create_directories(folder.root() / "Resources");
    std::filesystem::create_symlink(elsewhere.root() / "secret.txt", folder.root() / "Resources/link.txt");
    engine::Resources r({folder.root()}, nullptr);
    EXPECT_EQ(r.LoadText("link"), std::nullopt);
}

}  // namespace
