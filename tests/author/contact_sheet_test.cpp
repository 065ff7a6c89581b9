// `pinpoint author DIR --check`: a contact sheet per stage, the picture's window with a ring of
// the judge's radius about every answer point, and the overlap warnings.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/author/contact_sheets.h"
#include "app/loop/command_line.h"
#include "author/author_fixture.h"
#include "platform/sdl/sdl_image_codec.h"

namespace {

using author_test::AuthorFolder;

struct Rgb {
    int r, g, b;
};

// Pixels lie row after row, four bytes each: in a sheet 600 wide, pixel (300, 400) starts at byte
// (400 * 600 + 300) * 4 = 961200. The index is not checked, so callers keep x and y inside the
// picture.
Rgb PixelAt(const platform::Pixels& p, int x, int y) {
    const std::uint8_t* at = &p.rgba[(std::size_t(y) * std::size_t(p.width) + std::size_t(x)) * 4];
    return {at[0], at[1], at[2]};
}

// Each channel may be off by 4, so blue passes from 251 up to its limit of 255.
bool IsRing(Rgb c) { return std::abs(c.r - 64) <= 4 && std::abs(c.g - 230) <= 4 && std::abs(c.b - 255) <= 4; }

TEST(ContactSheet, EveryStageShowsItsCirclesWhereTheJudgeLooks) {
    AuthorFolder folder;
    app::CommandLine c;
    c.authorDir = folder.root();
    c.sheets = folder.root() / "sheets";
    testing::internal::CaptureStdout();
    EXPECT_EQ(app::WriteContactSheets(c, author_test::Checker()), 0);
    std::string out = testing::internal::GetCapturedStdout();
    // An overlap only warns: the call above still returns 0. Points 30 apart lie inside each
    // other's radius of 50.
    EXPECT_NE(out.find("warning: case 1 stage 2: sections 1 and 2 are 30 units apart, closer than 50\n"), std::string::npos) << out;
    EXPECT_NE(out.find("2 contact sheets in "), std::string::npos) << out;
    EXPECT_NE(out.find(", 1 overlap warning\n"), std::string::npos) << out;

    platform::SdlImageCodec codec;
    for (int stage = 1; stage <= 2; ++stage) {
        auto sheet = codec.Decode((c.sheets / "case1" / ("stage" + std::to_string(stage) + ".png")).string());
        ASSERT_TRUE(sheet) << stage;
        ASSERT_EQ(sheet->width, 600);
        ASSERT_EQ(sheet->height, 800);
        for (auto [x, y] : AuthorFolder::kPoints[std::size_t(stage - 1)]) {
            // The sheet is the picture at one pixel a unit, its centre the origin, y up.
            int cx = 300 + x, cy = 400 - y;
            SCOPED_TRACE("stage " + std::to_string(stage) + " point " + std::to_string(x) + ", " + std::to_string(y));
            EXPECT_TRUE(IsRing(PixelAt(*sheet, cx, cy))) << "the dot on the answer point";
            for (auto [dx, dy] : {std::pair{50, 0}, {-50, 0}, {0, 50}, {0, -50}}) {
                int px = cx + dx, py = cy + dy;
                if (px < 0 || py < 0 || px >= 600 || py >= 800) continue;
                // A neighbour 100 units to the right has its ring through the probe at (50, 0),
                // since hypot(50 - 100, 0) is 50. The probe must still show ring colour, but the
                // check outside it is dropped, as the neighbour's ring could colour that pixel
                // too.
                bool covered = false;  // a neighbour's ring may pass there
                for (auto [ox, oy] : AuthorFolder::kPoints[std::size_t(stage - 1)])
                    if (ox != x || oy != y) covered |= std::abs(std::hypot(double(px - 300 - ox), double(400 - py - oy)) - 50) < 4;
                EXPECT_TRUE(IsRing(PixelAt(*sheet, px, py))) << "ring at " << dx << ", " << dy;
                // A fifth of the offset goes 10 pixels further out, to 60 from the point, past the
                // ring. This pixel needs its own bounds: a probe at x 595 is on the sheet, its
                // outer pixel at 605 is not.
                if (px + dx / 5 >= 0 && px + dx / 5 < 600 && py + dy / 5 >= 0 && py + dy / 5 < 800 && !covered) {
                    EXPECT_FALSE(IsRing(PixelAt(*sheet, px + dx / 5, py + dy / 5))) << "the picture just outside the ring";
                }
            }
        }
    }
}

// The demo's questions carry answer areas: the sheets draw their outlines, edge by edge.
TEST(ContactSheet, TheDemosAnswerAreasAreOutlinedOnItsSheets) {
    AuthorFolder folder;  // its own cases laid over the demo: an empty folder shows the demo's
    const std::filesystem::path empty = folder.root() / "empty";
    std::filesystem::create_directories(empty);
    app::CommandLine c;
    c.authorDir = empty;
    c.sheets = folder.root() / "sheets";
    testing::internal::CaptureStdout();
    ASSERT_EQ(app::WriteContactSheets(c, author_test::Checker()), 0);
    testing::internal::GetCapturedStdout();
    auto level = nlohmann::json::parse(std::ifstream(app::ShippedData() / "Resources/Json/Level/Case1.json"));
    platform::SdlImageCodec codec;
    int edges = 0;
    for (std::size_t st = 0; st < level["stage"].size(); ++st) {
        auto sheet = codec.Decode((c.sheets / "case1" / ("stage" + std::to_string(st + 1) + ".png")).string());
        ASSERT_TRUE(sheet);
        for (auto& section : level["stage"][st]["section"])
            for (auto& shape : section["answer_area"]) {
                ASSERT_EQ(shape["shape"], "polygon");
                auto& p = shape["points"];
                for (std::size_t i = 0; i < p.size(); ++i) {
                    const auto &a = p[i], &b = p[(i + 1) % p.size()];
                    // The middle of the edge in sheet pixels: corners (-100, 50) and (-40, 50)
                    // give x = 300 - 70 = 230 and y = 400 - 50 = 350.
                    const int x = 300 + (a[0].get<int>() + b[0].get<int>()) / 2, y = 400 - (a[1].get<int>() + b[1].get<int>()) / 2;
                    // The margin of 2 also keeps the search below, which reaches one pixel each
                    // way, inside the sheet.
                    if (x < 2 || y < 2 || x >= 598 || y >= 798) continue;  // an edge along the picture's border
                    SCOPED_TRACE("stage " + std::to_string(st + 1) + " section " + section["sectionId"].dump() + " edge " + std::to_string(i));
                    bool hit = false;
                    // Halving whole numbers can lose half a pixel, so one ring-coloured pixel
                    // among these nine is enough.
                    for (int dx = -1; dx <= 1; ++dx)
                        for (int dy = -1; dy <= 1; ++dy) hit |= IsRing(PixelAt(*sheet, x + dx, y + dy));
                    EXPECT_TRUE(hit) << "no outline at " << x << ", " << y;
                    ++edges;
                }
            }
    }
    // Without this count the test would pass even if no edge had been looked at.
    EXPECT_GT(edges, 40);
}

// This folder has a level index of its own that lists no stages, unlike the folder above, which
// has none and gets the demo's cases.
TEST(ContactSheet, AFolderWithoutCasesIsRefused) {
    testing_support::ContentFolder empty;
    empty.Write("Resources/Json/StageNum/StageConfig.json", R"({"stageNum": 0, "stage": []})");
    app::CommandLine c;
    c.authorDir = empty.root();
    c.sheets = empty.root() / "sheets";
    EXPECT_EQ(app::WriteContactSheets(c, author_test::Checker()), 2);
}

}  // namespace
