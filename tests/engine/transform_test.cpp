// Rectangles laid out against their parents, world placement, turns and mirrors.
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/render/draw_list_builder.h"
#include "engine/widgets/canvas.h"
#include "support/content_folder.h"

namespace {

// A canvas at scale factor 2 holds a picture with a dot inside and a box tied to the top-right
// corner. The window is twice 640x1136, so layout units and pixels differ and a mix-up of the two
// shows in the results.
class Transforms : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Write("Scenes/Main.json", R"({"objects": [{"name": "Canvas", "rect": {},
          "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "scaleFactor": 2}], "children": [
            {"name": "Picture", "rect": {"anchoredPosition": [0, 0], "sizeDelta": [600, 800]}, "components": [{"type": "Image"}],
             "children": [{"name": "Dot", "rect": {"sizeDelta": [20, 20]}, "components": [{"type": "Image"}]}]},
            {"name": "Corner", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-10, -10], "sizeDelta": [50, 40]}}]}]})");
        app::SessionOptions o;
        o.width = 1280;
        o.height = 2272;
        session = folder.Open(o);
        session->Start();
        session->Frames(1);
    }
    // Dereferences without a check, so the name must be one from the scene above.
    engine::GameObject& Find(const char* name) { return *session->engine().scene().FindByName(name); }
    testing_support::ContentFolder folder;
    std::unique_ptr<app::Session> session;
};

TEST_F(Transforms, TheCanvasScalesLayoutUnitsToPixels) {
    // 1280x2272 pixels at factor 2 are 640x1136 units; the top-right corner box sits 10 units in.
    auto& corner = Find("Corner").transform();
    // The pivot is the box's own top-right corner, so its position is the screen corner less 10
    // units, or 20 pixels, each way.
    EXPECT_EQ(corner.position(), (engine::Vec3{1280 - 20, 2272 - 20, 0}));
    // An offset of zero from the parent's centre lands at half of 1280x2272.
    EXPECT_EQ(Find("Picture").transform().position(), (engine::Vec3{640, 1136, 0}));
}

// Sets a world position and reads the local one back, then goes from world to local again through
// the parent.
TEST_F(Transforms, WorldPositionsGoThroughScaleBothWays) {
    auto& picture = Find("Picture").transform();
    auto& dot = Find("Dot").transform();
    picture.SetLocalScale({2, 2, 1});
    // 100 layout units move the picture 200 pixels to the right, to (840, 1136).
    picture.SetLocalPosition({100, 0, 0});
    dot.SetPosition({640 + 200 + 40, 1136 + 60, 0});  // screen pixels
    // The dot is (40, 60) pixels from the picture. Canvas factor 2 times picture scale 2 makes 4
    // pixels a unit, which gives (10, 15).
    EXPECT_EQ(dot.localPosition(), (engine::Vec3{10, 15, 0}));
    EXPECT_EQ(picture.InverseTransformPoint(dot.position()), (engine::Vec3{10, 15, 0}));
}

TEST_F(Transforms, HalfTurnsMirrorTheDrawnRectangle) {
    auto& dot = Find("Dot").transform();
    // Builds the draw list anew on each call, so it reflects the rotation set just before.
    auto corners = [&] {
        auto list = engine::BuildDrawList(session->engine().scene(), 1280, 2272);
        return list.items.back().corners;  // the dot is drawn last
    };
    // Taken before any turn, as the reference the turned corners are compared with.
    auto plain = corners();
    struct Case {
        engine::Vec3 euler;
        bool mirroredX, mirroredY;
    };
    // A half turn about x flips y, one about y flips x, and one about z flips both. So (0, 180,
    // 180) flips x twice and y once, leaving only y mirrored, and three half turns cancel out.
    for (Case c : {Case{{0, 180, 0}, true, false}, Case{{180, 180, 0}, true, true}, Case{{0, 180, 180}, false, true}, Case{{180, 180, 180}, false, false}}) {
        dot.SetEulerAngles(c.euler);
        // The angles are set outright, not added, so the cases do not build on one another.
        auto turned = corners();
        // Corner 0 is the rectangle's own bottom-left; where it lands tells the mirror.
        EXPECT_EQ(turned[0].x == plain[0].x, !c.mirroredX) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
        EXPECT_EQ(turned[0].y == plain[0].y, !c.mirroredY) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
    }
}

// The parent's half turn has to be cancelled by the dot's local rotation for its world angles to
// come out as zero.
TEST_F(Transforms, WorldRotationUnderAMirroredParentReadsStraight) {
    auto& dot = Find("Dot").transform();
    auto& picture = Find("Picture").transform();
    picture.SetLocalEulerAngles({0, 180, 0});
    dot.SetEulerAngles({0, 0, 0});
    auto e = dot.eulerAngles();
    // The remainder lets a full turn of 360 count as zero, since both are the same rotation.
    EXPECT_NEAR(std::fmod(e.x, 360.f), 0, 1e-3);
    EXPECT_NEAR(std::fmod(e.y, 360.f), 0, 1e-3);
    EXPECT_NEAR(std::fmod(e.z, 360.f), 0, 1e-3);
}

}  // namespace
