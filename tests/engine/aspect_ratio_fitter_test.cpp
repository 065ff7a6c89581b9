// Rectangles kept at a picture's shape over screens of other shapes: covering or fitting inside.
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/load_context.h"
#include "support/content_folder.h"

namespace {

// One screen shape with the size each of the two rectangles must take on it. Both have the ratio
// 0.5, width over height, so one side equals the screen's and the other follows from it.
struct Screen {
    int width, height;
    // On 600x800, covering keeps the width: 600 / 0.5 gives 600x1200. Fitting inside keeps the
    // height: 800 * 0.5 gives 400x800.
    engine::Vec2 envelope, fit;  // the expected sizes, in pixels at factor 1
};

class FittedToTheScreen : public testing::TestWithParam<Screen> {};

TEST_P(FittedToTheScreen, CoversOrFitsInsideAtTheGivenShape) {
    testing_support::ContentFolder folder;
    // Both start at 10x10, one shifted by (30, 40) and the other anchored to a corner, so the
    // checks pass only if the fitter overrides size, offset and anchors.
    folder.Write("Scenes/Main.json", R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Cover", "rect": {"anchoredPosition": [30, 40], "sizeDelta": [10, 10]},
         "components": [{"type": "AspectRatioFitter", "aspectMode": "EnvelopeParent", "aspectRatio": 0.5}]},
        {"name": "Inside", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [10, 10]},
         "components": [{"type": "AspectRatioFitter", "aspectMode": "FitInParent", "aspectRatio": 0.5}]}]}]})");
    app::SessionOptions o;
    o.width = GetParam().width;
    o.height = GetParam().height;
    auto session = folder.Open(o);
    session->Start();
    session->Frames(1);
    for (auto [name, size] : {std::pair{"Cover", GetParam().envelope}, std::pair{"Inside", GetParam().fit}}) {
        const engine::Transform& t = session->engine().scene().FindByName(name)->transform();
        EXPECT_EQ(t.rectSize(), size) << name;
        EXPECT_EQ(t.position(), (engine::Vec3{float(o.width) / 2, float(o.height) / 2, 0})) << name << " is centred";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FittedToTheScreen,
                         testing::Values(Screen{400, 800, {400, 800}, {400, 800}},    // the same shape
                                         Screen{600, 800, {600, 1200}, {400, 800}},   // wider
                                         Screen{300, 900, {450, 900}, {300, 600}}));  // taller

TEST(AspectRatioFitter, AnUnknownModeIsASceneError) {
    testing_support::ContentFolder folder;
    folder.Write("Scenes/Main.json", R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "P", "rect": {}, "components": [{"type": "AspectRatioFitter", "aspectMode": "Stretch"}]}]}]})");
    // Opening stays outside the try block: the mode is rejected when Start loads the scene.
    auto session = folder.Open({});
    try {
        session->Start();
        FAIL() << "loaded";
    } catch (const engine::SceneError& e) {
        // Looks for a part of the message, so text around it may change, but the rejected value
        // and the accepted modes must be named.
        EXPECT_NE(std::string(e.what()).find("unknown aspect mode \"Stretch\" (EnvelopeParent, FitInParent)"), std::string::npos) << e.what();
    }
}

}  // namespace
