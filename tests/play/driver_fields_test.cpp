// The script driver's view of the clue image: the `picture` field of `state` and `tap-picture`.
#include <sstream>

#include "app/headless/script_driver.h"
#include "play_fixture.h"

namespace play_test {
namespace {

using nlohmann::json;

// Drives the game through script text and checks what the driver prints about the picture. Run
// sends a script to the running session and hands back the last JSON line, so a script ending in
// state yields the state after its earlier commands. The order test goes around Run, as it needs
// the unparsed text.
class PictureDriverField : public PlayTest {
protected:
    json Run(const std::string& script) {
        std::ostringstream out;
        // Each call makes a new driver on the same session, so the game carries over from one Run
        // to the next.
        app::ScriptDriver driver(*s, out);
        std::istringstream in(script);
        driver.Run(in, "test");
        std::istringstream lines(out.str());
        json last;
        for (std::string line; std::getline(lines, line);) last = json::parse(line);
        return last;
    }
};

TEST_F(PictureDriverField, ReportsTheFullViewAtFirstAndFollowsThePlay) {
    LaunchAt({1, 1, 1});
    json state = Run("state\n");
    EXPECT_EQ(state["picture"], (json{{"zoom", 1.0}, {"offset", {0.0, 0.0}}, {"redPoint", nullptr}, {"answerButton", false}}));
    PlayToPicture();
    // About the window's centre: the first moved frame (250 apart) records, the second scales.
    state = Run("pinch 320 568 200 300 2\ntap-picture -20 35\nstate\n");
    // Only the second step scales: 300 / 250 = 1.2, not 300 / 200 = 1.5.
    EXPECT_EQ(state["picture"], (json{{"zoom", 1.2}, {"offset", {0.0, 0.0}}, {"redPoint", {-20.0, 35.0}}, {"answerButton", true}}));
}

TEST_F(PictureDriverField, ComesAfterThePanelsInTheState) {
    LaunchAt({1, 1, 1});
    std::ostringstream out;
    app::ScriptDriver driver(*s, out);
    driver.RunLine("state");
    // Searched as text because nlohmann::json sorts object keys, which would give this same order
    // whatever was printed.
    std::string line = out.str();
    auto panels = line.find("\"panels\""), picture = line.find("\"picture\""), prefs = line.find("\"prefs\"");
    ASSERT_NE(picture, std::string::npos);
    EXPECT_LT(panels, picture);
    EXPECT_LT(picture, prefs);
}

TEST_F(PictureDriverField, TapPictureHitsThePointAtTheCurrentZoomAndOffset) {
    LaunchAt({1, 1, 1});
    PlayToPicture();
    PinchBy(100);
    DragBy(-100, 150);
    // At zoom 2 this point lies at -100 + 2 * 40 = -20 and 150 - 2 * 70 = 10 from the centre, so
    // ignoring zoom or offset would mark another spot.
    json state = Run("tap-picture 40 -70\nstate\n");
    EXPECT_EQ(state["picture"]["redPoint"], (json{40.0, -70.0}));
    EXPECT_EQ(state["picture"]["offset"], (json{-100.0, 150.0}));
}

TEST_F(PictureDriverField, WithoutAGameScreenThereIsNoPictureToTap) {
    folder.Write("Scenes/Empty.json", R"({"objects": []})");
    options.scene = "Empty";
    LaunchAt({1, 1, 1});
    EXPECT_THROW(Run("tap-picture 0 0\n"), app::ScriptError);
    EXPECT_EQ(Run("state\n")["picture"], json());
}

}  // namespace
}  // namespace play_test
